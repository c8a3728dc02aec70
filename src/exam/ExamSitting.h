// The exam window's logic: the drawn questions one at a time, the choices
// stored in the exam table, the 120-minute clock with its pause, the exhibit
// and the question named for the answer window.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Ui.h"
#include "exam/ExamState.h"
#include "exam/Question.h"

namespace exam {

// Shown when the clock reaches zero, before the score sheet.
inline constexpr const char* kTimeUpMessage = "Time is up. The exam ends here and your answers are scored now.";

class ExamSitting {
 public:
  ExamSitting(common::Db& db, ExamState& state, common::Ui& ui) : db_(db), state_(state), ui_(ui) {}

  // The opening: question number, caption, the answers of the exam table
  // cleared, the draw of 108 questions and the first of them in view. False
  // when the table holds too few questions to draw (the user has been told).
  bool Start();
  bool Drawn() const { return drawn_; }
  const std::string& Caption() const { return caption_; }

  bool Empty() const { return walk_.Empty(); }
  const Question& Current() const { return walk_.Current(); }
  std::size_t Position() const { return walk_.Position(); }
  std::size_t Count() const { return walk_.size(); }
  bool UseOptionButtons() const { return !Empty() && UsesOptionButtons(Current().type); }
  int SelectedOption() const { return Empty() ? 0 : exam::SelectedOption(Current().choices); }

  // A check box of choice k (1 to 4) set or cleared; stored at once.
  void SetChoice(int k, bool on);
  // Option button k: choice k alone.
  void ChooseOnly(int k);

  void Next();
  void Previous();

  bool ExhibitVisible() const { return walk_.ExhibitVisible(); }
  // True when the exhibit window is to open for the question in view.
  bool OpenExhibit();

  void TogglePause() { running_ = !running_; }
  bool ClockRunning() const { return running_; }
  std::string PauseCaption() const { return running_ ? "Pause Timer" : "Restart Timer"; }

  // One second of the clock; true when the time is out and the exam must end.
  bool Tick();
  const std::string& ClockLabel() const { return clock_; }
  long long Elapsed() const { return elapsed_; }

  // Names the question in view for the answer window.
  void ShowAnswer();

  // The numbers (1 for the first) of the questions left without any choice.
  std::vector<int> UnansweredNumbers() const;
  // What End Exam and the window's close box ask before the exam ends:
  // a slip of the mouse must not end two hours of work unasked.
  std::string EndQuestion() const;
  // Stops the clock for good; the choices are already stored.
  void End() {
    running_ = false;
    ended_ = true;
  }
  bool Ended() const { return ended_; }

 private:
  void AfterMove();
  common::Db& db_;
  ExamState& state_;
  common::Ui& ui_;
  QuestionWalk walk_;
  std::string caption_;
  std::string clock_;
  long long elapsed_ = 0;
  bool running_ = false;
  bool drawn_ = false;
  bool ended_ = false;
};

}  // namespace exam
