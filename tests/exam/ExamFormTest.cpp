// The exam window's logic: opening, moving, answering, the clock and the
// question named for the answer window.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "exam/ExamSitting.h"
#include "exam/LabState.h"
#include "exam/NamedAnswer.h"

namespace {

// Members are built in declaration order, so db, state and ui exist before form takes references
// to them; form must stay declared last. Each test gets its own copy of the question database, so
// the answers written in one test do not reach another.
class ExamForm : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mode is set before Start() so the sitting opens as Exam1, which the caption test expects
    // as "Exam #1".
    state.ExamMode = exam::Mode::Exam1;
    form.Start();
  }
  // Reads column correctanswerk of IIS_Exam1 for question id straight from the database
  // (Stored(id, 3) reads correctanswer3), so tests check what was written rather than what the
  // form holds in memory.
  long long Stored(long long id, int k) {
    return db.Scalar("SELECT correctanswer" + std::to_string(k) + " FROM IIS_Exam1 WHERE ID = ?", {id})->Int();
  }
  common::Db db = examtest::QuestionDbCopy();
  exam::ExamState state;
  examtest::RecordingUi ui;
  exam::ExamSitting form{db, state, ui};
};

TEST_F(ExamForm, OpensOnTheFirstOfTheDrawnQuestions) {
  EXPECT_EQ(form.Caption(), "Exam #1");
  EXPECT_EQ(state.QuestionNo, 1);
  EXPECT_EQ(form.Count(), 108u);
  // The first question shown is the one drawn into tblRandom row sl_no 1.
  EXPECT_EQ(form.Current().id, db.Scalar("SELECT Id FROM tblRandom WHERE sl_no = 1")->Int());
  EXPECT_EQ(state.ExhibitPath, form.Current().diagram);
}

TEST_F(ExamForm, MovingStopsAtBothEndsKeepingTheNumber) {
  form.Previous();
  EXPECT_EQ(state.QuestionNo, 1);
  EXPECT_EQ(form.Position(), 0u);
  // 120 calls overrun the 108 questions; the extra calls leave the sitting on question 108, and
  // Position is zero-based, so it reads 107.
  for (int i = 0; i < 120; ++i) form.Next();
  EXPECT_EQ(state.QuestionNo, 108);
  EXPECT_EQ(form.Position(), 107u);
  form.Previous();
  EXPECT_EQ(state.QuestionNo, 107);
}

TEST_F(ExamForm, AnOptionStoresItsChoiceAloneAndCheckBoxesStoreEach) {
  long long id = form.Current().id;
  form.ChooseOnly(3);
  EXPECT_EQ(form.SelectedOption(), 3);
  // Choosing option 1 after option 3 stores 1 and clears 3, while SetChoice below changes only its
  // own column.
  form.ChooseOnly(1);
  EXPECT_EQ(Stored(id, 1), 1);
  EXPECT_EQ(Stored(id, 3), 0);
  form.SetChoice(2, true);
  form.SetChoice(4, true);
  form.SetChoice(1, false);
  EXPECT_EQ(Stored(id, 1), 0);
  EXPECT_EQ(Stored(id, 2), 1);
  EXPECT_EQ(Stored(id, 4), 1);
  // Copied onto the option buttons, the last choice set stays selected.
  EXPECT_EQ(form.SelectedOption(), 4);
  // The choice survives moving away and back.
  form.Next();
  form.Previous();
  // choices is zero-based, so index 1 is choice 2, ticked before moving away.
  EXPECT_TRUE(form.Current().choices[1]);
}

// Before the exam ends the candidate hears which questions still have no
// choice, wherever they are and however the choices were taken back.
TEST_F(ExamForm, TheEndQuestionNamesTheQuestionsWithoutAnyChoice) {
  EXPECT_EQ(form.UnansweredNumbers().size(), 108u);
  // Only the first 20 numbers are listed; the other 108 - 20 = 88 are counted.
  EXPECT_EQ(form.EndQuestion(),
            "You have not answered 108 of the 108 questions (numbers 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
            "15, 16, 17, 18, 19, 20 and 88 more).\n\nEnd the exam and score it now?");
  // The comma expression ticks choice 2 and then moves on; the last Next is ignored, leaving the
  // view on question 108.
  for (int i = 0; i < 108; ++i, form.Next()) form.SetChoice(2, true);
  EXPECT_EQ(form.EndQuestion(), "You have answered all 108 questions.\n\nEnd the exam and score it now?");
  // A ticked choice taken back leaves the question unanswered again.
  for (int i = 0; i < 40; ++i) form.Previous();
  form.SetChoice(2, false);
  form.Previous();
  form.ChooseOnly(4);
  EXPECT_EQ(form.UnansweredNumbers(), std::vector<int>{68});
  EXPECT_EQ(form.EndQuestion(),
            "You have not answered 1 of the 108 questions (number 68).\n\nEnd the exam and score it now?");
}

