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

TEST_F(ConsoleTest, EnablePasswordIsAskedOnceAfterTheNextAcceptedLine) {
  fake.lines["say"] = {.response = "hello"};
  fake.lines["reload"] = {.action = [](store::Session& s) { s.cmd.Request = store::ConsoleRequest::Reload; }};
  Open();
  SetPassword("enable_password", "en");
  SetPassword("secret_password", "sec");
  Type("\nzzz\nshow 3\n");  // a line not found does not count
  EXPECT_TRUE(Screen().ends_with("R1>zzz\nCommand Not Found\nR1>show 3\npassword:\n"));
  EXPECT_TRUE(s.term.EnablePwdEntry);
  Type("en\n");  // the secret takes the password's place
  EXPECT_TRUE(Screen().ends_with("password:**\nwrong Password\npassword:\n"));
  Type("sec\n");
  EXPECT_TRUE(Screen().ends_with("password:***\nR1#\n"));
  // The output held back for the prompt does not turn up later.
  Type("say\nmode >\nsay\n");
  EXPECT_TRUE(Screen().ends_with("R1#say\nhello\nR1#mode >\nR1>say\nhello\nR1>\n"));

  // A reload answered Yes reads the passwords again.
  ui.answers = {Answer::Yes};
  Type("reload\nsay\n");
  EXPECT_TRUE(Screen().ends_with("R1>say\nhello\npassword:\n"));
}

}  // namespace
}  // namespace consoletest
