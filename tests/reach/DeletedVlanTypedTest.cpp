// A VLAN deleted under its ports, on two 2950s joined by a trunk (PC1 and
// PC2 on SW1, PC3 on SW2, one subnet): the ports stay in the missing VLAN,
// inactive, and forward nothing, on one switch and across the trunk, until
// the VLAN is made again or the ports are moved to a VLAN that exists; the
// switch's shows say so, and a save and a load back change none of it.
#include "TypedNetwork.h"
#include "support/SaveAndLoad.h"

namespace {

class DeletedVlanTypedTest : public reachtest::TypedNetwork {
 protected:
  // VLAN 20 (ENG) holds the three PCs' ports; ports 12 trunk.
  void SetUp() override {
    TypedNetwork::SetUp();
    Load("two-switches");
    Configure("SW1", {"vlan 20 name ENG", "interface FastEthernet 0/1", "switchport access vlan 20",
                      "interface FastEthernet 0/2", "switchport access vlan 20", "interface FastEthernet 0/12",
                      "switchport mode trunk"});
    Configure("SW2", {"interface FastEthernet 0/1", "switchport access vlan 20", "interface FastEthernet 0/12",
                      "switchport mode trunk"});
  }
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
  // Lines typed at the switch's privileged prompt.
  void AtSwitch(const std::string& sw, std::initializer_list<std::string_view> lines) {
    At(sw);
    Lines({"enable"});
    Lines(lines);
  }
  // PC1-PC2 share SW1, PC1-PC3 and PC2-PC3 cross the trunk.
  std::string Reached() {
    std::string out;
    for (auto [from, to] : {std::pair{"PC1", "192.168.20.12"}, {"PC1", "192.168.20.13"}, {"PC3", "192.168.20.12"}})
      out += std::string(Pings(from, to) ? "1" : "0");
    return out;
  }
  std::string SwitchportVlan(const std::string& sw, const std::string& port) {
    const std::string text = Answer(sw, "show interfaces FastEthernet " + port + " switchport");
    const auto at = text.find("Access Mode VLAN: ");
    return at == std::string::npos ? text : text.substr(at, text.find('\n', at) - at);
  }
};

TEST_F(DeletedVlanTypedTest, ItsPortsForwardNothingUntilTheVlanIsMadeAgain) {
  struct Way {
    std::initializer_list<std::string_view> remove, make;
  };
  const Way ways[] = {
      {{"configure terminal", "no vlan 20", "end"}, {"configure terminal", "vlan 20 name ENG", "end"}},
      {{"vlan database", "no vlan 20", "exit"}, {"vlan database", "vlan 20", "exit"}},
      {{"conf t", "no vl 20", "end"}, {"conf t", "vl 20", "end"}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(*way.remove.begin());
    ASSERT_EQ(Reached(), "111");
    EXPECT_EQ(SwitchportVlan("SW1", "0/1"), "Access Mode VLAN: 20");

    AtSwitch("SW1", way.remove);
    EXPECT_EQ(Reached(), "000") << "on one switch and across the trunk";
    EXPECT_EQ(SwitchportVlan("SW1", "0/1"), "Access Mode VLAN: 20 (Inactive)");
    EXPECT_EQ(SwitchportVlan("SW2", "0/1"), "Access Mode VLAN: 20 (Inactive)");
    const std::string ports = Answer("SW1", "show interfaces");
    EXPECT_NE(ports.find("\nFa0/1    inactive 20 "), std::string::npos) << ports;
    EXPECT_NE(ports.find("\nFa0/2    inactive 20 "), std::string::npos) << ports;
    EXPECT_NE(ports.find("\nFa0/3    up 1 "), std::string::npos) << ports;
    const std::string brief = Answer("SW1", "show vlan brief");
    EXPECT_EQ(brief.find("ENG"), std::string::npos) << brief;
    EXPECT_EQ(brief.find("fa0/2"), std::string::npos) << brief;
    EXPECT_NE(Answer("SW1", "show interfaces trunk").find("management domain \nfa0/12  1\n"), std::string::npos)
        << "the trunk carries VLAN 1 alone";

    testsupport::SaveAndLoadBack(s, con);
    EXPECT_EQ(Reached(), "000") << "loaded back";
    EXPECT_EQ(SwitchportVlan("SW2", "0/1"), "Access Mode VLAN: 20 (Inactive)");

    AtSwitch("SW1", way.make);
    EXPECT_EQ(Reached(), "111");
    EXPECT_EQ(SwitchportVlan("SW2", "0/1"), "Access Mode VLAN: 20");
    EXPECT_NE(Answer("SW1", "show interfaces").find("\nFa0/1    up 20 "), std::string::npos);
  }
}

TEST_F(DeletedVlanTypedTest, ItsPortsForwardAgainOnceMovedToAVlanThatExists) {
  Configure("SW1", {"vlan 10 name SALES", "no vlan 20"});
  EXPECT_EQ(Reached(), "000");
  Configure("SW1", {"int fa0/1", "sw acc vl 10", "int fa0/2", "switchport access vlan 10"});
  EXPECT_EQ(Reached(), "100") << "PC1 and PC2 in VLAN 10; PC3's port still in the missing VLAN 20";
  EXPECT_EQ(SwitchportVlan("SW1", "0/1"), "Access Mode VLAN: 10");
  EXPECT_EQ(SwitchportVlan("SW2", "0/1"), "Access Mode VLAN: 20 (Inactive)");
  Configure("SW2", {"interface FastEthernet 0/1", "switchport access vlan 10"});
  EXPECT_EQ(Reached(), "111") << "the trunk carries VLAN 10";
  EXPECT_NE(Answer("SW2", "show interfaces trunk").find("management domain \nfa0/12  1,10\n"), std::string::npos);
}

}  // namespace