// The Navigation help quotes what the program says when an exam ends and
// what a lab console answers to a line it does not take, in the program's
// own words.
TEST_F(ExamForm, TheNavigationHelpQuotesTheProgramsOwnTexts) {
  std::string page;
  ASSERT_TRUE(common::ReadTextFile(common::DataDir() / "vantry" / "help" / "navigation.html", page));
  std::string question = form.EndQuestion();
  // Keeps the text after the last newline, the closing question itself, since the counts before it
  // change with the answers.
  question = question.substr(question.rfind('\n') + 1);
  for (std::string text : {question, std::string(exam::kTimeUpMessage), std::string(exam::kCommandNotFound)})
    EXPECT_NE(page.find("\"" + text + "\""), std::string::npos) << text;
}

TEST(SetAnswerControls, OptionButtonsOnlyForExactlySingleAnswer) {
  const std::pair<const char*, bool> cases[] = {
      {"single_answer", true}, {"Single_Answer", false}, {"multiple_answer", false}, {"", false}};
  // The match is exact and case-sensitive, and an empty type gets check boxes.
  for (auto& [type, options] : cases) EXPECT_EQ(exam::UsesOptionButtons(type), options) << type;
  // With no choice set, the selected option is 0.
  EXPECT_EQ(exam::SelectedOption({false, false, false, false}), 0);
}

TEST_F(ExamForm, TheClockCountsDownTwoHoursAndEndsTheExam) {
  EXPECT_FALSE(form.Tick());
  // One tick leaves 7200 - 1 = 7199 seconds, shown as 01:59:59. Tick returns true only on the tick
  // that reaches zero.
  EXPECT_EQ(form.ClockLabel(), "01:59:59");
  while (form.Elapsed() < 3600) ASSERT_FALSE(form.Tick());
  EXPECT_EQ(form.ClockLabel(), "01:00:00");
  form.TogglePause();
  EXPECT_EQ(form.PauseCaption(), "Restart Timer");
  // While paused, ticks do not advance the clock, so the label stays at 01:00:00.
  for (int i = 0; i < 600; ++i) form.Tick();
  EXPECT_EQ(form.ClockLabel(), "01:00:00");
  form.TogglePause();
  EXPECT_EQ(form.PauseCaption(), "Pause Timer");
  while (form.Elapsed() < 7199) ASSERT_FALSE(form.Tick());
  EXPECT_EQ(form.ClockLabel(), "00:00:01");
  // Elapsed 7199 becomes 7200, which ends the exam and stops the clock.
  EXPECT_TRUE(form.Tick());
  EXPECT_EQ(form.ClockLabel(), "00:00:00");
  EXPECT_FALSE(form.ClockRunning());
}

TEST_F(ExamForm, TheExhibitButtonFollowsTheQuestionInView) {
  // Even IDs get a diagram, IDs with ID % 4 = 1 get an empty one, and the rest get NULL from the
  // CASE without an ELSE. Both empty and NULL must hide the button. Start() reloads the changed
  // rows.
  db.Exec("UPDATE IIS_Exam1 SET diagram1 = CASE WHEN ID % 2 = 0 THEN 'marbeck-fig.gif' WHEN ID % 4 = 1 THEN '' END");
  form.Start();
  for (int i = 0; i < 10; ++i, form.Next()) {
    bool has = form.Current().id % 2 == 0;
    EXPECT_EQ(form.ExhibitVisible(), has) << form.Current().id;
    EXPECT_EQ(form.OpenExhibit(), has);
    EXPECT_EQ(state.ExhibitPath, has ? "marbeck-fig.gif" : "");
  }
}

TEST_F(ExamForm, ShowAnswerNamesTheQuestionInViewForTheAnswerWindow) {
  form.Next();
  form.ShowAnswer();
  form.Next();
  form.ShowAnswer();
  // Two ShowAnswer calls leave one row in showans, naming the later question.
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM showans")->Int(), 1);
  auto shown = exam::NamedAnswer::ShownAnswer(db, exam::Mode::Exam1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->id, form.Current().id);
  EXPECT_EQ(shown->question, form.Current().question);
  // The key's right choices, not the candidate's.
  auto right = db.Scalar(
                     "SELECT correctanswer1 + 2 * correctanswer2 + 4 * correctanswer3 + 8 * correctanswer4 "
                     "FROM IIS_Exam11 WHERE ID = ?",
                     {shown->id})
                   ->Int();
  EXPECT_EQ(shown->choices[0] + 2 * shown->choices[1] + 4 * shown->choices[2] + 8 * shown->choices[3], right);
}

}  // namespace
