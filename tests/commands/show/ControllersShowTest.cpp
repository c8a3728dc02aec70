// show controllers serial names the controller of the interface typed, by
// that interface's number: a 2501's Serial0 and Serial1, a 2610's and a
// 2503's in their own numbering. Typed at the console, in full and shortened.
#include <gtest/gtest.h>

#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"

namespace {

class ControllersShowTest : public testsupport::ConsoleWithOutput {};

TEST_F(ControllersShowTest, EachSerialShowsItsOwnController) {
  const struct {
    const char* network;  // "" the default network, else a network of labs/
    const char* router;
    const char* line;
    const char* controller;  // the first line
    const char* interface;   // the interface line
  } cases[] = {
      {"", "R1", "show controllers serial 0", "Serial controller 0", "Interface: Serial0"},
      {"", "R1", "show controllers serial 1", "Serial controller 1", "Interface: Serial1"},
      {"", "R1", "sh contr s1", "Serial controller 1", "Interface: Serial1"},
      {"", "R1", "sh controllers serial1", "Serial controller 1", "Interface: Serial1"},
      {"ospf-lan", "R2", "show controllers serial 0/0", "Serial controller 0/0", "Interface: Serial0/0"},
      {"ospf-lan", "R2", "sh contr s0/0", "Serial controller 0/0", "Interface: Serial0/0"},
      {"ospf-lan", "R3", "show controllers serial 0", "Serial controller 0", "Interface: Serial0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.router) + ": " + c.line);
    SetUp();
    if (*c.network) {
      configfiles::LoadLabFile(s, std::string(SHOW_TEST_LAB_DIR) + "/" + c.network + ".exp");
      Type("");
    }
    MoveTo(c.router);
    Type("enable");
    const std::string shown = Show(c.line);
    EXPECT_EQ(shown.substr(0, shown.find(CRLF)), c.controller) << shown;
    EXPECT_NE(shown.find(CRLF + c.interface + CRLF), std::string::npos) << shown;
  }
  // A 2610 has no Serial1, and no interface in a slot is a 2501's.
  MoveTo("R2");
  Type("enable");
  EXPECT_EQ(Show("show controllers serial 1"), "Command Not Found");
  SetUp();
  MoveTo("R1");
  Type("enable");
  EXPECT_EQ(Show("show controllers serial 0/0"), "Command Not Found");
}

}  // namespace
