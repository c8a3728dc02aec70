// Telnet sessions as a learner meets them on the default network: chains of
// sessions, leaving one level at a time, stepping out with Ctrl+^ x and back
// in with resume, the sessions each line lists, and the device that lets no
// telnet in because its vty lines have no password.
#include <gtest/gtest.h>

#include "support/TypedConsole.h"

namespace {

class TelnetSessionsTest : public testsupport::ConsoleOverShippedDb {
 protected:
  // R1 S0 10.1.1.1 - R2 S0 10.1.1.2, R2 S1 10.2.2.1 - R3 S0 10.2.2.2, RIP
  // on all three; R1 and R2 take telnets with the vty password "vty" and
  // let a session up with the enable secret "en"; R3 has neither.
  void SetUp() override {
    con.Open();
    Lines({""});
    At("R1");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
           "router rip", "network 10.1.1.0", "line vty 0 4", "password vty", "login", "exit", "enable secret en",
           "end"});
    At("R2");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
           "interface serial 1", "ip address 10.2.2.1 255.255.255.0", "no shutdown", "router rip", "network 10.1.1.0",
           "network 10.2.2.0", "line vty 0 4", "password vty", "login", "exit", "enable secret en", "end"});
    At("R3");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown",
           "router rip", "network 10.2.2.0", "end"});
    At("R1");
    Lines({"enable", "en"});
  }

  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void At(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }
  void CtrlCaretX() {
    con.Type(console::Key::Of(console::KeyCode::CtrlCaret));
    con.Type(console::Key::Char("x"));
  }
  std::string Screen() const { return testsupport::Screen(con); }
  std::string CaretLine() const { return console::SplitLines(con.tctConsole().Text())[con.tctConsole().CaretLine()]; }
  // The last line with text: the prompt the console waits at.
  std::string Prompt() const { return testsupport::LastPrompt(con); }
  // Types one line; returns what follows it up to the next prompt, that
  // prompt left out.
  std::string Answer(const std::string& line) {
    const std::string typed = Prompt() + line + "\n";
    Lines({line});
    std::string screen = Screen();
    auto at = screen.rfind(typed);
    if (at == std::string::npos) return "<no line " + typed + ">";
    std::string out = screen.substr(at + typed.size());
    while (out.ends_with("\n")) out.pop_back();
    out.erase(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
    while (out.ends_with("\n")) out.pop_back();
    while (out.starts_with("\n")) out.erase(0, 1);
    return out;
  }
  // A telnet answered with the vty password; the prompt it lands at.
  std::string Telnet(const std::string& target) {
    Lines({"telnet " + target});
    if (Prompt() != "password:") return Prompt();
    Lines({"vty"});
    return Prompt();
  }
  static std::string SessionLine(const std::string& number, const std::string& host, const std::string& address) {
    std::string line = "   " + number + " " + host;
    line.resize(25, ' ');
    line += address;
    line.resize(45, ' ');
    return line + "   0     0 " + host;
  }
  static constexpr const char* kHeading = "Conn Host                Address             Byte  Idle Conn Name";
  static constexpr const char* kNone = "% No connections open";
};

// Each exit leaves one level and lands where that telnet was typed, in the
// mode it was typed in; the console's own device is logged out only by an
// exit there.
TEST_F(TelnetSessionsTest, ExitLeavesOneLevelAtATime) {
  EXPECT_EQ(Telnet("10.1.1.2"), "R2>");
  Lines({"enable", "en"});
  EXPECT_EQ(Telnet("10.1.1.1"), "R1>") << "back to R1 over the link, a third level";
  EXPECT_EQ(Prompt(), "R1>");
  Lines({"exit"});
  EXPECT_EQ(Prompt(), "R2#");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R2");
  Lines({"logout"});
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_EQ(Answer("show sessions"), kNone);
  Lines({"exit", "exit"});
  EXPECT_TRUE(Screen().ends_with("Press \"Return\" to start\n")) << Screen();
}

// On a far device exit at "#" closes the session as at ">": R1 -> R2 -> R3
// and two exits come home, where exit keeps its own steps.
TEST_F(TelnetSessionsTest, ExitAtPrivilegedOnAFarDeviceClosesItsLevel) {
  EXPECT_EQ(Telnet("10.1.1.2"), "R2>");
  Lines({"enable", "en"});
  EXPECT_EQ(Telnet("10.1.1.1"), "R1>");
  Lines({"enable", "en"});
  EXPECT_EQ(Prompt(), "R1#");
  Lines({"exit"});
  EXPECT_EQ(Prompt(), "R2#");
  Lines({"exit"});
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_FALSE(s.telnet.InSession());
  Lines({"exit"});
  EXPECT_EQ(Prompt(), "R1>") << "the console's own device goes from # to > as before";
}

