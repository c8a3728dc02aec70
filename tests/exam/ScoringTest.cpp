// The score sheet: score out of 1000 against the pass mark, verdicts,
// category results over the drawn questions, and the reset at Exit.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/ExamSitting.h"
#include "exam/QuestionDb.h"
#include "exam/QuestionDraw.h"
#include "exam/Scoring.h"

namespace {

// An exam started as the exam window starts it: answers cleared, 108
// questions drawn.
struct StartedExam {
  explicit StartedExam(int exam) {
    state.ExamMode = exam::Taking(exam);
    EXPECT_TRUE(form.Start());
  }
  // The drawn questions in draw order.
  std::vector<long long> Drawn() {
    std::vector<long long> ids;
    for (auto& r : db.Query("SELECT Id FROM tblRandom ORDER BY sl_no").rows) ids.push_back(r[0].Int());
    return ids;
  }
  // Answers the first `right` drawn questions as the key says.
  void AnswerRight(int right) {
    auto ids = Drawn();
    for (int i = 0; i < right; ++i) examtest::AnswerRight(db, exam::ExamOf(state.ExamMode), ids.at(i));
  }
  exam::ScoreSheet Score() { return exam::Scoring::Score(db, state); }

  common::Db db = examtest::QuestionDbCopy();
  exam::ExamState state;
  examtest::RecordingUi ui;
  exam::ExamSitting form{db, state, ui};
};

TEST(Scoring, ScoreAndVerdictOfEachExam) {
  struct Case {
    int exam, right, score;
    const char* verdict;
  };
  const Case cases[] = {
      {1, 92, 851, "Congratulations!"},      {1, 91, 842, "Sorry, please try again!"},
      {2, 92, 851, "Congratulations!"},      {2, 91, 842, "Please try again!"},
      {3, 108, 1000, "Congratulations!"},    {3, 0, 0, "Sorry, Please try again!"},
      {1, 0, 0, "Sorry, please try again!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.exam) + "/" + std::to_string(c.right));
    StartedExam e(c.exam);
    e.AnswerRight(c.right);
    auto sheet = e.Score();
    EXPECT_EQ(sheet.score, c.score);
    EXPECT_EQ(sheet.verdict, c.verdict);
    EXPECT_EQ(sheet.passed, c.score >= 849);
    EXPECT_EQ(sheet.examTitle, "Vantry Practice Exam");
    EXPECT_EQ(e.state.PassScore, 849);
    EXPECT_EQ(e.state.QuestionCount, 108);
    EXPECT_EQ(exam::OutOf1000(sheet.score), std::to_string(c.score) + "/1000");
  }
}

// Answers left in the table by an attempt that never reached the score
// sheet's Exit used to count in the next attempt: a candidate who answered
// nothing scored from the earlier one.
TEST(Scoring, AnExamStartClearsWhatAnUnfinishedAttemptLeft) {
  for (int exam : {1, 2, 3}) {
    SCOPED_TRACE(exam);
    auto db = examtest::QuestionDbCopy();
    for (auto& r : db.Query("SELECT ID FROM " + db.Ident(exam::ExamTable(exam))).rows)
      examtest::AnswerRight(db, exam, r[0].Int());
    exam::ExamState state;
    state.ExamMode = exam::Taking(exam);
    examtest::RecordingUi ui;
    exam::ExamSitting form{db, state, ui};
    ASSERT_TRUE(form.Start());
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM " + db.Ident(exam::ExamTable(exam)) +
                        " WHERE correctanswer1 + correctanswer2 + correctanswer3 + correctanswer4 > 0")
                  ->Int(),
              0);
    EXPECT_EQ(exam::Scoring::Score(db, state).score, 0);
  }
}

// A table may hold more questions than an exam draws: those never put to
// the candidate count neither way, for any exam's way of counting.
TEST(Scoring, OnlyTheDrawnQuestionsAreScored) {
  for (int exam : {1, 2}) {
    SCOPED_TRACE(exam);
    StartedExam e(exam);
    std::string table = e.db.Ident(exam::ExamTable(exam)), key = e.db.Ident(exam::KeyTable(exam));
    // Twelve more questions, copies of drawn ones under new numbers, then a
    // fresh draw of 108 from the 120 or so.
    long long top = e.db.Scalar("SELECT MAX(ID) FROM " + table)->Int();
    for (const std::string& t : {table, key}) {
      e.db.Exec("CREATE TEMP TABLE extra AS SELECT * FROM " + t + " ORDER BY ID LIMIT 12");
      e.db.Exec("UPDATE extra SET ID = ID + ?", {top});
      e.db.Exec("INSERT INTO " + t + " SELECT * FROM extra");
      e.db.Exec("DROP TABLE extra");
    }
    ASSERT_TRUE(e.form.Start());
    auto drawn = e.Drawn();
    ASSERT_EQ(drawn.size(), 108u);
    // Every question of the table answered right, drawn or not, then every
    // undrawn one answered wrong: the score is the drawn questions' alone.
    for (auto& r : e.db.Query("SELECT ID FROM " + table).rows) examtest::AnswerRight(e.db, exam, r[0].Int());
    e.db.Exec("UPDATE " + table +
              " SET correctanswer1 = 1 - correctanswer1 WHERE ID NOT IN (SELECT Id FROM tblRandom)");
    auto sheet = e.Score();
    EXPECT_EQ(sheet.score, 1000);
    int total = 0;
    for (auto& c : sheet.categories) {
      EXPECT_EQ(c.correct, c.total);
      total += c.total;
    }
    EXPECT_EQ(total, 108);
  }
}

