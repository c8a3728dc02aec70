/*
 * Builds the two reviews shown after an exam. WrongAnswerReview joins the exam table, which holds
 * the candidate's choices, with its key table, keeps only drawn questions whose choices differ
 * from the key, and steps through them with a clamped position. AnswerKeyReview loads the whole
 * key into a QuestionWalk and counts the seconds spent. Each move or exhibit request writes the
 * current question's diagram, or an empty path, into state.ExhibitPath.
 */
#include "exam/Reviews.h"

#include "exam/QuestionDb.h"

namespace exam {

// The questions of the exam just scored that were answered wrong: only
// drawn questions were put to the candidate, and only they were scored.
void WrongAnswerReview::Load(common::Db& db, ExamState& state) {
  state.WrongAnswerMode = exam_;
  std::string e = db.Ident(ExamTable(exam_)), k = db.Ident(KeyTable(exam_));
  std::string differs;
  // IFNULL counts a NULL choice as 0, so a NULL and an unticked 0 compare equal; any one of the
  // four choices differing makes the question wrong.
  for (int c = 1; c <= 4; ++c) {
    std::string col = "correctanswer" + std::to_string(c);
    differs +=
        (c > 1 ? " OR " : "") + std::string("IFNULL(") + e + "." + col + ", 0) <> IFNULL(" + k + "." + col + ", 0)";
  }
  auto rs = db.Query("SELECT " + QuestionColumns(k) + ", " + e + ".correctanswer1, " + e + ".correctanswer2, " + e +
                     ".correctanswer3, " + e + ".correctanswer4, " + e + ".cat_desc FROM " + e + " INNER JOIN " + k +
                     " ON " + e + ".ID = " + k + ".ID WHERE (" + differs + ") AND " + e +
                     ".ID IN (SELECT Id FROM tblRandom) ORDER BY " + e + ".rowid");
  rows_.clear();
  for (std::size_t i = 0; i < rs.size(); ++i) {
    WrongAnswer w;
    w.key = ReadQuestion(rs, i);
    // The candidate's four choices follow the key's columns at indexes 15 to 18, and the exam
    // table's cat_desc is at 19.
    for (int c = 0; c < 4; ++c) w.yourChoices[c] = rs.At(i, 15 + c).Flag();
    w.key.catDesc = rs.At(i, 19).Text();
    rows_.push_back(std::move(w));
  }
  pos_ = 0;
}

void WrongAnswerReview::AfterMove(ExamState& state) {
  state.ExhibitPath = Empty() ? std::string() : Current().key.diagram;
}

void WrongAnswerReview::Next(ExamState& state) {
  // Stays on the last row rather than wrapping; the exhibit path is refreshed either way.
  if (pos_ + 1 < rows_.size()) ++pos_;
  AfterMove(state);
}

void WrongAnswerReview::Previous(ExamState& state) {
  if (pos_ > 0) --pos_;
  AfterMove(state);
}

bool WrongAnswerReview::OpenExhibit(ExamState& state) {
  AfterMove(state);
  return !state.ExhibitPath.empty();
}

void AnswerKeyReview::Load(common::Db& db) {
  std::string k = db.Ident(KeyTable(exam_));
  auto rs = db.Query("SELECT " + QuestionColumns(k) + " FROM " + k + " ORDER BY rowid");
  std::vector<Question> rows;
  for (std::size_t i = 0; i < rs.size(); ++i) rows.push_back(ReadQuestion(rs, i));
  walk_.Reset(std::move(rows));
  // The clock restarts with each load; BackToFirst does not reset it.
  elapsed_ = 0;
}

void AnswerKeyReview::Next(ExamState& state) {
  walk_.Next();
  state.ExhibitPath = walk_.Empty() ? std::string() : walk_.Current().diagram;
}

void AnswerKeyReview::Previous(ExamState& state) {
  walk_.Prev();
  state.ExhibitPath = walk_.Empty() ? std::string() : walk_.Current().diagram;
}

bool AnswerKeyReview::OpenExhibit(ExamState& state) {
  state.ExhibitPath = walk_.Empty() ? std::string() : walk_.Current().diagram;
  return !state.ExhibitPath.empty();
}

std::string AnswerKeyReview::Tick(ExamState& state) {
  elapsed_ += 1;
  // One call is one second, so elapsed_ is the number of calls since Load.
  return ClockText(elapsed_, state.ClockMinutes);
}

}  // namespace exam