TEST_F(TelnetSessionsTest, ATelnetToTheRoutersOwnAddressIsALevelOfItsOwn) {
  for (const char* target : {"10.1.1.1", "R1"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Telnet(target), "R1>");
    EXPECT_TRUE(s.telnet.InSession());
    Lines({"exit"});
    EXPECT_EQ(Prompt(), "R1#") << "the session closed, the console's own login stays";
    EXPECT_FALSE(s.telnet.InSession());
  }
}

// Ctrl+^ x steps out and leaves the session open: show sessions lists it
// with the address typed, resume returns in the mode it was left in without
// a password, and once closed it is gone.
TEST_F(TelnetSessionsTest, ResumeReturnsToTheModeTheSessionWasLeftIn) {
  Telnet("10.1.1.2");
  Lines({"enable", "en"});
  EXPECT_EQ(Prompt(), "R2#");
  CtrlCaretX();
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_EQ(Answer("show sessions"), std::string(kHeading) + "\n" + SessionLine("1", "R2", "10.1.1.2"));
  EXPECT_EQ(Telnet("R2"), "R2>") << "a second session to the same router";
  Lines({"enable", "en", "configure terminal", "interface serial 1"});
  CtrlCaretX();
  EXPECT_EQ(Answer("show sessions"), std::string(kHeading) + "\n" + SessionLine("1", "R2", "10.1.1.2") + "\n" +
                                         SessionLine("2", "R2", "10.1.1.2"));

  Lines({"resume 1"});
  EXPECT_EQ(Prompt(), "R2#");
  CtrlCaretX();
  Lines({"resume 2"});
  EXPECT_EQ(Prompt(), "R2(config-if)#");
  EXPECT_EQ(s.pos.CurIntName, "serial1") << "the interface it was left in";
  EXPECT_EQ(Answer("description R3link"), "");
  Lines({"end", "logout"});
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_EQ(Answer("show sessions"), std::string(kHeading) + "\n" + SessionLine("1", "R2", "10.1.1.2"));
  Lines({"resume 2"});
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1") << "a closed session cannot be resumed";
  Lines({"disconnect 1", "y"});
  EXPECT_EQ(Answer("show sessions"), kNone);
  Lines({"resume 1"});
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
}

