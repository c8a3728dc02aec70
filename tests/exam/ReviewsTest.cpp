// The wrong-answer and answer-key reviews.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/Printouts.h"
#include "exam/QuestionDraw.h"
#include "exam/Reviews.h"

namespace {

// The questions of the exam drawn as an exam start draws them.
void Draw(common::Db& db, int exam) {
  // The fixed seed 7 makes each test draw the same questions every time it runs.
  examtest::RecordingUi ui;
  ASSERT_TRUE(exam::QuestionDraw::PickRandomQuestions(db, exam, exam::kExamQuestionCount, ui, 7));
}

TEST(WrongAnswerReview, ShowsExactlyTheQuestionsAnsweredWrong) {
  auto db = examtest::QuestionDbCopy();
  Draw(db, 2);
  for (int id = 1; id <= 108; ++id)
    if (id != 5 && id != 17) examtest::AnswerRight(db, 2, id);
  // 5 answered with every choice ticked; 17 left without any.
  examtest::Answer(db, "IIS_Exam2", 5, true, true, true, true);
  exam::ExamState state;
  exam::WrongAnswerReview review(2);
  review.Load(db, state);
  // Load records in the shared state which exam's wrong answers are being shown.
  EXPECT_EQ(state.WrongAnswerMode, 2);
  EXPECT_EQ(review.Caption(), "Exam #2 wrong answers");
  ASSERT_EQ(review.Count(), 2u);
  EXPECT_EQ(review.Current().key.id, 5);
  EXPECT_EQ(review.Current().yourChoices, (std::array<bool, 4>{true, true, true, true}));
  // The choices and text the review shows come from exam 2's key table, IIS_Exam22, not from the
  // table that holds the answers.
  auto key = db.Query(
      "SELECT correctanswer1, correctanswer2, correctanswer3, correctanswer4, question FROM IIS_Exam22 "
      "WHERE ID = 5");
  for (int c = 0; c < 4; ++c) EXPECT_EQ(review.Current().key.choices[c], key.At(0, c).Flag());
  EXPECT_EQ(review.Current().key.question, key.At(0, 4).Text());
  review.Next(state);
  // With two wrong answers, a second Next stays on 17 rather than wrapping back to 5. The two
  // Previous calls below likewise stop at the first wrong answer.
  review.Next(state);
  EXPECT_EQ(review.Current().key.id, 17);
  EXPECT_EQ(review.Current().yourChoices, (std::array<bool, 4>{}));
  review.Previous(state);
  review.Previous(state);
  EXPECT_EQ(review.Current().key.id, 5);
}

// A printed wrong answer says which exam it comes from and marks each
// choice as the window does: the key's at the left, the candidate's at the
// right, both when they meet.
TEST(WrongAnswerReview, PrintsTheQuestionWithBothChoicesMarked) {
  auto db = examtest::QuestionDbCopy();
  Draw(db, 3);
  exam::ExamState state;
  exam::WrongAnswerReview review(3);
  review.Load(db, state);
  ASSERT_FALSE(review.Empty());
  exam::WrongAnswer answer = review.Current();
  // "\r\n" in the question must print as "\n". The last check below confirms that no '\r' remains.
  answer.key.question = "Which line?\r\nR1(config)# ?";
  answer.key.choices = {false, true, false, true};
  answer.yourChoices = {true, true, false, false};
  std::string printed = exam::WrongAnswerPrintout(3, answer);
  // rfind with position 0 matches only at the start, so the printout must begin with the caption
  // and then the question.
  EXPECT_EQ(printed.rfind("Exam #3 wrong answers\n\nWhich line?\nR1(config)# ?\n\n", 0), 0u) << printed;
  // The key {F,T,F,T} and the candidate's choices {T,T,F,F} give one mark each: yours, both, none
  // and correct.
  const char* const marks[] = {"Choice 1 (your choice)\n", "Choice 2 (correct; your choice)\n", "Choice 3\n",
                               "Choice 4 (correct)\n"};
  std::size_t at = 0;
  for (const char* mark : marks) {
    std::size_t found = printed.find(mark, at);
    ASSERT_NE(found, std::string::npos) << mark << " in\n" << printed;
    // Each search starts past the last match, so the four choices must appear in order 1 to 4.
    at = found + 1;
  }
  EXPECT_NE(printed.find("Explanation:\n"), std::string::npos);
  EXPECT_NE(printed.find("Objective: " + answer.key.catDesc), std::string::npos);
  EXPECT_EQ(printed.find('\r'), std::string::npos);
}

TEST(WrongAnswerReview, QuestionsNotDrawnAreNotAmongTheWrongAnswers) {
  auto db = examtest::QuestionDbCopy();
  Draw(db, 1);
  for (auto& r : db.Query("SELECT ID FROM IIS_Exam1").rows) examtest::AnswerRight(db, 1, r[0].Int());
  // This removes the last drawn question from the draw and then answers it with no choice ticked.
  // A wrong answer outside the draw must still count for nothing.
  long long undrawn = db.Scalar("SELECT ID FROM tblRandom ORDER BY sl_no DESC LIMIT 1")->Int();
  db.Exec("DELETE FROM tblRandom WHERE Id = ?", {undrawn});
  examtest::Answer(db, "IIS_Exam1", undrawn, false, false, false, false);
  exam::ExamState state;
  exam::WrongAnswerReview review(1);
  review.Load(db, state);
  EXPECT_EQ(review.Count(), 0u);
}

TEST(WrongAnswerReview, AnExamWithoutWrongAnswersHasNothingToShow) {
  auto db = examtest::QuestionDbCopy();
  Draw(db, 3);
  for (int id = 1; id <= 108; ++id) examtest::AnswerRight(db, 3, id);
  exam::ExamState state;
  exam::WrongAnswerReview review(3);
  review.Load(db, state);
  EXPECT_TRUE(review.Empty());
  // With no wrong answer there is no exhibit to show, and asking to open one fails.
  EXPECT_FALSE(review.ExhibitVisible());
  EXPECT_FALSE(review.OpenExhibit(state));
}

TEST(AnswerKeyReview, EndReturnsToTheFirstQuestionWhileTheClockGoesOn) {
  auto db = examtest::QuestionDbCopy();
  exam::ExamState state;
  exam::AnswerKeyReview review(1);
  review.Load(db);
  EXPECT_EQ(review.Caption(), "Review - Exam #1");
  // The first Tick already reads one second. Each later Tick adds another, so after 3599 more
  // calls the clock shows one hour.
  EXPECT_EQ(review.Tick(state), "00:00:01");
  review.Next(state);
  review.Next(state);
  EXPECT_EQ(review.QuestionNumber(), 3);
  EXPECT_EQ(review.Walk().Current().id, 3);
  // BackToFirst moves only the question. The clock checked next keeps counting from where it was.
  review.BackToFirst();
  EXPECT_EQ(review.QuestionNumber(), 1);
  std::string clock;
  for (int i = 1; i < 3600; ++i) clock = review.Tick(state);
  EXPECT_EQ(clock, "01:00:00");
  // Previous on the first question stays on question 1.
  review.Previous(state);
  EXPECT_EQ(review.QuestionNumber(), 1);
  // The key's right choices are what the review shows.
  EXPECT_TRUE(review.Walk().Current().choices[0] || review.Walk().Current().choices[1] ||
              review.Walk().Current().choices[2] || review.Walk().Current().choices[3]);
}

}  // namespace
