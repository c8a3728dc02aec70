#include "exam/Scoring.h"

#include "exam/QuestionDb.h"

namespace exam {

namespace {

// The join of an exam table with its key, and the test that a question was
// answered as the key says.
std::string Joined(const std::string& e, const std::string& k) {
  return " FROM " + e + " INNER JOIN " + k + " ON " + e + ".ID = " + k + ".ID ";
}

// Only the questions drawn for the exam count: a table may hold more than
// an exam asks, and the undrawn ones were never put to the candidate.
std::string Drawn(const std::string& e) { return e + ".ID IN (SELECT Id FROM tblRandom)"; }

std::string AllEqual(const std::string& e, const std::string& k) {
  std::string s = "(";
  for (int c = 1; c <= 4; ++c) {
    std::string col = "correctanswer" + std::to_string(c);
    s += (c > 1 ? " AND " : "") + std::string("IFNULL(") + e + "." + col + ", 0) = IFNULL(" + k + "." + col + ", 0)";
  }
  return s + ")";
}

int Count(common::Db& db, const std::string& sql, const common::Params& p = {}) {
  auto v = db.Scalar(sql, p);
  return v ? static_cast<int>(v->Int()) : 0;
}

}  // namespace

std::string SetExamTitleAndPassScore(ExamState& state) {
  state.PassScore = kPassMark;
  return "Vantry Practice Exam";
}

std::string RightOf(const CategoryResult& result) {
  return std::to_string(result.correct) + " right of " + std::to_string(result.total);
}

std::string OutOf1000(int score) { return std::to_string(score) + "/1000"; }

ScoreSheet Scoring::Score(common::Db& db, ExamState& state) {
  int exam = ExamOf(state.ExamMode);
  std::string e = db.Ident(ExamTable(exam)), k = db.Ident(KeyTable(exam));
  state.QuestionCount = kExamQuestionCount;
  ScoreSheet sheet;
  common::Transaction tx(db);
  db.Exec("DELETE FROM cat_scores");
  int drawn = Count(db, "SELECT COUNT(*) FROM " + e + " WHERE " + Drawn(e));
  // Exam 1 counts the questions answered right, exams 2 and 3 those
  // answered wrong; over the drawn questions both give the same score.
  if (exam == 1) {
    sheet.count = Count(db, "SELECT COUNT(*)" + Joined(e, k) + "WHERE " + Drawn(e) + " AND " + AllEqual(e, k));
    sheet.score = drawn > 0 ? sheet.count * 1000 / drawn : 0;
  } else {
    sheet.count = Count(db, "SELECT COUNT(*)" + Joined(e, k) + "WHERE " + Drawn(e) + " AND NOT " + AllEqual(e, k));
    sheet.score = drawn > 0 ? (drawn - sheet.count) * 1000 / drawn : 0;
  }
  sheet.examTitle = SetExamTitleAndPassScore(state);
  sheet.passed = sheet.score >= state.PassScore;
  static const char* const kFail[] = {"Sorry, please try again!", "Please try again!", "Sorry, Please try again!"};
  sheet.verdict = sheet.passed ? "Congratulations!" : kFail[exam - 1];

  auto cats = db.Query("SELECT catid, cat_desc FROM cat ORDER BY catid");
  for (std::size_t i = 0; i < cats.size(); ++i) {
    CategoryResult r;
    r.catId = static_cast<int>(cats.At(i, 0).Int());
    r.description = cats.At(i, 1).Text();
    r.total = Count(db, "SELECT COUNT(*) FROM " + e + " WHERE " + Drawn(e) + " AND catID = ?", {r.catId});
    r.correct = Count(
        db,
        "SELECT COUNT(*)" + Joined(e, k) + "WHERE " + Drawn(e) + " AND " + AllEqual(e, k) + " AND " + e + ".catID = ?",
        {r.catId});
    // Whole numbers throughout: 29 of 50 is 58, not the 57 a floating
    // division would floor to.
    r.percent = r.total > 0 ? r.correct * 100 / r.total : 0;
    db.Exec("INSERT INTO cat_scores (catid, cat_total, Cat_correct, cat_scores) VALUES (?, ?, ?, ?)",
            {r.catId, r.total, r.correct, r.percent});
    sheet.categories.push_back(std::move(r));
  }
  tx.Commit();
  return sheet;
}

void ClearAnswers(common::Db& db, int exam) {
  std::string e = db.Ident(ExamTable(exam));
  db.Exec("UPDATE " + e + " SET correctanswer1 = 0, correctanswer2 = 0, correctanswer3 = 0, correctanswer4 = 0");
}

void Scoring::ClearExam(common::Db& db, ExamState& state) {
  int exam = ExamOf(state.ExamMode);
  if (IsTaking(state.ExamMode)) ClearAnswers(db, exam);
  state.QuestionNo = 0;
  state.WrongAnswerMode = 0;
  state.ExamMode = Mode::None;
}

}  // namespace exam
