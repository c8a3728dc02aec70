// Global configuration lines typed in a configuration sub-mode run in
// global configuration and leave the console there, as on a router; lines
// neither takes keep the sub-mode and what it was configuring.
#include <gtest/gtest.h>

#include "store/RouterVariables.h"
#include "support/TypedConsole.h"

namespace {

class GlobalConfigLinesTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void SetUp() override {
    con.Open();
    Lines({""});
  }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void Line(const std::string& line) { testsupport::TypeLines(con, std::vector<std::string>{line}); }
  void At(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }
  std::string Screen() const { return testsupport::Screen(con); }
  std::string Prompt() const { return testsupport::LastPrompt(con); }
  std::string Var(const std::string& name) {
    return store::RouterVariables(db, s.tables).Get(name, s.pos.CurDeviceColumn).value_or("");
  }
};

TEST_F(GlobalConfigLinesTest, AGlobalLineInASubModeRunsInGlobalConfiguration) {
  struct Case {
    std::string device, enter, subMode, line, variable, value;
  } cases[] = {
      {"R1", "interface serial 0", "(config-if)#", "hostname Edge", "hostname", "Edge"},
      {"R1", "line vty 0 4", "(config-line)#", "enable secret s3cret", "secret_password", "s3cret"},
      {"R1", "router rip", "(config-router)#", "host Edge", "hostname", "Edge"},
      {"R1", "interface serial 0.1 point-to-point", "(config-subif)#", "enable password pw", "enable_password", "pw"},
      {"2950", "interface FastEthernet 0/1", "(config-if)#", "hostname Access", "hostname", "Access"},
      {"2950", "line console 0", "(config-line)#", "enable secret s3cret", "secret_password", "s3cret"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device + " " + c.subMode + " " + c.line);
    // Each on the default network as it opens: a password an earlier case
    // set would be asked by "enable".
    SetUp();
    At(c.device);
    Lines({"enable", "configure terminal"});
    Line(c.enter);
    ASSERT_EQ(store::PromptOf(s.pos.Mode), c.subMode);
    Line(c.line);
    EXPECT_EQ(Var(c.variable), c.value);
    EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
    EXPECT_EQ(Prompt(), s.pos.CurHostName + "(config)#");
    EXPECT_EQ(s.pos.CurIntName, "");
    EXPECT_EQ(Screen().find("Command Not Found"), std::string::npos) << Screen();
    Lines({"end"});
  }
}

TEST_F(GlobalConfigLinesTest, AnAccessListTypedOnAnInterfaceIsStored) {
  Lines({"enable", "configure terminal", "interface ethernet 0", "access-list 1 permit any", "end"});
  Lines({"show access-lists"});
  EXPECT_NE(Screen().find("Standard IP access list 1"), std::string::npos) << Screen();
}

// What neither mode takes leaves the console where it was, still on the
// interface it was configuring.
TEST_F(GlobalConfigLinesTest, ALineNeitherModeTakesKeepsTheSubMode) {
  Lines({"enable", "configure terminal", "interface serial 0", "xyz", "hostname"});
  EXPECT_EQ(Prompt(), "R1(config-if)#");
  EXPECT_EQ(s.pos.CurIntName, "serial0");
  Lines({"ip address 10.1.1.1 255.255.255.0"});
  EXPECT_EQ(Prompt(), "R1(config-if)#");
  EXPECT_EQ(Var("hostname"), "R1");
  Lines({"end", "show ip interface brief"});
  EXPECT_NE(Screen().find("10.1.1.1"), std::string::npos);
}

// "?" in a sub-mode lists the sub-mode's own commands only.
TEST_F(GlobalConfigLinesTest, HelpInASubModeIsTheSubModes) {
  Lines({"enable", "configure terminal", "interface serial 0"});
  for (char c : std::string("ho?")) con.Type(console::Key::Char(std::string(1, c)));
  EXPECT_EQ(Screen().find("hostname"), std::string::npos) << Screen();
}

}  // namespace
