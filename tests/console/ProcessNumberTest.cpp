// A router runs its OSPF and EIGRP processes under number 1 only: a line
// with another number, or a word that is none, is refused with the reason,
// from global configuration as from a sub-mode, and changes no mode.
#include <gtest/gtest.h>

#include "support/TypedConsole.h"

namespace {

class ProcessNumberTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void SetUp() override {
    con.Open();
    testsupport::TypeLines(con, {"", "enable", "configure terminal"});
  }
  void Line(const std::string& line) { testsupport::TypeLines(con, std::vector<std::string>{line}); }
};

TEST_F(ProcessNumberTest, OnlyProcessOneIsTaken) {
  const std::string eigrp = "only autonomus no 1 is supported", ospf = "only process no 1 is supported";
  struct Case {
    std::string before, line, answer, prompt;
  } cases[] = {
      {"", "router eigrp 5", eigrp, "R1(config)#"},
      {"", "ROUTER EIGRP x", eigrp, "R1(config)#"},
      {"", "router eigrp 1 2", eigrp, "R1(config)#"},
      {"", "ro os 2", ospf, "R1(config)#"},
      {"", "router ospf 0", ospf, "R1(config)#"},
      {"interface serial 0", "router ospf 7", ospf, "R1(config-if)#"},
      {"router rip", "router eigrp 9", eigrp, "R1(config-router)#"},
      // Refused elsewhere on the line, a line is not found as any other.
      {"", "router rap", "Command Not Found", "R1(config)#"},
      {"", "no router eigrp 5", "Command Not Found", "R1(config)#"},
      {"", "router eigrp", "incomplete command", "R1(config)#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " / " + c.line);
    if (!c.before.empty()) Line(c.before);
    Line(c.line);
    EXPECT_TRUE(testsupport::Screen(con).ends_with(c.line + "\n" + c.answer + "\n" + c.prompt + "\n"))
        << testsupport::Screen(con);
    if (!c.before.empty()) Line("exit");
  }
  // Number 1 is the process itself.
  Line("router eigrp 1");
  EXPECT_EQ(testsupport::LastPrompt(con), "R1(config-router)#");
}

}  // namespace
