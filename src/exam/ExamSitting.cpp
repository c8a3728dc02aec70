/*
 * Runs one sitting of an exam over the exam table and the shared ExamState. Start clears old
 * choices, draws the questions and loads them into the walk. SetChoice and ChooseOnly store each
 * choice in the table and then in the walked row. Next and Previous keep the shared question
 * number in step with the walk. Tick counts the clock down, and EndQuestion reads the walked rows
 * to list what is unanswered.
 */
#include "exam/ExamSitting.h"

#include "exam/QuestionDb.h"
#include "exam/QuestionDraw.h"
#include "exam/Scoring.h"

namespace exam {

bool ExamSitting::Start() {
  // The clock starts from nothing: no seconds elapsed and an empty label until the first Tick
  // fills it.
  running_ = true;
  elapsed_ = 0;
  clock_.clear();
  state_.QuestionNo += 1;
  int exam = ExamOf(state_.ExamMode);
  caption_ = ExamName(exam);
  // Choices left by an attempt that never reached the score sheet's Exit
  // (the program closed or failed) must not count in this one.
  ClearAnswers(db_, exam);
  drawn_ = QuestionDraw::PickRandomQuestions(db_, ExamOf(state_.ExamMode), kExamQuestionCount, ui_);
  std::string table = db_.Ident(ExamTable(exam));
  // The drawn questions in the order of the draw.
  auto rs = db_.Query("SELECT " + QuestionColumns(table) + " FROM " + table +
                      " INNER JOIN tblRandom ON tblRandom.Id = " + table + ".ID ORDER BY tblRandom.sl_no");
  std::vector<Question> rows;
  for (std::size_t i = 0; i < rs.size(); ++i) rows.push_back(ReadQuestion(rs, i));
  walk_.Reset(std::move(rows));
  AfterMove();
  return drawn_;
}

void ExamSitting::SetChoice(int k, bool on) {
  if (Empty() || k < 1 || k > 4) return;
  static const char* const kColumns[] = {"correctanswer1", "correctanswer2", "correctanswer3", "correctanswer4"};
  std::string table = db_.Ident(ExamTable(ExamOf(state_.ExamMode)));
  // kColumns[k - 1] maps choice 1 to correctanswer1. The table is written before the walked row,
  // so the stored choice and the one on screen agree once the call returns.
  db_.Exec("UPDATE " + table + " SET " + kColumns[k - 1] + " = ? WHERE ID = ?", {on, walk_.Current().id});
  walk_.Current().choices[k - 1] = on;
}

void ExamSitting::ChooseOnly(int k) {
  if (Empty() || k < 1 || k > 4) return;
  std::string table = db_.Ident(ExamTable(ExamOf(state_.ExamMode)));
  common::Params p;
  for (int c = 1; c <= 4; ++c) p.push_back(c == k);
  p.push_back(walk_.Current().id);
  // All four columns are set in one statement, so an option button clears the other three choices
  // as it sets its own.
  db_.Exec("UPDATE " + table +
               " SET correctanswer1 = ?, correctanswer2 = ?, correctanswer3 = ?, correctanswer4 = ? WHERE ID = ?",
           p);
  for (int c = 1; c <= 4; ++c) walk_.Current().choices[c - 1] = c == k;
}

void ExamSitting::Next() {
  // The shared number moves only when the walk reports a move, so it stays in step with Position.
  if (walk_.Next()) state_.QuestionNo += 1;
  AfterMove();
}

void ExamSitting::Previous() {
  if (walk_.Prev()) state_.QuestionNo -= 1;
  AfterMove();
}

void ExamSitting::AfterMove() { state_.ExhibitPath = Empty() ? std::string() : Current().diagram; }

bool ExamSitting::OpenExhibit() {
  AfterMove();
  return !state_.ExhibitPath.empty();
}

bool ExamSitting::Tick() {
  if (!running_) return false;
  state_.SetExamMinutes();
  // The length is set again on every tick, so total is 120 × 60 = 7200 seconds. After the first
  // tick 7199 are left and the label reads 01:59:59.
  long long total = static_cast<long long>(state_.ExamMinutes) * 60;
  elapsed_ += 1;
  clock_ = ClockText(total - elapsed_, state_.ClockMinutes);
  // On the 7200th tick the clock stops and true is returned once. Later ticks return false at the
  // running_ check.
  if (elapsed_ >= total) {
    running_ = false;
    return true;
  }
  return false;
}

void ExamSitting::ShowAnswer() {
  if (Empty()) return;
  // Emptying showans and inserting the id commit together, leaving the id of the question in view
  // as the table's one row.
  common::Transaction tx(db_);
  db_.Exec("DELETE FROM showans");
  db_.Exec("INSERT INTO showans (id) VALUES (?)", {walk_.Current().id});
  tx.Commit();
}

std::vector<int> ExamSitting::UnansweredNumbers() const {
  std::vector<int> numbers;
  const auto& rows = walk_.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& c = rows[i].choices;
    if (!c[0] && !c[1] && !c[2] && !c[3]) numbers.push_back(static_cast<int>(i) + 1);
  }
  return numbers;
}

std::string ExamSitting::EndQuestion() const {
  // A list of every number would fill the screen on an exam left early;
  // the first ones are enough to go back to.
  constexpr std::size_t kListed = 20;
  auto open = UnansweredNumbers();
  std::string total = std::to_string(Count());
  std::string text;
  if (open.empty()) {
    text = "You have answered all " + total + " questions.";
  } else {
    text = "You have not answered " + std::to_string(open.size()) + " of the " + total + " questions (" +
           (open.size() == 1 ? "number " : "numbers ");
    for (std::size_t i = 0; i < open.size() && i < kListed; ++i) text += (i ? ", " : "") + std::to_string(open[i]);
    // With 25 questions unanswered, the numbers of the first 20 are listed and the text ends with
    // "and 5 more".
    if (open.size() > kListed) text += " and " + std::to_string(open.size() - kListed) + " more";
    text += ").";
  }
  return text + "\n\nEnd the exam and score it now?";
}

}  // namespace exam
