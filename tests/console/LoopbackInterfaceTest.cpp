// A router keeps one loopback interface: a second number is refused and the
// console stays in global configuration, however the line is typed.
#include <gtest/gtest.h>

#include "support/TypedConsole.h"

namespace {

class LoopbackInterfaceTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void SetUp() override {
    con.Open();
    testsupport::TypeLines(con, {"", "enable", "configure terminal", "interface loopback 0", "exit"});
  }
  void Line(const std::string& line) { testsupport::TypeLines(con, std::vector<std::string>{line}); }
};

TEST_F(LoopbackInterfaceTest, ASecondLoopbackIsRefused) {
  struct Case {
    std::string before, line;
  } cases[] = {
      {"", "interface loopback 1"},
      {"", "int lo1"},
      {"", "INTERFACE LOOPBACK 7"},
      // From an interface the line runs in global configuration.
      {"interface serial 0", "interface loopback 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " / " + c.line);
    if (!c.before.empty()) Line(c.before);
    Line(c.line);
    EXPECT_TRUE(
        testsupport::Screen(con).ends_with(c.line + "\nOnly one Loopback Interface is supported\nR1(config)#\n"))
        << testsupport::Screen(con);
    EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
  }
  // The loopback it has is entered as any interface.
  Line("interface loopback 0");
  EXPECT_EQ(testsupport::LastPrompt(con), "R1(config-if)#");
}

}  // namespace