// A router asks before it closes a connection, naming it as it was opened:
// one key answers, unechoed; Return or y closes it, n (or any other key)
// keeps it. A y typed with its Return closes it and leaves an empty line,
// not a command of its own.
TEST_F(TelnetSessionsTest, DisconnectAsksForConfirmation) {
  struct Case {
    std::string target, answer;
    bool closes;
  } cases[] = {
      {"10.1.1.2", "\n", true}, {"R2", "y", true},  {"10.1.1.2", "Y", true},
      {"R2", "n", false},       {"R2", "q", false}, {"10.1.1.2", "y\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target + " answered " + c.answer);
    ASSERT_EQ(Telnet(c.target), "R2>");
    CtrlCaretX();
    Lines({"disconnect 1"});
    EXPECT_TRUE(Screen().ends_with("R1#disconnect 1\nClosing connection to " + c.target + " [confirm]\n")) << Screen();
    EXPECT_EQ(CaretLine(), "Closing connection to " + c.target + " [confirm]");
    // The arrows neither walk the history nor leave the question.
    con.Type(console::Key::Of(console::KeyCode::Up));
    con.Type(console::Key::Of(console::KeyCode::Down));
    EXPECT_EQ(CaretLine(), "Closing connection to " + c.target + " [confirm]");
    for (char k : c.answer)
      con.Type(k == '\n' ? console::Key::Of(console::KeyCode::Enter) : console::Key::Char(std::string(1, k)));
    const std::string after = c.answer == "y\n" ? "[confirm]\nR1#\nR1#\n" : "[confirm]\nR1#\n";
    EXPECT_TRUE(Screen().ends_with(after)) << Screen();
    EXPECT_EQ(Answer("show sessions"),
              c.closes ? kNone : std::string(kHeading) + "\n" + SessionLine("1", "R2", "10.1.1.2"));
    if (!c.closes) Lines({"disconnect 1", "y"});
    EXPECT_FALSE(s.telnet.OpenOnCurrentLine(1));
  }
  // Only this line's sessions: R2's own line has none, whatever R1's holds.
  Telnet("R2");
  CtrlCaretX();
  Telnet("R2");
  EXPECT_EQ(Answer("disconnect 1"), "Command Not Found");
  EXPECT_EQ(Prompt(), "R2>");
}

// A session opened, resumed and closed by short forms and with extra blanks
// is the one the full forms name: the target and the session number are
// the values the line was read to, not words at a place in it.
TEST_F(TelnetSessionsTest, ShortFormsOpenResumeAndCloseTheSameSession) {
  struct Case {
    const char *telnet, *resume, *disconnect;
  } cases[] = {
      {"te 10.1.1.2", "res 1", "disc 1"},
      {"tel R2", "resume 1", "disconn 1"},
      {"telnet   R2", "resume   1", "disconnect    1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.telnet);
    Lines({c.telnet});
    ASSERT_EQ(Prompt(), "password:");
    Lines({"vty"});
    EXPECT_EQ(Prompt(), "R2>");
    CtrlCaretX();
    EXPECT_EQ(Answer("show sessions"), std::string(kHeading) + "\n" + SessionLine("1", "R2", "10.1.1.2"));
    Lines({c.resume});
    EXPECT_EQ(Prompt(), "R2>");
    CtrlCaretX();
    Lines({c.disconnect, ""});  // Return confirms
    EXPECT_EQ(Answer("show sessions"), kNone);
  }
}

// A session left in a routing process's mode comes back in that process,
// whatever process the console's own router was in meanwhile: under OSPF
// the RIP form of "network" is incomplete and the OSPF form taken.
TEST_F(TelnetSessionsTest, AResumedSessionKeepsItsRoutingProcess) {
  Telnet("R2");
  Lines({"enable", "en", "configure terminal", "router ospf 1"});
  CtrlCaretX();
  Lines({"configure terminal", "router rip", "end"});
  Lines({"resume 1"});
  EXPECT_EQ(Prompt(), "R2(config-router)#");
  EXPECT_EQ(Answer("network 10.2.2.0"), "incomplete command");
  EXPECT_EQ(Answer("network 10.2.2.0 0.0.0.255 area 0"), "");
  Lines({"end", "exit"});
  EXPECT_EQ(Prompt(), "R1#");
  Lines({"configure terminal", "router rip"});
  EXPECT_EQ(Answer("network 10.1.1.0"), "") << "the console's own router takes RIP's form again";
}

// Each line lists the sessions typed on it; closing a level closes the
// sessions typed inside it.
TEST_F(TelnetSessionsTest, SessionsBelongToTheLineTheyWereTypedOn) {
  Telnet("10.1.1.2");
  EXPECT_EQ(Answer("show sessions"), kNone) << "R2's vty line has opened nothing";
  Telnet("10.1.1.1");
  CtrlCaretX();
  EXPECT_EQ(Prompt(), "R2>");
  EXPECT_EQ(Answer("show sessions"), std::string(kHeading) + "\n" + SessionLine("1", "R1", "10.1.1.1"));
  Lines({"exit"});
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_EQ(Answer("show sessions"), kNone);
}

// A login that was not finished is not kept for a resume without password.
TEST_F(TelnetSessionsTest, LeavingAtThePasswordPromptClosesTheSession) {
  Lines({"telnet 10.1.1.2"});
  EXPECT_EQ(Prompt(), "password:");
  CtrlCaretX();
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_EQ(Answer("show sessions"), kNone);
}

TEST_F(TelnetSessionsTest, ADeviceWithoutAVtyPasswordRefusesTheTelnet) {
  struct Case {
    std::string from, target;
  } cases[] = {{"R1", "10.2.2.2"}, {"R1", "R3"}, {"R2", "10.2.2.2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from + " to " + c.target);
    At(c.from);
    Lines({"enable", "en"});
    EXPECT_EQ(Answer("telnet " + c.target),
              "Password required, but none set\n\n[Connection to " + c.target + " closed by foreign host]");
    EXPECT_EQ(Prompt(), c.from + "#");
    EXPECT_EQ(s.pos.CurDeviceColumn, c.from);
    EXPECT_EQ(Answer("show sessions"), kNone);
  }
  // Once it has one, the same telnet goes in.
  At("R3");
  Lines({"enable", "configure terminal", "line vty 0 4", "password vty", "login", "end"});
  At("R1");
  EXPECT_EQ(Telnet("10.2.2.2"), "R3>");
}

// As a router does, a login prompt gives up after three wrong passwords: the
// console line goes back to its start, where Return asks again; a vty line
// closes the telnet, back where it was typed, an outer session kept. Each
// prompt opens with its three tries again.
TEST_F(TelnetSessionsTest, ALoginPasswordPromptGivesUpAfterThreeWrongOnes) {
  At("R1");
  Lines({"enable", "en", "configure terminal", "line con 0", "password con", "login", "end"});
  const std::string startLine = "Press \"Return\" to start";
  struct Case {
    std::string name;
    std::vector<std::string_view> before;  // from R1# to where the prompt is asked
    std::string open, right, landed, start, gaveUp;
  } cases[] = {
      {"console line", {"exit", "exit"}, "", "con", "R1>", startLine, "\n% Bad passwords\n\n" + startLine + "\n"},
      {"vty",
       {},
       "telnet 10.1.1.2",
       "vty",
       "R2>",
       "R1#",
       "\n% Bad passwords\n\n[Connection to 10.1.1.2 closed by foreign host]\nR1#\n"},
      {"vty in a session",
       {"telnet 10.1.1.2", "vty"},
       "telnet 10.1.1.1",
       "vty",
       "R1>",
       "R2>",
       "\n% Bad passwords\n\n[Connection to 10.1.1.1 closed by foreign host]\nR2>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    At("R1");
    Lines({"enable", "en"});
    testsupport::TypeLines(con, c.before);
    const std::size_t depth = s.telnet.Depth();
    Lines({c.open, "x", "VTY"});
    EXPECT_EQ(Prompt(), "password:");
    Lines({c.right});
    EXPECT_EQ(Prompt(), c.landed) << "right on the third try";
    Lines({"exit"});
    ASSERT_EQ(Prompt(), c.start);

    Lines({c.open, "x", "VTY", "ab"});
    EXPECT_TRUE(Screen().ends_with("password:**" + c.gaveUp)) << Screen();
    EXPECT_FALSE(s.term.ConsolePwdEntry);
    EXPECT_EQ(s.telnet.Depth(), depth) << "the session refused is closed, an outer one kept";
    Lines({c.open, "x", c.right});
    EXPECT_EQ(Prompt(), c.landed) << "asked again, with three tries";
  }
}

// A session asks the far device's own enable password, at every enable; a
// device without one answers enable from a vty line with "% No password
// set" and stays in user mode, as a router does.
TEST_F(TelnetSessionsTest, EnableInASessionNeedsTheFarDevicesEnablePassword) {
  At("R3");
  Lines({"enable", "configure terminal", "line vty 0 4", "password vty", "login", "end"});
  At("R1");
  Lines({"enable", "en"});
  ASSERT_EQ(Telnet("10.2.2.2"), "R3>");
  EXPECT_EQ(Answer("enable"), "% No password set");
  EXPECT_EQ(Prompt(), "R3>");
  EXPECT_EQ(Answer("en"), "% No password set") << "abbreviated alike";
  EXPECT_EQ(Answer("configure terminal"), "Command Not Found") << "still in user mode";
  Lines({"exit"});
  EXPECT_EQ(Prompt(), "R1#");

  ASSERT_EQ(Telnet("10.1.1.2"), "R2>");
  Lines({"enable"});
  EXPECT_EQ(Prompt(), "password:");
  Lines({"vty"});
  EXPECT_EQ(Prompt(), "password:") << "the vty password is not the enable secret";
  Lines({"en"});
  EXPECT_EQ(Prompt(), "R2#");
  Lines({"disable", "enable"});
  EXPECT_EQ(Prompt(), "password:") << "asked again after disable";
  Lines({"en"});
  EXPECT_EQ(Prompt(), "R2#");
  // The console's own router asks its own, as often.
  Lines({"exit", "disable", "enable"});
  EXPECT_EQ(Prompt(), "password:");
  Lines({"en"});
  EXPECT_EQ(Prompt(), "R1#");
}

}  // namespace
