// A 2950's port left in its default mode ("Administrative Mode: dynamic")
// negotiates the trunk a port set to trunk asks for: it trunks, its shows say
// so, and VLAN traffic crosses it. Two ports both in their default mode stay
// access ports; a 1912's ports never trunk. Typed as a learner types them,
// on two 2950s joined port 12 to port 12 (PC1 and PC2 on SW1, PC3 on SW2,
// one subnet).
#include "TypedNetwork.h"
#include "support/SaveAndLoad.h"

namespace {

class NegotiatedTrunkTest : public reachtest::TypedNetwork {
 protected:
  // VLAN 10 on PC1's and PC3's ports.
  void SalesOnBothSwitches() {
    Load("two-switches");
    Configure("SW1", {"vlan 10 name SALES", "interface FastEthernet 0/1", "switchport access vlan 10"});
    Configure("SW2", {"interface FastEthernet 0/1", "switchport access vlan 10"});
  }
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
  // What one line of the port's switchport show says ("Operational Mode").
  std::string Switchport(const std::string& sw, const std::string& field) {
    const std::string text = Answer(sw, "show interfaces FastEthernet 0/12 switchport");
    const auto at = text.find(field + ": ");
    return at == std::string::npos ? text
                                   : text.substr(at + field.size() + 2, text.find('\n', at) - at - field.size() - 2);
  }
  // The port 12's line of `show interfaces trunk`; empty when not listed.
  std::string TrunkLine(const std::string& sw) {
    const std::string text = Answer(sw, "show interfaces trunk");
    const auto at = text.find("\nfa0/12  ");
    return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  }
};

const std::string kOn = "fa0/12  on          802.1q           trunking      1";
const std::string kNegotiated = "fa0/12  desirable   802.1q           trunking      1";

TEST_F(NegotiatedTrunkTest, ADefaultPortFacingATrunkTrunks) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> typed;  // switch, line typed on its port 12
    const char* sw1Mode;                                     // SW1's port 12 as it works
    const char* sw2Mode;
    std::string sw1Trunk, sw2Trunk;  // their lines of show interfaces trunk
  } cases[] = {
      {"SW1 set", {{"SW1", "switchport mode trunk"}}, "trunk", "trunk", kOn, kNegotiated},
      {"SW2 set, shortened", {{"SW2", "sw mo tr"}}, "trunk", "trunk", kNegotiated, kOn},
      {"both set", {{"SW1", "switchport mode trunk"}, {"SW2", "switchport mode trunk"}}, "trunk", "trunk", kOn, kOn},
      {"neither", {}, "access", "access", "", ""},
      {"SW1 set and taken back",
       {{"SW1", "switchport mode trunk"}, {"SW1", "no switchport mode trunk"}},
       "access",
       "access",
       "",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SalesOnBothSwitches();
    for (const auto& [sw, line] : c.typed) Configure(sw, {"int fa0/12", line});
    const bool trunk = std::string(c.sw2Mode) == "trunk";
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass ? "saved and loaded back" : "typed");
      EXPECT_EQ(Switchport("SW1", "Operational Mode"), c.sw1Mode);
      EXPECT_EQ(Switchport("SW2", "Operational Mode"), c.sw2Mode);
      EXPECT_EQ(Switchport("SW2", "Administrative Mode"), "dynamic");
      EXPECT_EQ(TrunkLine("SW1"), c.sw1Trunk);
      EXPECT_EQ(TrunkLine("SW2"), c.sw2Trunk);
      EXPECT_NE(Answer("SW2", "show interfaces").find(std::string("\nFa0/12   up 1 auto auto ") + c.sw2Mode + "\n"),
                std::string::npos);
      EXPECT_NE(Answer("SW2", "show interfaces FastEthernet 0/12").find(std::string("Port mode: ") + c.sw2Mode),
                std::string::npos);
      // A trunk belongs to no VLAN's list of ports.
      EXPECT_EQ(Answer("SW2", "show vlan brief").find("fa0/11,fa0/12") != std::string::npos, !trunk);
      EXPECT_EQ(Pings("PC1", "192.168.20.13"), trunk) << "VLAN 10 crosses a trunk only";
      EXPECT_EQ(Pings("PC2", "192.168.20.13"), false) << "PC2 is in VLAN 1, PC3 in VLAN 10";
      if (pass == 0) testsupport::SaveAndLoadBack(s, con);
    }
  }
}

// The 1912 carries no VLAN but its own, whatever the ports facing it: with
// both 2950s' ports 12 set to trunk, VLAN 10 does not cross it, while VLAN 1,
// untagged on the trunks, reaches every PC.
TEST_F(NegotiatedTrunkTest, A1912PortNeverTrunks) {
  Load("switches-through-1912");
  for (const char* sw : {"SW1", "SW2"}) Configure(sw, {"interface FastEthernet 0/12", "switchport mode trunk"});
  EXPECT_TRUE(Pings("PC1", "192.168.20.13"));
  EXPECT_TRUE(Pings("PC1", "192.168.20.14"));

  Configure("SW1", {"vlan 10 name SALES", "interface FastEthernet 0/1", "switchport access vlan 10"});
  Configure("SW2", {"interface FastEthernet 0/1", "switchport access vlan 10"});
  EXPECT_FALSE(Pings("PC1", "192.168.20.13"));
  EXPECT_FALSE(Pings("PC1", "192.168.20.14"));
  EXPECT_FALSE(Pings("PC4", "192.168.20.13"));
}

}  // namespace
