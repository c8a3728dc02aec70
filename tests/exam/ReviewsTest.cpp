// The wrong-answer and answer-key reviews.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/Module3.h"
#include "exam/Reviews.h"

namespace {

// The questions of the exam drawn as an exam start draws them.
void Draw(common::Db& db, int exam) {
  examtest::RecordingUi ui;
  ASSERT_TRUE(exam::Module3::PickRandomQuestions(db, exam, exam::kExamQuestionCount, ui, 7));
}

TEST(WrongAnswerReview, ShowsExactlyTheQuestionsAnsweredWrong) {
  auto db = examtest::QuestionDbCopy();
  Draw(db, 2);
  for (int id = 1; id <= 108; ++id)
    if (id != 5 && id != 17) examtest::AnswerRight(db, 2, id);
  // 5 answered with every choice ticked; 17 left without any.
  examtest::Answer(db, "IIS_Exam2", 5, true, true, true, true);
  exam::Module1 state;
  exam::WrongAnswerReview review(2);
  review.Form_Load(db, state);
  EXPECT_EQ(state.WrongAnswerMode, 2);
  EXPECT_EQ(review.Caption(), "Exam #2 wrong answers");
  ASSERT_EQ(review.Count(), 2u);
  EXPECT_EQ(review.Current().key.id, 5);
  EXPECT_EQ(review.Current().yourChoices, (std::array<bool, 4>{true, true, true, true}));
  auto key = db.Query(
      "SELECT correctanswer1, correctanswer2, correctanswer3, correctanswer4, question FROM IIS_Exam22 "
      "WHERE ID = 5");
  for (int c = 0; c < 4; ++c) EXPECT_EQ(review.Current().key.choices[c], key.At(0, c).Flag());
  EXPECT_EQ(review.Current().key.question, key.At(0, 4).Text());
  review.cmdNextQ_Click(state);
  review.cmdNextQ_Click(state);
  EXPECT_EQ(review.Current().key.id, 17);
  EXPECT_EQ(review.Current().yourChoices, (std::array<bool, 4>{}));
  review.cmdPrevQ_Click(state);
  review.cmdPrevQ_Click(state);
  EXPECT_EQ(review.Current().key.id, 5);
}

TEST(WrongAnswerReview, QuestionsNotDrawnAreNotAmongTheWrongAnswers) {
  auto db = examtest::QuestionDbCopy();
  Draw(db, 1);
  for (auto& r : db.Query("SELECT ID FROM IIS_Exam1").rows) examtest::AnswerRight(db, 1, r[0].Int());
  long long undrawn = db.Scalar("SELECT ID FROM tblRandom ORDER BY sl_no DESC LIMIT 1")->Int();
  db.Exec("DELETE FROM tblRandom WHERE Id = ?", {undrawn});
  examtest::Answer(db, "IIS_Exam1", undrawn, false, false, false, false);
  exam::Module1 state;
  exam::WrongAnswerReview review(1);
  review.Form_Load(db, state);
  EXPECT_EQ(review.Count(), 0u);
}

TEST(WrongAnswerReview, AnExamWithoutWrongAnswersHasNothingToShow) {
  auto db = examtest::QuestionDbCopy();
  Draw(db, 3);
  for (int id = 1; id <= 108; ++id) examtest::AnswerRight(db, 3, id);
  exam::Module1 state;
  exam::WrongAnswerReview review(3);
  review.Form_Load(db, state);
  EXPECT_TRUE(review.Empty());
  EXPECT_FALSE(review.ExhibitVisible());
  EXPECT_FALSE(review.Picture1_Click(state));
}

TEST(AnswerKeyReview, EndReturnsToTheFirstQuestionWhileTheClockGoesOn) {
  auto db = examtest::QuestionDbCopy();
  exam::Module1 state;
  exam::AnswerKeyReview review(1);
  review.Form_Load(db);
  EXPECT_EQ(review.Caption(), "Review - Exam #1");
  EXPECT_EQ(review.Timer1_Timer(state), "00:00:01");
  review.CmdNextQ_Click(state);
  review.CmdNextQ_Click(state);
  EXPECT_EQ(review.QuestionNumber(), 3);
  EXPECT_EQ(review.Walk().Current().id, 3);
  review.cmdEnd_Click();
  EXPECT_EQ(review.QuestionNumber(), 1);
  std::string clock;
  for (int i = 1; i < 3600; ++i) clock = review.Timer1_Timer(state);
  EXPECT_EQ(clock, "01:00:00");
  review.cmdPrevQ_Click(state);
  EXPECT_EQ(review.QuestionNumber(), 1);
  // The key's right choices are what the review shows.
  EXPECT_TRUE(review.Walk().Current().choices[0] || review.Walk().Current().choices[1] ||
              review.Walk().Current().choices[2] || review.Walk().Current().choices[3]);
}

}  // namespace
