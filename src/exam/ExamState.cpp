/*
 * Maps exam numbers to and from Mode values, and formats the version, the exam names and the
 * countdown text that the exam windows show.
 */
#include "exam/ExamState.h"

#include <cstdio>

namespace exam {

std::string VersionText() {
  return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

std::string ExamName(int exam) { return "Exam #" + std::to_string(exam); }

Mode Taking(int exam) {
  switch (exam) {
    case 1:
      return Mode::Exam1;
    case 2:
      return Mode::Exam2;
    case 3:
      return Mode::Exam3;
    default:
      return Mode::None;
  }
}

Mode Reviewing(int exam) {
  switch (exam) {
    case 1:
      return Mode::Review1;
    case 2:
      return Mode::Review2;
    case 3:
      return Mode::Review3;
    default:
      return Mode::None;
  }
}

bool IsTaking(Mode mode) { return mode == Mode::Exam1 || mode == Mode::Exam2 || mode == Mode::Exam3; }

bool IsReviewing(Mode mode) { return mode == Mode::Review1 || mode == Mode::Review2 || mode == Mode::Review3; }

// A taking mode and its reviewing mode give the same number, so Exam2 and Review2 both yield 2.
int ExamOf(Mode mode) {
  switch (mode) {
    case Mode::Exam1:
    case Mode::Review1:
      return 1;
    case Mode::Exam2:
    case Mode::Review2:
      return 2;
    case Mode::Exam3:
    case Mode::Review3:
      return 3;
    case Mode::None:
      break;
  }
  return 0;
}

std::string ClockText(long long seconds, int& clockMinutes) {
  // For 3725 seconds: h = 1, m = 62 − 60 = 2, s = 3725 − 120 − 3600 = 5. This gives "01:02:05" and
  // sets clockMinutes to 2.
  long long h = seconds / 3600;
  long long m = seconds / 60 - 60 * h;
  long long s = seconds - 60 * m - 3600 * h;
  clockMinutes = static_cast<int>(m);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
  return buf;
}

}  // namespace exam
