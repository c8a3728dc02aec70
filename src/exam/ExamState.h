// The state the exam windows share for the life of the program, and the
// program's title and version.
#pragma once

#include <string>

namespace exam {

// The title of message boxes that name none, and of the About box.
inline constexpr const char* kAppTitle = "Vantry";
inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 0;
// "Version 4.1.0"
std::string VersionText();

inline constexpr int kExamQuestionCount = 108;
inline constexpr int kExamLengthMinutes = 120;
inline constexpr int kPassMark = 849;

// What the exam side is busy with: an exam from its start to the score
// sheet's Exit, or the answer-key review of an exam. The values are the
// numbers the program has always used for them (1 to 3, 11, 22, 33).
enum class Mode { None = 0, Exam1 = 1, Exam2 = 2, Exam3 = 3, Review1 = 11, Review2 = 22, Review3 = 33 };

// The mode of taking or of reviewing exam 1 to 3; None for any other number.
Mode Taking(int exam);
Mode Reviewing(int exam);
bool IsTaking(Mode mode);
bool IsReviewing(Mode mode);

struct ExamState {
  Mode ExamMode = Mode::None;
  // 1 to 3 once the wrong-answer review of that exam has been opened.
  int WrongAnswerMode = 0;
  std::string CandidateName;
  int QuestionNo = 0;
  // The exhibit picture of the question in view; empty when it has none.
  std::string ExhibitPath;
  int PassScore = 0;
  int ExamMinutes = 0;
  int QuestionCount = 0;
  int ClockMinutes = 0;

  void SetExamMinutes() { ExamMinutes = kExamLengthMinutes; }
};

// "Exam #2": how the windows and printouts name an exam (1 to 3).
std::string ExamName(int exam);

// The exam (1 to 3) taken or reviewed in `mode`; 0 for None.
int ExamOf(Mode mode);

// hh:mm:ss of a number of seconds, each part at least two digits; the
// minutes part is left in `clockMinutes` as the clocks have always done.
std::string ClockText(long long seconds, int& clockMinutes);

}  // namespace exam
