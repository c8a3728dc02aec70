// A correct line typed again where it already holds is taken in silence, as
// a router takes it: the address and mask an interface holds (a router's
// main interface, loopback and sub-interface, a 2950's Vlan1, a PC) and the
// list a direction of an interface holds. The network then answers every
// show as with the line typed once; a different value stays refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConsoleOutput.h"

namespace {

class TypedAgainTest : public testsupport::ConsoleWithOutput {
 protected:
  // The default network: R1's Ethernet0 on the 2950 with PC1.
  void Network() {
    MoveTo("R1");
    Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0",
           "no shutdown", "end"});
    MoveTo("PC1");
    Lines({"ip address 192.168.1.10 255.255.255.0", "ip default-gateway 192.168.1.1"});
  }
  // What a learner reads of the network: each device's shows, and a ping
  // across R1's LAN.
  std::string Read() {
    std::string out;
    for (const char* device : {"R1", "2950"}) {
      MoveTo(device);
      Type("end");
      Type("enable");
      for (const char* show : {"show running-config", "show ip interface brief", "show ip interface"})
        out += std::string(device) + " " + show + ":\n" + AllPages(show) + "\n";
    }
    MoveTo("PC1");
    out += "PC1:\n" + Show("show ip interface brief") + "\n" + Show("ping 192.168.1.1") + "\n";
    return out;
  }
};

TEST_F(TypedAgainTest, ALineTypedAgainWhereItHoldsAnswersNothingAndChangesNothing) {
  struct Case {
    const char* device;
    std::vector<std::string> lines;  // the last one is typed again
    const char* again;               // as typed the second time
  };
  const std::vector<Case> cases = {
      {"R1", {"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0"}, nullptr},
      {"R1",
       {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.252"},
       "ip add 10.1.1.1 255.255.255.252"},
      {"R1", {"enable", "configure terminal", "interface loopback 0", "ip address 1.1.1.1 255.255.255.255"}, nullptr},
      {"R1",
       {"enable", "configure terminal", "interface serial 1", "encapsulation frame-relay",
        "interface serial 1.1 point-to-point", "frame-relay interface-dlci 102", "ip address 10.2.2.1 255.255.255.252"},
       nullptr},
      {"2950", {"enable", "configure terminal", "interface vlan 1", "ip address 192.168.1.2 255.255.255.0"}, nullptr},
      {"PC1", {"ip address 192.168.1.10 255.255.255.0"}, nullptr},
      {"R1",
       {"enable", "configure terminal", "access-list 1 permit any", "interface serial 0", "ip access-group 1 in"},
       "ip access-g 1 in"},
      {"R1",
       {"enable", "configure terminal", "access-list 7 deny 10.9.9.0 0.0.0.255", "access-list 7 permit any",
        "interface ethernet 0", "ip access-group 7 out"},
       "IP ACCESS-GROUP 7 OUT"},
  };
  for (const Case& c : cases) {
    const std::string again = c.again ? c.again : c.lines.back();
    SCOPED_TRACE(std::string(c.device) + ": " + again);
    SetUp();
    Network();
    MoveTo(c.device);
    for (std::size_t i = 0; i + 1 < c.lines.size(); ++i) Type(c.lines[i]);
    EXPECT_EQ(Show(c.lines.back()), "") << "taken the first time";
    const std::string once = Read();

    SetUp();
    Network();
    MoveTo(c.device);
    for (const auto& line : c.lines) Type(line);
    const std::string prompt = testsupport::LastPrompt(con);
    EXPECT_EQ(Show(again), "");
    EXPECT_EQ(testsupport::LastPrompt(con), prompt) << "the console stays where it was";
    EXPECT_EQ(Read(), once);
  }
}

// Another list for the direction, and an address another interface holds,
// are refused as before: typed again means the same value only. A
// sub-interface's own address with another mask takes the new mask.
TEST_F(TypedAgainTest, AnotherListOrAnotherInterfacesAddressStaysRefused) {
  Network();
  MoveTo("R1");
  Lines({"enable", "configure terminal", "access-list 1 permit any", "access-list 2 permit any", "interface serial 0",
         "ip access-group 1 in"});
  EXPECT_EQ(Show("ip access-group 2 in"),
            "Another access list is applied on this interface\r\nPlease remove that list");
  Lines({"interface serial 1", "encapsulation frame-relay", "interface serial 1.1 point-to-point",
         "frame-relay interface-dlci 102"});
  EXPECT_EQ(Show("ip address 192.168.1.1 255.255.255.0"), "% 192.168.1.0 overlaps with Ethernet0") << "Ethernet0's";
  // Its own address with another mask is a new mask, as on a main interface.
  EXPECT_EQ(Show("ip address 10.2.2.1 255.255.255.252"), "");
  EXPECT_EQ(Show("ip address 10.2.2.1 255.255.255.0"), "");
  Type("end");
  EXPECT_NE(Show("show interfaces serial 1").find("255.255.255.0"), std::string::npos);
  MoveTo("PC1");
  EXPECT_EQ(Show("ip address 192.168.1.1 255.255.255.0"),
            "This address is already assigned.Please choose another Address")
      << "R1's";
}

}  // namespace
