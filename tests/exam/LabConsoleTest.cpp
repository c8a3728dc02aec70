// The lab console: its opening, the prompt line, Enter and what it prints
// for a typed line, the progress through the instructions, the switch menu
// and the clock.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/LabConsole.h"
#include "exam/LabWindows.h"

namespace {

class LabConsole : public ::testing::Test {
 protected:
  void Open(const std::string& sublab) {
    lab = labs.Chosen(sublab);
    console.OpenSublab();
  }
  // Types a line at the prompt and presses Enter; returns the console text.
  std::string Line(const std::string& typed) {
    console.Type(typed);
    console.Enter();
    return console.Text();
  }
  // The console text's last complete line (the prompt line in the running layout).
  std::string PromptLine() const {
    std::string t = console.Text();
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
    auto at = t.rfind("\r\n");
    return at == std::string::npos ? t : t.substr(at + 2);
  }
  bool EndsWith(const std::string& tail) const {
    const std::string& t = console.Text();
    return t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0;
  }

  examtest::FixtureLabs labs{examtest::kFixtureLabs};
  exam::LabState lab;
  examtest::RecordingUi ui;
  exam::LabConsole console{lab, ui};
};

TEST_F(LabConsole, OpensOnTheFirstInstructionWithTheStartText) {
  Open("Two routers");
  EXPECT_EQ(console.Caption(), "Two routers");
  EXPECT_EQ(console.LabDescription(), "Work on R1, then on R2.");
  EXPECT_EQ(console.InstructionList(),
            "1. Enter configuration mode.\r\n\r\n2. Rename the router and show the clock.\r\n\r\n3. Show the version "
            "on R2.\r\n");
  EXPECT_EQ(lab.CurrentInstructionText, "    > Enter configuration mode.");
  EXPECT_EQ(lab.LabDevices, (std::vector<std::string>{"R1", "R2"}));
  EXPECT_EQ(console.Text(), "press enter to begin");
  EXPECT_EQ(console.TimeText(), "00:20:00");
  // What is typed on the start line is not run.
  EXPECT_EQ(Line("enable"), "press enter to beginenable\r\nR1>\r\n");
  EXPECT_EQ(lab.CompletedInstructions, 0);
}

TEST_F(LabConsole, RunsTypedLinesAndWalksThroughTheInstructions) {
  Open("Two routers");
  console.Enter();
  // An empty line shows the prompt again, as on a device; a line the
  // device does not take there is not found.
  console.Enter();
  EXPECT_TRUE(EndsWith("R1>\r\nR1>\r\n"));
  Line("configure terminal");
  EXPECT_TRUE(EndsWith("R1>configure terminal\r\ncommand not found\r\nR1>\r\n"));
  // Case and blank runs do not matter; the prompt follows the device.
  Line("  ENABLE  ");
  EXPECT_TRUE(EndsWith("R1>  ENABLE  \r\nR1#\r\n"));
  EXPECT_EQ(console.Caret(), console.Text().size() - 2);
  // The device's answer is printed under the line; doing the instruction
  // shows the next one before the new prompt.
  Line("configure   terminal");
  EXPECT_TRUE(EndsWith(
      "R1#configure   terminal\r\nEnter configuration commands, one per line.  End with CNTL/Z.\r\nR1(config)#\r\n"));
  EXPECT_EQ(lab.CurrentInstructionText, "    > Rename the router and show the clock.");
  EXPECT_EQ(lab.CompletedInstructions, 1);
  // Refused as the device refuses it: there "enable" begins "enable secret".
  Line("enable");
  EXPECT_TRUE(EndsWith("R1(config)#enable\r\nincomplete command\r\nR1(config)#\r\n"));
  // The host name the device holds is the prompt's host.
  Line("hostname Edge");
  EXPECT_EQ(PromptLine(), "Edge(config)#");
  Line("exit");
  EXPECT_EQ(lab.CurInstructionNo, 2);
  // A line that changes nothing a device holds counts as typed.
  Line("show clock");
  EXPECT_EQ(lab.CurInstructionNo, 3);
  EXPECT_EQ(lab.InstructionDevice, "R2");
  EXPECT_EQ(lab.DevicePrompt, ">");
  // R2's line typed on R1 runs on R1, and does not do R2's instruction.
  Line("show version");
  EXPECT_TRUE(lab.CmdMatched);
  EXPECT_EQ(lab.CurInstructionNo, 3);
  EXPECT_FALSE(lab.LabDone);
}

TEST_F(LabConsole, TheLastCommandShowsDoneAndLocksTheConsole) {
  Open("Late start");
  ASSERT_EQ(ui.messages, std::vector<std::string>{"No Commands under the first instruction"});
  EXPECT_EQ(lab.CurrentInstructionText, "    > Then privileged mode.");
  EXPECT_EQ(lab.CompletedInstructions, 1);
  console.Enter();
  Line("enable");
  const std::string done = "R1>enable\r\nR1#\r\n\r\n\r\n\r\n" + std::string(42, ' ') + "DONE!\r\n" +
                           std::string(25, ' ') + "CLick on Score & exit to view score";
  EXPECT_TRUE(EndsWith(done)) << console.Text();
  EXPECT_TRUE(lab.LabDone);
  EXPECT_TRUE(console.LockedForGood());
  EXPECT_FALSE(console.TimeLabelsVisible());
  std::string before = console.Text();
  Line("enable");
  console.Backspace();
  EXPECT_EQ(console.Text(), before);
  EXPECT_EQ(lab.CompletedInstructions, lab.InstructionCount);
  EXPECT_EQ(lab.CurInstructionNo, 2);
  EXPECT_EQ(exam::LabScore::ScoreText(lab), "10  ");
}

TEST_F(LabConsole, BackspaceNeverErasesThePrompt) {
  Open("Two routers");
  console.Enter();
  console.Type("en");
  console.Backspace();
  console.Backspace();
  console.Backspace();
  console.Backspace();
  EXPECT_TRUE(EndsWith("R1>\r\n"));
  EXPECT_EQ(PromptLine(), "R1>");
}

// The same line in two interfaces sets each of them: both count.
TEST_F(LabConsole, TheSameLineInTwoInterfacesSetsBoth) {
  Open("Repeats");
  console.Enter();
  for (auto line : {"enable", "conf t", "int s0", "description WAN", "end"}) Line(line);
  EXPECT_EQ(lab.CurInstructionNo, 1);
  for (auto line : {"conf t", "int s1", "description WAN"}) Line(line);
  EXPECT_EQ(lab.CurInstructionNo, 2);
  Line("end");
  EXPECT_TRUE(lab.LabDone);
}

TEST_F(LabConsole, TheSwitchMenuTakesOnlyTheExpectedSelection) {
  Open("Menu switch");
  EXPECT_EQ(console.Text(), exam::kSwitchMenu);
  EXPECT_EQ(lab.CurHostName, "");
  console.Backspace();
  EXPECT_EQ(console.Text(), exam::kSwitchMenu);
  Line("m");
  EXPECT_EQ(ui.messages.back(), "Enter Command Line Interface");
  EXPECT_EQ(console.Text(), exam::kSwitchMenu);
  Line("k");
  EXPECT_EQ(console.Text(), std::string(exam::kSwitchMenu) + "k\r\n>\r\n");
  EXPECT_FALSE(lab.SwitchMenuMode);
  Line("enable");
  EXPECT_TRUE(lab.LabDone);
  EXPECT_NE(console.Text().find("k\r\n>enable\r\n#\r\n"), std::string::npos) << console.Text();
}

TEST_F(LabConsole, ASublabWithoutCommandsCannotBeTypedInto) {
  lab = labs.Chosen("Nothing yet");
  lab.InstructionCount = lab.CompletedInstructions = 3;  // left by an earlier console
  console.OpenSublab();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"no cmds to practise"});
  EXPECT_EQ(console.Text(), "Instruction Yet to be added");
  EXPECT_FALSE(console.ConsoleEnabled());
  EXPECT_FALSE(console.ShowNetworkEnabled());
  EXPECT_FALSE(console.ShowAnswerEnabled());
  EXPECT_FALSE(console.FlashCardEnabled());
  Line("enable");
  EXPECT_EQ(console.Text(), "Instruction Yet to be added");
  EXPECT_EQ(exam::LabScore::ScoreText(lab), "0  ");
}

TEST_F(LabConsole, TheClockRunsTwentyMinutesThenLocksTheConsole) {
  Open("Two routers");
  console.Tick();
  EXPECT_EQ(console.TimeText(), "00:19:59");
  for (int i = 1; i < 1200; ++i) ASSERT_TRUE(console.Tick());
  EXPECT_EQ(console.TimeText(), "00:00:00");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(console.Tick());
  EXPECT_EQ(ui.messages, std::vector<std::string>{"your time up"});
  EXPECT_TRUE(console.LockedForGood());
  std::string before = console.Text();
  Line("x");
  EXPECT_EQ(console.Text(), before);
}

TEST(TrimSpaces, CollapsesRunsOfBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"show  ip   route", "show ip route"}, {"  enable", " enable"}, {"end  ", "end"}};
  for (auto& [in, out] : cases) EXPECT_EQ(exam::LabConsole::Trim_spaces(in), out) << in;
}

}  // namespace
