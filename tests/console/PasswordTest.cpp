#include "ConsoleFixture.h"

namespace consoletest {
namespace {

using Answer = common::Ui::Answer;

TEST_F(ConsoleTest, ConsoleLinePasswordIsTypedBlindLimitedAndChecked) {
  Open();
  SetPassword("lineconsole_pass", "abcde");
  Type("\n");
  EXPECT_TRUE(Screen().ends_with("to start\npassword:\n"));
  EXPECT_TRUE(CaretAtEndOfLastLine());
  Type("?{BACKSPACE}");  // nothing typed: neither changes anything
  EXPECT_TRUE(Screen().ends_with("to start\npassword:\n"));
  Type("ab{BACKSPACE}");
  EXPECT_TRUE(Screen().ends_with("\npassword:*\n"));
  Type("{BACKSPACE}{BACKSPACE}x y");  // x and blanks are password characters
  EXPECT_TRUE(Screen().ends_with("\npassword:***\n"));
  Type("\n");
  EXPECT_TRUE(Screen().ends_with("password:***\nwrong Password\npassword:\n"));
  Type("{UP}{DOWN}");  // no history at a password prompt
  EXPECT_TRUE(Screen().ends_with("wrong Password\npassword:\n"));
  EXPECT_TRUE(CaretAtEndOfLastLine());
  Type("ABCDE\n");  // letter case counts
  EXPECT_TRUE(Screen().ends_with("password:*****\nwrong Password\npassword:\n"));
  Type("abcdef");
  EXPECT_EQ(ui.told, std::vector<std::string>{"sorry!Number of Characters are more than the actual password lenght "});
  EXPECT_TRUE(Screen().ends_with("\npassword:*****\n"));
  Type("\n");
  EXPECT_TRUE(Screen().ends_with("password:*****\nR1>\n"));
  EXPECT_TRUE(CaretAtEndOfLastLine());
  EXPECT_FALSE(s.term.ConsolePwdEntry);
  EXPECT_EQ(Screen().find("abcde"), std::string::npos);
  EXPECT_TRUE(s.term.CmdHistory.empty());  // passwords never join the history

  // Logging out asks for it again at the next Return.
  fake.lines["logout"] = {.mode = ">", .request = store::ConsoleRequest::Logout, .wholeWordLine = true};
  Type("logout\n\n");
  EXPECT_EQ(Screen(), "Press \"Return\" to start\n\npassword:\n");
}

TEST_F(ConsoleTest, ADeviceChosenInTheDiagramDropsThePasswordPrompt) {
  Open();
  SetPassword("lineconsole_pass", "abc");
  Type("\nab");
  s.pos.CurHostName = s.pos.CurDeviceColumn = "R2";
  s.pos.Prompt = "R2>";
  con.DeviceSelected();
  EXPECT_TRUE(Screen().ends_with("password:**\n\nR2>"));
  EXPECT_TRUE(CaretAtEndOfLastLine());
  Type("zzz\n");  // the message starts on a line of its own
  EXPECT_TRUE(Screen().ends_with("\nR2>zzz\nCommand Not Found\nR2>\n"));
}

// "mode #" typed at ">" stands for enable: the line that makes the console
// privileged on the device it was typed on.
TEST_F(ConsoleTest, EnableAsksTheEnablePasswordEveryTimeAndNoOtherLineDoes) {
  fake.lines["say"] = {.response = "hello"};
  fake.lines["reload"] = {.action = [](store::Session& s) { s.cmd.Request = store::ConsoleRequest::Reload; }};
  Open();
  SetPassword("enable_password", "en");
  SetPassword("secret_password", "sec");
  Type("\nsay\n");  // the start Return and any other line ask nothing
  EXPECT_TRUE(Screen().ends_with("to start\nR1>say\nhello\nR1>\n")) << Screen();
  Type("mode #\n");
  EXPECT_TRUE(Screen().ends_with("R1>mode #\npassword:\n"));
  EXPECT_TRUE(s.term.EnablePwdEntry);
  EXPECT_EQ(s.pos.Mode, store::ConsoleMode::User);
  Type("en\n");  // the secret takes the password's place
  EXPECT_TRUE(Screen().ends_with("password:**\nwrong Password\npassword:\n"));
  EXPECT_EQ(s.pos.Mode, store::ConsoleMode::User);
  Type("sec\n");
  EXPECT_TRUE(Screen().ends_with("password:***\nR1#\n"));
  // Asked again after disable; the output held back for the prompt does
  // not turn up later.
  Type("say\nmode >\nmode #\nsec\nsay\n");
  EXPECT_TRUE(Screen().ends_with("R1#say\nhello\nR1#mode >\nR1>mode #\npassword:***\nR1#say\nhello\nR1#\n"))
      << Screen();

  // A reload answered Yes asks nothing until enable.
  ui.answers = {Answer::Yes};
  Type("reload\nsay\nmode #\n");
  EXPECT_TRUE(Screen().ends_with("R1>say\nhello\nR1>mode #\npassword:\n")) << Screen();
}

// Three wrong passwords give up, as a router does: the console stays in
// user mode and takes lines again.
TEST_F(ConsoleTest, TheEnablePromptGivesUpAfterThreeWrongPasswords) {
  fake.lines["say"] = {.response = "hello"};
  Open();
  SetPassword("secret_password", "sec");
  Type("\nmode #\nabc\n\n");
  EXPECT_TRUE(Screen().ends_with("R1>mode #\npassword:***\nwrong Password\npassword:\nwrong Password\npassword:\n"))
      << Screen();
  EXPECT_TRUE(s.term.EnablePwdEntry);
  Type("se\n");
  EXPECT_TRUE(Screen().ends_with("wrong Password\npassword:**\n% Bad secrets\nR1>\n")) << Screen();
  EXPECT_FALSE(s.term.EnablePwdEntry);
  EXPECT_EQ(s.pos.Mode, store::ConsoleMode::User);
  Type("say\n");
  EXPECT_TRUE(Screen().ends_with("R1>say\nhello\nR1>\n"));
  // The next enable has its three tries again.
  Type("mode #\nx\nsec\n");
  EXPECT_TRUE(Screen().ends_with("wrong Password\npassword:***\nR1#\n")) << Screen();
}

// A password given after the console started is asked by the next enable;
// a device without one is privileged at once.
TEST_F(ConsoleTest, EnableAsksOnlyADeviceThatHasAPassword) {
  Open();
  Type("\nmode #\n");
  EXPECT_TRUE(Screen().ends_with("R1>mode #\nR1#\n"));
  SetPassword("enable_password", "en");
  Type("mode >\nmode #\n");
  EXPECT_TRUE(Screen().ends_with("R1>mode #\npassword:\n"));
  Type("en\n");
  EXPECT_TRUE(Screen().ends_with("password:**\nR1#\n"));
}

}  // namespace
}  // namespace consoletest
