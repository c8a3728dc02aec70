// The two review families: the wrong answers of the exam just scored, and
// the answer key of an exam with a clock of the time spent.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Db.h"
#include "exam/ExamState.h"
#include "exam/Question.h"

namespace exam {

// A question answered wrong: the key's row (its choices the right ones) and
// the candidate's choices beside them.
struct WrongAnswer {
  Question key;
  std::array<bool, 4> yourChoices{};
};

// Form41 to Form43.
class WrongAnswerReview {
 public:
  explicit WrongAnswerReview(int exam) : exam_(exam) {}
  // "Exam #1 wrong answers" ...
  std::string Caption() const { return "Exam #" + std::to_string(exam_) + " wrong answers"; }
  void Load(common::Db& db, ExamState& state);
  bool Empty() const { return rows_.empty(); }
  std::size_t Count() const { return rows_.size(); }
  std::size_t Position() const { return pos_; }
  const WrongAnswer& Current() const { return rows_.at(pos_); }
  void Next(ExamState& state);
  void Previous(ExamState& state);
  bool ExhibitVisible() const { return !Empty() && !Current().key.diagram.empty(); }
  // True when the exhibit window is to open.
  bool OpenExhibit(ExamState& state);

 private:
  void AfterMove(ExamState& state);
  int exam_;
  std::vector<WrongAnswer> rows_;
  std::size_t pos_ = 0;
};

// Form11 to Form13.
class AnswerKeyReview {
 public:
  explicit AnswerKeyReview(int exam) : exam_(exam) {}
  std::string Caption() const { return "Review - Exam #" + std::to_string(exam_); }
  void Load(common::Db& db);
  const QuestionWalk& Walk() const { return walk_; }
  // The question number shown: 1 for the first row.
  int QuestionNumber() const { return static_cast<int>(walk_.Position()) + 1; }
  void Next(ExamState& state);
  void Previous(ExamState& state);
  bool OpenExhibit(ExamState& state);
  // Back to the first question; the clock goes on.
  void BackToFirst() { walk_.First(); }
  // One second spent; the clock text.
  std::string Tick(ExamState& state);

 private:
  int exam_;
  QuestionWalk walk_;
  long long elapsed_ = 0;
};

}  // namespace exam
