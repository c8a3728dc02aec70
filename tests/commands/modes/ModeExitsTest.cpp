// exit, end and logout typed at the console of the default network, through
// the real interpreter: where each goes from every mode, what it prints, the
// interface and routing context it drops, that leaving writes nothing, the
// start line after a logout, and that only the whole word is taken, that
// "?" lists none of them and that the history keeps none of them.
#include <gtest/gtest.h>

#include "commands/ExecutorTest.h"
#include "store/RouterVariables.h"
#include "support/TypedConsole.h"

namespace {

class ModeExitsTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void Open(const std::string& device = "R1") {
    con.Open();
    Lines({""});
    if (device != "R1") testsupport::MoveConsoleTo(s, con, device);
  }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void Lines(const std::vector<std::string>& lines) { testsupport::TypeLines(con, lines); }
  std::string Screen() const { return testsupport::Screen(con); }
  std::string Prompt() const { return testsupport::LastPrompt(con); }
  // Types `line` at the prompt; returns what follows it, the next prompt
  // included.
  std::string After(const std::string& line) {
    const std::string typed = Prompt() + line + "\n";
    Lines({line});
    std::string screen = Screen();
    auto at = screen.rfind(typed);
    if (at == std::string::npos) return "<no line " + typed + ">";
    return screen.substr(at + typed.size());
  }
  commandtest::Rows Read(const std::string& sql) { return commandtest::ReadRows(db, sql); }
};

struct LeaveCase {
  std::string device;
  std::vector<std::string> reach;  // the lines that reach the mode
  std::string line;
  std::string after;  // what the console prints after the line, up to the next prompt
};

