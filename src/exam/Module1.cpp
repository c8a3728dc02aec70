/*
 * Small helpers for the exam screens: the version text, an exam caption, the exam number of an
 * exam mode and a clock readout.
 */
#include "exam/Module1.h"

#include <cstdio>

namespace exam {

std::string VersionText() {
  return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

std::string ExamName(int exam) { return "Exam #" + std::to_string(exam); }

int ExamOf(int examMode) {
  if (examMode >= 1 && examMode <= 3) return examMode;
  // Modes 11, 22 and 33 map to exams 1, 2 and 3; any other mode gives 0.
  if (examMode == 11 || examMode == 22 || examMode == 33) return examMode / 11;
  return 0;
}

std::string ClockText(long long seconds, int& clockMinutes) {
  long long h = seconds / 3600;
  // Example: 3725 seconds gives h 1, m 2 and s 5, shown as "01:02:05". clockMinutes gets 2, the
  // minutes field only.
  long long m = seconds / 60 - 60 * h;
  long long s = seconds - 60 * m - 3600 * h;
  clockMinutes = static_cast<int>(m);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
  return buf;
}

}  // namespace exam
