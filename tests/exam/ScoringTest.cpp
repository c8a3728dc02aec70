// The score sheet: score out of 1000, pass mark, verdicts, category results
// and the reset at Exit.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/Form3.h"
#include "exam/QuestionDb.h"

namespace {

// Answers the first `right` questions of the exam as the key says and
// leaves the others without a choice.
void TakeExam(common::Db& db, int exam, int right) {
  for (int id = 1; id <= right; ++id) examtest::AnswerRight(db, exam, id);
}

TEST(Scoring, ScoreAndVerdictOfEachExam) {
  struct Case {
    int exam, right, score;
    const char* verdict;
  };
  const Case cases[] = {
      {1, 92, 851, "Congratulations!"}, {1, 91, 842, "Sorry, please try again!"},
      {2, 92, 851, "Congratulations!"}, {2, 91, 842, "Please try again!"},
      {3, 108, 1000, "Congratulations!"}, {3, 0, 0, "Sorry, Please try again!"},
      {1, 0, 0, "Sorry, please try again!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.exam) + "/" + std::to_string(c.right));
    auto db = examtest::QuestionDbCopy();
    TakeExam(db, c.exam, c.right);
    exam::Module1 state;
    state.ExamMode = c.exam;
    auto sheet = exam::Form3::Form_Initialize(db, state);
    EXPECT_EQ(sheet.score, c.score);
    EXPECT_EQ(sheet.verdict, c.verdict);
    EXPECT_EQ(sheet.passed, c.score >= 849);
    EXPECT_EQ(sheet.examTitle, "Vantry Practice Exam");
    EXPECT_EQ(state.PassScore, 849);
    EXPECT_EQ(state.QuestionCount, 108);
    EXPECT_EQ(exam::OutOf1000(sheet.score), std::to_string(c.score) + "/1000");
  }
}

TEST(Scoring, CategoryResultsAreFlooredPercentagesRecordedInOrder) {
  auto db = examtest::QuestionDbCopy();
  // Five of the eight NAT questions right: 5 / 8 = 62.5 %.
  auto natCat = static_cast<std::size_t>(db.Scalar("SELECT catid FROM cat WHERE cat_desc = 'NAT and PAT'")->Int());
  long long categories = db.Scalar("SELECT COUNT(*) FROM cat")->Int();
  auto nat = db.Query("SELECT ID FROM IIS_Exam1 WHERE catID = ? ORDER BY ID", {static_cast<long long>(natCat)});
  ASSERT_EQ(nat.size(), 8u);
  for (std::size_t i = 0; i < 5; ++i) examtest::AnswerRight(db, 1, nat.At(i, 0).Int());
  // A question with a wrong extra choice counts as wrong.
  examtest::AnswerRight(db, 1, nat.At(5, 0).Int());
  db.Exec("UPDATE IIS_Exam1 SET correctanswer1 = 1 - correctanswer1 WHERE ID = ?", {nat.At(5, 0).Int()});
  exam::Module1 state;
  state.ExamMode = 1;
  db.Exec("INSERT INTO cat_scores (cat_total) VALUES (99)");
  auto sheet = exam::Form3::Form_Initialize(db, state);
  ASSERT_EQ(static_cast<long long>(sheet.categories.size()), categories);
  EXPECT_EQ(sheet.categories[natCat].total, 8);
  EXPECT_EQ(sheet.categories[natCat].correct, 5);
  EXPECT_EQ(sheet.categories[natCat].percent, 62);
  EXPECT_EQ(sheet.categories[0].correct, 0);
  auto rows = db.Query("SELECT catid, cat_total, Cat_correct, cat_scores FROM cat_scores ORDER BY sl");
  ASSERT_EQ(static_cast<long long>(rows.size()), categories);
  EXPECT_EQ(rows.At(natCat, 2).Int(), 5);
  EXPECT_EQ(rows.At(natCat, 3).Int(), 62);
}

TEST(Scoring, AnswersLeftByAnUnfinishedExamCountUntilExitClearsThem) {
  auto db = examtest::QuestionDbCopy();
  TakeExam(db, 2, 100);
  exam::Module1 state;
  state.ExamMode = 2;
  EXPECT_EQ(exam::Form3::Form_Initialize(db, state).score, 925);
  state.QuestionNo = 108;
  state.WrongAnswerMode = 2;
  exam::Form3::CmdExit_Click(db, state);
  EXPECT_EQ(state.ExamMode, 0);
  EXPECT_EQ(state.QuestionNo, 0);
  EXPECT_EQ(state.WrongAnswerMode, 0);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM IIS_Exam2 WHERE correctanswer1 + correctanswer2 + correctanswer3 + "
                      "correctanswer4 > 0")
                ->Int(),
            0);
  // The key is untouched.
  EXPECT_GT(db.Scalar("SELECT COUNT(*) FROM IIS_Exam22 WHERE correctanswer1 = 1")->Int(), 0);
}

}  // namespace
