// Under each routing process "?" offers what that process takes, and the
// console takes what "?" offers: RIP and EIGRP a network alone, OSPF a
// network with its wild card bits and area, and its area settings.
#include <gtest/gtest.h>

#include "support/TypedConsole.h"

namespace {

std::string Pad40(const std::string& keyword, const std::string& help) {
  return keyword + std::string(40 - keyword.size(), ' ') + help;
}

class RouterModeHelpTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void SetUp() override {
    con.Open();
    testsupport::TypeLines(con, {"", "enable", "configure terminal"});
  }
  void Line(const std::string& line) { testsupport::TypeLines(con, std::vector<std::string>{line}); }
  // What "?" lists after `typed`: the lines between the typed line and the
  // new prompt.
  std::string Help(const std::string& typed) {
    for (char c : typed) con.Type(console::Key::Char(std::string(1, c)));
    const std::size_t before = testsupport::Screen(con).size();
    con.Type(console::Key::Char("?"));
    std::string list = testsupport::Screen(con).substr(before);
    list.erase(0, list.find('\n') + 1);
    return list.substr(0, list.rfind("R1(config-router)#"));
  }
  // The console's answer to the line "?" typed again, after Return.
  std::string Answer() {
    const std::size_t before = testsupport::Screen(con).size();
    con.Type(console::Key::Of(console::KeyCode::Enter));
    const std::string out = testsupport::Screen(con).substr(before);
    return out.substr(0, out.rfind("R1(config-router)#"));
  }
};

TEST_F(RouterModeHelpTest, EachProcessIsOfferedWhatItTakes) {
  // The network alone ends where OSPF's form goes on: its end is listed as
  // the end of a line that may go on.
  const std::string cr = Pad40("carriage return", "") + "\n";
  struct Case {
    std::string process, typed, help, answer;
  } cases[] = {
      {"router rip", "network 10.0.0.0 ", cr, ""},
      {"router rip", "network 10.0.0.0 0.0.0.255 ", "\n", "Command Not Found\n"},
      {"router rip", "a", "\n", "Command Not Found\n"},
      {"router eigrp 1", "network 10.0.0.0 ", cr, ""},
      {"router eigrp 1", "network 10.0.0.0 0.0.0.255 ", "\n", "Command Not Found\n"},
      {"router eigrp 1", "ar", "\n", "Command Not Found\n"},
      {"router ospf 1", "network 10.0.0.0 ", Pad40("<A.B.C.D>", "OSPF wild card bits") + "\n", "incomplete command\n"},
      {"router ospf 1", "network 10.0.0.0 0.0.0.255 ", Pad40("area", "Set the OSPF area ID") + "\n",
       "incomplete command\n"},
      {"router ospf 1", "network 10.0.0.0 0.0.0.255 area 0 ", "<carriage return>\n", ""},
      {"router ospf 1", "area 1 ",
       Pad40("stub", "Configure OSPF area as stub") + "\n" +
           Pad40("virtual-link", "Define a virtual link and its parameters") + "\n",
       "incomplete command\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.process + " / " + c.typed);
    Line(c.process);
    EXPECT_EQ(Help(c.typed), c.help);
    EXPECT_EQ(Answer(), c.answer);
    Line("exit");
  }
}

// The mode's command list offers OSPF's area under OSPF alone.
TEST_F(RouterModeHelpTest, TheCommandListOffersAreaUnderOspfAlone) {
  for (const char* process : {"router rip", "router eigrp 1", "router ospf 1"}) {
    SCOPED_TRACE(process);
    Line(process);
    const std::size_t before = testsupport::Screen(con).size();
    con.Type(console::Key::Char("?"));
    const std::string list = testsupport::Screen(con).substr(before);
    EXPECT_NE(list.find("\nnetwork "), std::string::npos) << list;
    EXPECT_EQ(list.find("\narea ") != std::string::npos, std::string(process) == "router ospf 1") << list;
    Line("exit");
  }
}

}  // namespace
