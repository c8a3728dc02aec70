// The console's side windows: moving the console through the diagram, the
// answers, the flash card and the score.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/LabConsole.h"
#include "exam/LabWindows.h"

namespace {

class SideWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    lab = labs.Chosen("Two routers");
    console.OpenSublab();
  }
  void Line(const std::string& typed) {
    console.Type(typed);
    console.Enter();
  }
  examtest::FixtureLabs labs{examtest::kFixtureLabs};
  exam::LabState lab;
  examtest::RecordingUi ui;
  exam::LabConsole console{lab, ui};
};

TEST_F(SideWindows, TheDiagramMovesTheConsoleOnlyToTheMarkedDevice) {
  console.Enter();
  for (auto c : {"enable", "configure terminal", "hostname Edge", "exit", "show clock"}) Line(c);
  ASSERT_EQ(lab.InstructionDevice, "R2");
  console.OpenDiagram();
  EXPECT_EQ(lab.DevicePrompt, ">");  // the first Show Network after a change keeps the new prompt
  auto list = exam::LabDiagram::DeviceList(lab);
  EXPECT_EQ(list, (std::vector<std::string>{"R1", "R2*"}));
  // Nothing chosen: the window just closes.
  EXPECT_TRUE(exam::LabDiagram::SelectDevice(lab, console, "devices", ui));
  // A refused choice changes nothing: the console stays on its device and
  // its prompt.
  std::string before = console.Text();
  EXPECT_FALSE(exam::LabDiagram::SelectDevice(lab, console, "R1", ui));
  // It says which instruction holds the marked device, and what it lacks.
  EXPECT_EQ(ui.messages.back(),
            "Please select appropriate device (denoted by *)\n\nInstruction 3 is not done yet: it asks for show "
            "version.");
  EXPECT_EQ(ui.titles.back(), "Select Device");
  EXPECT_EQ(lab.CurLabDevice, "R1");
  EXPECT_EQ(lab.CurHostName, "Edge");
  EXPECT_EQ(console.Text(), before);
  EXPECT_TRUE(exam::LabDiagram::SelectDevice(lab, console, "R2*", ui));
  EXPECT_EQ(lab.CurLabDevice, "R2");
  std::string t = console.Text();
  EXPECT_TRUE(t.ends_with("\r\nEdge#\r\nR2>\r\n")) << t;
  Line("enable");
  Line("show version");
  EXPECT_TRUE(lab.LabDone);
  EXPECT_NE(console.Text().find("R2#show version\r\n"), std::string::npos) << console.Text();
}

TEST_F(SideWindows, AnswersListTheExpectedCommandsWithTheirPrompts) {
  EXPECT_EQ(
      exam::LabAnswers::InstructionAnswer(lab),
      "Commands to execute this Instruction:\r\n" + std::string(49, '-') + "\r\nR1>enable\r\nR1#configure terminal");
  EXPECT_EQ(
      exam::LabAnswers::FullAnswer(lab, "Two routers"),
      "List of Commands corresponding to this Sublab:\r\n" + std::string(61, '-') +
          "\r\nR1>enable\r\nR1#configure terminal\r\nR1(config)#hostname Edge\r\nEdge(config)#exit\r\nEdge#show clock"
          "\r\nR2>enable\r\nR2#show version");
}

TEST_F(SideWindows, FlashCardAndDiagramOfTheSublab) {
  auto card = exam::FlashCardReader::Read(lab, "Two routers");
  EXPECT_EQ(card.heading, "Card heading");
  // The blanks that line a card up are kept.
  EXPECT_EQ(card.text, "first line\r\nsecond line\r\n    indented  as typed");
  auto picture = exam::LabDiagram::DiagramPicture(lab, "Two routers");
  ASSERT_TRUE(picture);
  EXPECT_TRUE(std::filesystem::exists(*picture));
  EXPECT_EQ(exam::FlashCardReader::Read(lab, "Repeats").heading, "");
  EXPECT_FALSE(exam::LabDiagram::DiagramPicture(lab, "Repeats"));
}

TEST(LabScore, OutOfTenWithOneDecimalCut) {
  struct Case {
    int completed, count;
    const char* text;
  };
  const Case cases[] = {{3, 3, "10  "}, {2, 3, "6.6  "}, {1, 3, "3.3  "}, {0, 3, "0  "}, {1, 2, "5  "}, {0, 0, "0  "}};
  for (auto& c : cases) {
    exam::LabState lab;
    lab.CompletedInstructions = c.completed;
    lab.InstructionCount = c.count;
    EXPECT_EQ(exam::LabScore::ScoreText(lab), c.text) << c.completed << "/" << c.count;
  }
}

}  // namespace
