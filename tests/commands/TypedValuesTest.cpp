// Values typed into configuration commands on the default network: the
// addresses a command takes, texts between # characters, and the answers
// for a command typed where it does not belong.
#include <gtest/gtest.h>

#include "support/ConsoleOutput.h"

namespace {

using TypedValuesTest = testsupport::ConsoleWithOutput;

// Octets and masks with a leading zero are rejected at parse time as "Command Not Found", before
// any address check runs.
TEST_F(TypedValuesTest, AnOctetWithALeadingZeroIsNoAddress) {
  Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "end"});
  MoveTo("R2");
  Lines({"enable", "configure terminal", "interface serial 0"});
  for (const char* line : {"ip address 10.1.1.01 255.255.255.0", "ip address 010.1.1.1 255.255.255.0",
                           "ip address 10.1.1.2 255.255.255.00"})
    EXPECT_EQ(Show(line), "Command Not Found") << line;
  // The same address without zeros is refused as R1's, so the zero spellings above failed as
  // syntax, not as duplicates.
  EXPECT_EQ(Show("ip address 10.1.1.1 255.255.255.0"),
            "This address is already assigned.Please choose another Address");
  Lines({"exit", "router rip"});
  EXPECT_EQ(Show("network 010.0.0.0"), "Command Not Found");
  Lines({"end"});
  // R2's brief must show no 10.1.1. address at all, so none of the refused spellings was stored.
  EXPECT_EQ(Joined(Show("show ip interface brief")).find("10.1.1."), std::string::npos)
      << "R2 holds no spelling of R1's address";
  MoveTo("2950");
  Lines({"enable", "configure terminal", "interface vlan 1"});
  EXPECT_EQ(Show("ip address 10.0.0.05 255.255.255.0"), "Command Not Found");
}

// A text between # keeps its inner blanks. Show interfaces prints it indented by two spaces, and
// the saved banner appears on its own line after "banner motd".
TEST_F(TypedValuesTest, TextsBetweenHashesKeepTheirBlanks) {
  Lines({"enable", "configure terminal", "banner motd #Authorized access only#", "interface serial 0"});
  EXPECT_EQ(Show("description #link to R2#"), "");
  Lines({"interface ethernet 0", "description #lan#", "end"});
  EXPECT_NE(Show("show interfaces serial 0").find("  Description: link to R2" + CRLF), std::string::npos);
  EXPECT_NE(AllPages("show interfaces").find("  Description: lan" + CRLF), std::string::npos);
  Type("copy running-config startup-config");
  EXPECT_NE(AllPages("show startup-config").find("banner motd" + CRLF + "Authorized access only" + CRLF),
            std::string::npos);
  Lines({"configure terminal", "interface serial 1.1 point-to-point", "description #to R3 over frame#", "end"});
  // The sub-interface's description is printed within "show interfaces serial 1", the main
  // interface's output.
  EXPECT_NE(Show("show interfaces serial 1").find(CRLF + "description to R3 over frame" + CRLF), std::string::npos);
  Lines({"configure terminal", "interface serial 0"});
  // A text opened by # with no closing # is refused.
  EXPECT_EQ(Show("description #no closing hash"), "Command Not Found");
}

// frame-relay interface-dlci on a main serial asks for a sub-interface first, while on Ethernet it
// is unknown. Only EIGRP AS 1 is taken, and a refused AS leaves the prompt in global config.
TEST_F(TypedValuesTest, CommandsTypedWhereTheyDoNotBelongSaySo) {
  Lines({"enable", "configure terminal", "interface serial 0"});
  EXPECT_EQ(Show("frame-relay interface-dlci 102"), "Please create the suninterface fiirst");
  Lines({"interface ethernet 0"});
  EXPECT_EQ(Show("frame-relay interface-dlci 102"), "Command Not Found");
  Lines({"exit"});
  EXPECT_EQ(Show("router eigrp 5"), "only autonomus no 1 is supported");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
  Lines({"router eigrp 1"});
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config-router)#");
}

// What the console prints right after the typed line: a command that says
// nothing adds no empty line, before its output or before the next prompt.
TEST_F(TypedValuesTest, ACommandThatSaysNothingPrintsNoEmptyLine) {
  struct Case {
    std::vector<const char*> before;
    const char* line;
    const char* next;  // what follows the typed line and its line break
  } cases[] = {
      {{"enable", "configure terminal", "interface serial 0"}, "ip address 10.1.1.1 255.255.255.0", "R1(config-if)#"},
      {{"enable", "configure terminal", "router ospf 1"}, "area 1 virtual-link 10.1.1.2", "R1(config-router)#"},
      {{"enable"}, "show frame-relay pvc", "R1#"},
      {{"enable"}, "show cdp neighbors", "Capability Codes:"},
      {{"enable", "configure terminal"}, "banner motd #two words#", "R1(config)#"},
  };
  for (const auto& c : cases) {
    // Each case restarts the console, so only its own lines are in the text.
    SetUp();
    for (const char* line : c.before) Type(line);
    Type(c.line);
    const std::string& text = con.tctConsole().Text();
    // rfind finds the last echo of the typed line. The check at position 0 then requires the line,
    // one CRLF, and the expected next text with no blank line between them.
    const std::string printed = text.substr(text.rfind(c.line));
    EXPECT_EQ(printed.rfind(std::string(c.line) + CRLF + c.next, 0), 0u) << printed;
  }
}

}  // namespace