TEST_F(ModeExitsTest, ExitAndEndLeaveEachModeAsTypedInFull) {
  const std::string sys = "%SYS-5-CONFIG_I: Configured from console by console\n";
  const std::vector<std::string> config = {"enable", "configure terminal"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> lines = config;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  const LeaveCase cases[] = {
      // Out of a sub-mode exit goes to global configuration, end to "#".
      {"R1", with({"router rip"}), "exit", "R1(config)#\n"},
      {"R1", with({"router rip"}), "end", "R1#\n"},
      {"R1", with({"interface ethernet 0"}), "exit", "R1(config)#\n"},
      {"R1", with({"interface ethernet 0"}), "END", "R1#\n"},
      {"R1", with({"line console 0"}), "Exit", "R1(config)#\n"},
      {"R1", with({"line console 0"}), "end", "R1#\n"},
      {"R1", with({"interface serial 0.1 point-to-point"}), "exit", "R1(config)#\n"},
      {"R1", with({"interface serial 0.1 point-to-point"}), "end", "R1#\n"},
      {"2950", with({"interface FastEthernet 0/2"}), "exit", "2950(config)#\n"},
      {"2950", with({"interface FastEthernet 0/2"}), "end", "2950#\n"},
      {"R1", config, "exit", sys + "R1#\n"},
      {"R1", config, "End", "R1#\n"},
      {"2950", {"enable", "vlan database"}, "EXIT", "APPLY completed.\nExiting...\n2950#\n"},
      {"2950", {"enable", "vlan database"}, "end", "2950#\n"},
      {"R1", {"enable"}, "exit", "R1>\n"},
      {"R1", {"enable"}, "end", "R1#\n"},
      {"2950", {"enable"}, "exit", "2950>\n"},
      // Where they lead nowhere the interpreter answers as for any line.
      {"R1", {}, "end", "Command Not Found\nR1>\n"},
      {"PC1", {}, "exit", "Command Not Found\nPC1:\n"},
      {"PC1", {}, "end", "Command Not Found\nPC1:\n"},
      {"PC1", {}, "logout", "Command Not Found\nPC1:\n"},
      {"R1", config, "logout", "Command Not Found\nR1(config)#\n"},
      // A line a sub-mode does not know is tried in global configuration;
      // logout is no line there either, and the sub-mode stays.
      {"R1", with({"interface ethernet 0"}), "logout", "Command Not Found\nR1(config-if)#\n"},
      // Only the whole word: an abbreviation is whatever else the tree
      // makes of it, never a way out.
      {"R1", config, "ex", "Command Not Found\nR1(config)#\n"},
      {"R1", config, "exi", "Command Not Found\nR1(config)#\n"},
      {"R1", with({"interface ethernet 0"}), "ex", "Command Not Found\nR1(config-if)#\n"},
      {"R1", with({"interface ethernet 0"}), "e", "incomplete command\nR1(config-if)#\n"},
      {"R1", {"enable"}, "exi", "Command Not Found\nR1#\n"},
      {"R1", {"enable"}, "logo", "Command Not Found\nR1#\n"},
      {"R1", {"enable"}, "e", "incomplete command\nR1#\n"},
      {"R1", {}, "en", "R1#\n"},  // enable
      {"R1", config, "en", "incomplete command\nR1(config)#\n"},
      {"2950", {"enable", "vlan database"}, "ex", "Command Not Found\n2950(vlan)#\n"},
      // Nor with words after it.
      {"R1", config, "exit now", "Command Not Found\nR1(config)#\n"},
      {"R1", {"enable"}, "end all", "Command Not Found\nR1#\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device + " " + (c.reach.empty() ? "" : c.reach.back()) + " / " + c.line);
    Open(c.device);
    Lines(c.reach);
    EXPECT_EQ(After(c.line), c.after);
  }
}

// Leaving a sub-mode forgets the interface; end forgets the routing process
// as well, exit keeps it.
TEST_F(ModeExitsTest, ExitAndEndDropTheContext) {
  for (std::string leave : {"exit", "end"}) {
    SCOPED_TRACE(leave);
    Open();
    Lines({"enable", "configure terminal", "router rip", "interface serial 0"});
    ASSERT_EQ(s.pos.CurIntName, "serial0");
    Lines({leave});
    EXPECT_EQ(s.pos.CurIntContext, "nill");
    EXPECT_EQ(s.pos.CurIntName, "");
    EXPECT_EQ(s.pos.CurSwitchPort, "");
    EXPECT_EQ(s.pos.CurRouterProtocol, leave == "end" ? std::nullopt : std::optional(store::Protocol::Rip));
  }
}

// The interface's line follows from its settings, not from the way the
// console left it: exit, end, a global line typed there, another interface
// and Ctrl+Z leave the same tables behind.
TEST_F(ModeExitsTest, EveryWayOutOfAnInterfaceLeavesTheSameTables) {
  auto tables = [&] {
    commandtest::Rows all;
    for (const char* t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def", "int_det", "frame_map_def"}) {
      auto rows = Read(std::string("SELECT * FROM ") + t + " ORDER BY rowid");
      all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
  };
  std::optional<commandtest::Rows> first;
  for (std::string leave : {"exit", "end", "hostname R1", "interface serial 1", "{CTRL+Z}"}) {
    SCOPED_TRACE(leave);
    Open();
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.252",
           "encapsulation frame-relay", "frame-relay map ip 10.1.1.2 102 broadcast", "no shutdown", leave});
    if (!first) first = tables();
    EXPECT_EQ(tables(), *first);
  }
}

TEST_F(ModeExitsTest, ExitAtUserModeAndLogoutPutTheStartLineBack) {
  const std::vector<std::string> cases[] = {{"exit"}, {"logout"}, {"enable", "logout"}, {"enable", "exit", "exit"}};
  for (const auto& lines : cases) {
    SCOPED_TRACE(lines.back() + " after " + std::to_string(lines.size() - 1) + " lines");
    Open();
    Lines(lines);
    EXPECT_EQ(Screen(), "Press \"Return\" to start\n");
    EXPECT_TRUE(s.term.AwaitingReturn);
    EXPECT_EQ(Prompt(), "Press \"Return\" to start");
    EXPECT_EQ(s.pos.Mode, store::ConsoleMode::User);
    Lines({""});
    EXPECT_TRUE(Screen().ends_with("start\n\nR1>\n"));
  }
  // The console-line password is asked again.
  Open();
  Lines({"enable", "configure terminal", "line console 0", "password abc", "login", "end", "logout", ""});
  EXPECT_EQ(Screen(), "Press \"Return\" to start\n\npassword:\n");
}

TEST_F(ModeExitsTest, TheHistoryKeepsNoWayOutOfAMode) {
  Open();
  Lines({"enable", "configure terminal", "interface ethernet 0", "exit", "ex", "END", "exit", "enable", "logout"});
  EXPECT_EQ(s.term.CmdHistory,
            (std::vector<std::string>{"enable", "configure terminal", "interface ethernet 0", "ex", "enable"}));
  Open();
  Lines({"enable", "configure terminal", "end"});
  EXPECT_EQ(After("show history"), "enable\nconfigure terminal\nshow history\nR1#\n");
}

// "?" lists the commands of the mode; none of the ways out is among them,
// nor among the words a partly typed one may become.
TEST_F(ModeExitsTest, HelpListsNoWayOutOfAMode) {
  const struct {
    std::string device;
    std::vector<std::string> reach;
  } modes[] = {{"R1", {}},
               {"R1", {"enable"}},
               {"R1", {"enable", "configure terminal"}},
               {"R1", {"enable", "configure terminal", "interface serial 0"}},
               {"2950", {"enable", "vlan database"}}};
  for (const auto& m : modes) {
    for (std::string help : {"?", "e?", "ex?", "lo?"}) {
      SCOPED_TRACE(m.device + " " + (m.reach.empty() ? "" : m.reach.back()) + " " + help);
      Open(m.device);
      Lines(m.reach);
      const std::string before = Screen();
      for (char ch : help) con.Type(console::Key::Char(std::string(1, ch)));
      const std::string shown = Screen().substr(before.size());
      for (const char* word : {"exit", "end", "logout", "Exit from", "Exit to"})
        EXPECT_EQ(shown.find(std::string("  ") + word), std::string::npos) << word << " in\n" << shown;
    }
  }
}

}  // namespace
