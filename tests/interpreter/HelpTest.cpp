// "?" after typed text and on an empty line, with their exact layouts.
#include "InterpreterFixture.h"
#include "common/Text.h"

namespace interpretertest {
namespace {

// Pads the keyword with blanks to 40 columns, then appends the help. For example, "show" (4
// characters) gets 36 blanks, so its help starts at column 41.
std::string Pad40(const std::string& keyword, const std::string& help) {
  return keyword + std::string(40 - keyword.size(), ' ') + help;
}

class HelpTest : public InterpreterTest {
 protected:
  // The lines the help puts between the typed line and the new prompt.
  std::vector<std::string> Help(const std::string& typed) {
    // Feeds the typed line to the context help. It then checks the framing: a leading "\r\n", and
    // a trailing "\r\n" followed by the host name and mode prompt. What lies between is split on
    // '\r'. Because lines are joined by "\r\n", every piece after the first keeps a leading "\n".
    // For example, "a\r\nb" splits into {"a", "\nb"}.
    s.CmdLine = typed;
    auto r = interpreter::ShowContextHelp(s);
    EXPECT_TRUE(s.interp.HelpRetypePending);
    std::string head = "\r\n", tail = "\r\n" + s.pos.CurHostName + store::PromptOf(s.pos.Mode);
    EXPECT_EQ(r.text.substr(0, head.size()), head);
    EXPECT_EQ(r.text.substr(r.text.size() - tail.size()), tail);
    return common::Split(r.text.substr(head.size(), r.text.size() - head.size() - tail.size()), '\r');
  }
};

// Builds the pieces that split yields: the first line as given, each later one prefixed with "\n".
// Lines({""}) stands for a help with nothing between the framing.
std::vector<std::string> Lines(std::initializer_list<std::string> l) {
  std::vector<std::string> out;
  bool first = true;
  for (auto& x : l) {
    out.push_back(first ? x : "\n" + x);
    first = false;
  }
  return out;
}

TEST_F(HelpTest, NextWordsAfterAWordAndABlank) {
  auto lines = Help("copy ");
  EXPECT_EQ(lines, Lines({Pad40("running-config", "Copy from current system configuration")}));
  // The trailing blank makes an empty second word, and the help is for the word at index 0.
  EXPECT_EQ(s.interp.HelpWords, (std::vector<std::string>{"copy", ""}));
  EXPECT_EQ(s.interp.HelpWordIndex, 0);
  EXPECT_TRUE(s.interp.HelpTrailingBlank);
}

// A "no" line goes on with the values of the line it takes back, each with
// that line's help, shortened words and all, and ends where that line ends.
TEST_F(HelpTest, ANoLineOffersTheValuesOfTheLineItTakesBack) {
  On("R2", "(config-if)#");
  EXPECT_EQ(Help("no ip address "), Lines({Pad40("<A.B.C.D>", "IP address"), Pad40("carriage return", "")}));
  // "add" is a shortened "address", yet after the address the next value is still the mask.
  EXPECT_EQ(Help("no ip add 10.2.2.1 "), Lines({Pad40("<A.B.C.D>", "IP subnet mask")}));
  // A lone carriage return is listed bare in angle brackets. Beside other choices it is padded
  // like any keyword.
  EXPECT_EQ(Help("no ip address 10.2.2.1 255.255.255.0 "), Lines({"<carriage return>"}));
  On("2950", "(config-if)#");
  EXPECT_EQ(Help("no sw acc vlan "), Lines({Pad40("<VLAN_NUM>", "VLAN ID of the VLAN when this port is in access mode"),
                                            Pad40("carriage return", "")}));
  On("2950", "(config)#");
  EXPECT_EQ(Help("no ip default-gateway "),
            Lines({Pad40("<A.B.C.D>", "IP address of default gateway"), Pad40("carriage return", "")}));
}

TEST_F(HelpTest, CompletionsOfAPartlyTypedWord) {
  EXPECT_EQ(Help("sh"), Lines({Pad40("show", "Show running system information")}));
  EXPECT_EQ(s.interp.HelpWordIndex, 0);
  // A partly typed word has no trailing blank, and its completions are listed in the order
  // expected here.
  EXPECT_FALSE(s.interp.HelpTrailingBlank);
  EXPECT_EQ(Help("c"), Lines({Pad40("clock", "Manage the system clock"), Pad40("configure", "Enter configuration mode"),
                              Pad40("copy", "Copy from one file to another")}));
  EXPECT_EQ(Help("show ip ro"), Lines({Pad40("route", "IP routing table")}));
}

TEST_F(HelpTest, ACompleteCommandOffersCarriageReturn) {
  On("R1", ">");
  EXPECT_EQ(Help("enable "), Lines({"<carriage return>"}));
  // Even with the typed blank, a complete command reports no trailing blank.
  EXPECT_FALSE(s.interp.HelpTrailingBlank);
  On("R1", "(config-router)#");
  EXPECT_EQ(Help("network 10.0.0.0 "),
            Lines({Pad40("<A.B.C.D>", "OSPF wild card bits"), Pad40("carriage return", "")}));
}

TEST_F(HelpTest, NothingMatchesAnEmptyList) {
  EXPECT_EQ(Help("xyz "), Lines({""}));
  // With two blanks the empty second word matches every child, and the list still comes out empty.
  EXPECT_EQ(Help("show  "), Lines({""}));  // two blanks: an empty word matches every child
  // 999 is no valid octet, so the address placeholder is not offered.
  EXPECT_EQ(Help("ping 10.1.1.999"), Lines({""}));
}

TEST_F(HelpTest, PlaceholdersAreListedWhenTheirRuleAcceptsTheWord) {
  EXPECT_EQ(Help("ping 10.1.1.1"), Lines({Pad40("<A.B.C.D>", "Ping destination address")}));
  On("R1", "(config)#");
  EXPECT_EQ(Help("ip route 10.0.0.0 "), Lines({Pad40("<A.B.C.D>", "Destination prefix mask")}));
}

TEST_F(HelpTest, HelpLeavesTheConsoleStateAlone) {
  // Sets values the "interface" commands would change if they ran. After the help, each value must
  // be unchanged.
  On("R1", "(config)#");
  s.pos.CurIntName = "ethernet0";
  s.pos.LoopbackNum = 2;
  s.pos.CurSubIntNum = -1;
  s.cmd.CmdKeywords[0] = "interface";
  EXPECT_EQ(Help("interface serial 0.4 "),
            Lines({Pad40("carriage return", ""), Pad40("point-to-point", "Treat as a point-to-point link")}));
  EXPECT_EQ(Help("interface loopback 5 "), Lines({"<carriage return>"}));
  EXPECT_EQ(s.pos.CurIntName, "ethernet0");
  EXPECT_EQ(s.pos.LoopbackNum, 2);
  EXPECT_EQ(s.pos.CurSubIntNum, -1);
  EXPECT_EQ(s.cmd.CmdKeywords[0], "interface");
  EXPECT_EQ(s.cmd.CmdParamCount, 0);
}

TEST_F(HelpTest, TenCompleteWordsAndABlankListNothing) {
  On("R1", "(config)#");
  EXPECT_EQ(Help("no ip nat inside source list 1 pool P1 "),
            Lines({Pad40("carriage return", ""), Pad40("overload", "Overload an address translation")}));
  EXPECT_EQ(Help("no ip nat inside source list 1 pool P1 overload "), Lines({""}));
  EXPECT_EQ(Help("no ip nat inside source list 1 pool P1 overload x"), Lines({""}));
  // The words are counted from 0: "no" is 0, "overload" is 9, and the typed "x" is 10.
  EXPECT_EQ(s.interp.HelpWordIndex, 10);
}

TEST_F(HelpTest, SupportedCommandsFollowThePrompt) {
  On("R1", ">");
  auto r = interpreter::ShowSupportedCommands(s);
  std::string expected = "list of supported Commands in this mode:";
  auto line = [](const std::string& k, const std::string& h) {
    // Each line is the keyword followed by 2 × (20 − length) blanks. For example, "enable" (6)
    // gets 28 blanks and "disconnect" (10) gets 20.
    return "\r\n" + k + std::string(2 * (20 - k.size()), ' ') + h;
  };
  expected += line("disconnect", "Disconnect an existing network connection");
  expected += line("enable", "Turn on privileged commands");
  expected += line("ping", "Send echo messages");
  expected += line("resume", "Resume an active network connection");
  expected += line("show", "Show running system information");
  expected += line("telnet", "Open a telnet connection");
  expected += line("traceroute", "Trace route to destination");
  expected += "\r\nR1>";
  EXPECT_EQ(r.text, expected);
  EXPECT_TRUE(s.term.RepromptPending);
  EXPECT_FALSE(s.term.MorePaging);
  EXPECT_EQ(s.term.PagedOutput, "");
}

TEST_F(HelpTest, SupportedCommandsOfAnotherModeOrKindAndDisabledOnesAreNotListed) {
  // No mode is set here, so the fixture's starting mode is the one expected to list "configure"
  // but not ">" commands.
  auto r = interpreter::ShowSupportedCommands(s);
  EXPECT_NE(r.text.find("\r\nconfigure "), std::string::npos);
  EXPECT_EQ(r.text.find("\r\nenable "), std::string::npos);  // a command of ">"
  EXPECT_EQ(r.text.find("\r\nsetup"), std::string::npos);    // known, not simulated
  EXPECT_EQ(r.text.find("\r\nvlan "), std::string::npos);    // a switch command
}

TEST_F(HelpTest, SupportedCommandsPageAfterTwentyLines) {
  // The shipped modes are shorter than a page; pad one.
  auto add = [&](int k) {
    db.Exec(
        "INSERT INTO tblsublabcmds (ref, commandprompt, command, newprompt, enabled, helptext) "
        "VALUES (1, '(config-router)#', ?, '(config-router)#', 1, 'filler')",
        {"zz" + std::to_string(10 + k)});
  };
  On("R1", "(config-router)#");
  // Counts only enabled lines that are not taken whole, as the list itself does.
  int shipped = static_cast<int>(db.Scalar("SELECT count(*) FROM tblsublabcmds WHERE ref = 1 AND "
                                           "commandprompt = '(config-router)#' AND enabled = 1 AND whole = 0")
                                     ->Int());
  // Adds 19 − shipped lines, so the heading and the commands fill exactly 20 lines.
  for (int k = shipped; k < 19; ++k) add(k);
  interpreter::ShowSupportedCommands(s);
  EXPECT_FALSE(s.term.MorePaging);  // heading and 19 commands: one page

  // A twentieth command makes 21 lines, and MoreLines holds them all.
  add(19);
  auto r = interpreter::ShowSupportedCommands(s);
  EXPECT_TRUE(s.term.MorePaging);
  EXPECT_EQ(s.term.MoreLines.size(), 21u);
  auto lines = common::Split(r.text, '\n');
  // Split on '\n', the output is the heading plus 19 commands (20 lines), then "--MORE--", then
  // the prompt.
  ASSERT_EQ(lines.size(), 22u);  // heading and 19 commands, --MORE--, prompt
  EXPECT_EQ(lines[0], "list of supported Commands in this mode:\r");
  EXPECT_EQ(lines[20], "--MORE--\r");
  EXPECT_EQ(lines[21], "R1(config-router)#");
}

}  // namespace
}  // namespace interpretertest
