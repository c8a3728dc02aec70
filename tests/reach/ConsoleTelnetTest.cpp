// Telnet, its vty password, Ctrl+^ x and resume through the real console on
// the default network, configured by typed lines as a user would.
#include <gtest/gtest.h>

#include "console/Terminal.h"
#include "store/SelectConsoleDevice.h"
#include "support/TestDb.h"
#include "support/TypedConsole.h"

namespace {

class ConsoleTelnetTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void MoveTo(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }
  // Ctrl+^ followed by x ends the telnet session and returns to the home device; the two keys must
  // be typed in this order.
  void EndSession() {
    con.Type(console::Key::Of(console::KeyCode::CtrlCaret));
    con.Type(console::Key::Char("x"));
  }
  // The last line with text (the console leaves the caret on a fresh line).
  std::string LastLine() {
    // Trailing CRLFs are stripped first, then the text after the last CRLF is taken. For example,
    // "R1#\r\nR2>\r\n" becomes "R2>", and text with no CRLF is returned whole.
    std::string t = con.tctConsole().Text();
    while (t.ends_with("\r\n")) t.resize(t.size() - 2);
    auto at = t.rfind("\r\n");
    return at == std::string::npos ? t : t.substr(at + 2);
  }

  // R1 Serial0 10.1.1.1 - R2 Serial0 10.1.1.2, with a vty password on R2.
  void SetUp() override {
    con.Open();
    Lines({"", "enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
           "end"});
    MoveTo("R2");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
           "line vty 0 4", "password abc", "end"});
    // Tests start at R1's privileged prompt, because the later checks expect "R1#" once a session
    // ends.
    MoveTo("R1");
    Lines({"enable"});
  }
};

TEST_F(ConsoleTelnetTest, PasswordThenCtrlCaretXReturnsHomeInItsMode) {
  Lines({"telnet 10.1.1.2"});
  // The console is already on R2 while the password is still being asked for.
  EXPECT_EQ(s.pos.CurDeviceColumn, "R2");
  EXPECT_EQ(LastLine(), "password:");
  Lines({"abc"});
  EXPECT_FALSE(s.term.ConsolePwdEntry);
  EXPECT_EQ(LastLine(), "R2>") << "a vty login starts in user mode";
  Lines({"ping 10.1.1.1"});
  EXPECT_NE(con.tctConsole().Text().find("Sending 5,100-byte ICMP Echos to  10.1.1.1 ,"), std::string::npos)
      << "the remote device's commands run there";

  EndSession();
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_EQ(LastLine(), "R1#");

  // Session 1 is still logged in, so resuming it goes straight to R2's user prompt without asking
  // for the password again.
  Lines({"resume 1"});
  EXPECT_EQ(s.pos.CurDeviceColumn, "R2");
  EXPECT_EQ(LastLine(), "R2>");
  EndSession();
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
}

TEST_F(ConsoleTelnetTest, CtrlCaretXDuringThePasswordGoesHome) {
  Lines({"telnet 10.1.1.2"});
  // A partly typed password must not leave password entry pending after Ctrl+^ x.
  con.Type(console::Key::Char("a"));
  EndSession();
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_FALSE(s.term.ConsolePwdEntry);
  EXPECT_EQ(LastLine(), "R1#");
}

TEST_F(ConsoleTelnetTest, FailedTelnetStaysAndSaysSo) {
  Lines({"telnet 10.9.9.9"});
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_NE(con.tctConsole().Text().find("% Unrecognized host or address, or protocol not running."),
            std::string::npos);
  EXPECT_EQ(LastLine(), "R1#");
}

}  // namespace