TEST(Scoring, CategoryResultsAreWholePercentagesRecordedInOrder) {
  StartedExam e(1);
  auto ids = e.Drawn();
  // The first 50 drawn questions in category 0, the next 7 in category 1,
  // the rest in category 2: 29 of 50 right is 58 %, 5 of 7 is 71 %.
  e.db.Exec("UPDATE IIS_Exam1 SET catID = 2");
  for (int i = 0; i < 57; ++i) e.db.Exec("UPDATE IIS_Exam1 SET catID = ? WHERE ID = ?", {i < 50 ? 0 : 1, ids[i]});
  for (int i = 0; i < 29; ++i) examtest::AnswerRight(e.db, 1, ids[i]);
  for (int i = 50; i < 55; ++i) examtest::AnswerRight(e.db, 1, ids[i]);
  // A question with a wrong extra choice counts as wrong.
  examtest::AnswerRight(e.db, 1, ids[55]);
  e.db.Exec("UPDATE IIS_Exam1 SET correctanswer1 = 1 - correctanswer1 WHERE ID = ?", {ids[55]});
  e.db.Exec("INSERT INTO cat_scores (cat_total) VALUES (99)");
  auto sheet = e.Score();
  ASSERT_GE(sheet.categories.size(), 3u);
  EXPECT_EQ(sheet.categories[0].total, 50);
  EXPECT_EQ(sheet.categories[0].correct, 29);
  EXPECT_EQ(sheet.categories[0].percent, 58);
  EXPECT_EQ(exam::RightOf(sheet.categories[0]), "29 right of 50");
  EXPECT_EQ(sheet.categories[1].percent, 71);
  EXPECT_EQ(exam::RightOf(sheet.categories[1]), "5 right of 7");
  EXPECT_EQ(sheet.categories[2].total, 51);
  EXPECT_EQ(sheet.categories[2].percent, 0);
  auto rows = e.db.Query("SELECT catid, cat_total, Cat_correct, cat_scores FROM cat_scores ORDER BY sl");
  ASSERT_EQ(rows.size(), sheet.categories.size());
  EXPECT_EQ(rows.At(0, 3).Int(), 58);
  EXPECT_EQ(rows.At(1, 2).Int(), 5);
  EXPECT_EQ(rows.At(1, 3).Int(), 71);
}

TEST(Scoring, ExitClearsTheAnswersAndTheState) {
  StartedExam e(2);
  e.AnswerRight(100);
  EXPECT_EQ(e.Score().score, 925);
  e.state.QuestionNo = 108;
  e.state.WrongAnswerMode = 2;
  exam::Scoring::ClearExam(e.db, e.state);
  EXPECT_EQ(e.state.ExamMode, exam::Mode::None);
  EXPECT_EQ(e.state.QuestionNo, 0);
  EXPECT_EQ(e.state.WrongAnswerMode, 0);
  EXPECT_EQ(e.db.Scalar("SELECT COUNT(*) FROM IIS_Exam2 WHERE correctanswer1 + correctanswer2 + correctanswer3 + "
                        "correctanswer4 > 0")
                ->Int(),
            0);
  // The key is untouched.
  EXPECT_GT(e.db.Scalar("SELECT COUNT(*) FROM IIS_Exam22 WHERE correctanswer1 = 1")->Int(), 0);
}

TEST(Scoring, TooFewQuestionsOpenNoExam) {
  auto db = examtest::QuestionDbCopy();
  db.Exec("DELETE FROM IIS_Exam3 WHERE ID NOT IN (SELECT ID FROM IIS_Exam3 ORDER BY ID LIMIT 107)");
  exam::ExamState state;
  state.ExamMode = exam::Mode::Exam3;
  examtest::RecordingUi ui;
  exam::ExamSitting form{db, state, ui};
  EXPECT_FALSE(form.Start());
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Request is greated than the total number of records."});
  EXPECT_TRUE(form.Empty());
}

}  // namespace
