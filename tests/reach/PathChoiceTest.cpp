// Which way an echo takes when there is more than one, typed as a learner
// types it: OSPF by summed interface cost (a `bandwidth` line changes it),
// RIP by hops, every router by the longest matching prefix, and the last
// router only onto the target's own VLAN. Each way is pinned by a traceroute
// and by an access list that drops what takes it, so a ping that must get
// through stands beside one that must not.
#include "TypedNetwork.h"

namespace {

using reachtest::Hops;

class PathChoiceTest : public reachtest::TypedNetwork {
 protected:
  // The ring: R1 S1 10.0.12.1 - R2 S0 10.0.12.2, R2 S1 10.0.23.2 - R3 S0
  // 10.0.23.3, R3 S1 10.0.13.3 - R1 S0 10.0.13.1; R2's loopback
  // 192.168.2.1/24.
  void Ring() {
    Load("router-ring");
    Configure("R1", {"interface serial 1", "ip address 10.0.12.1 255.255.255.0", "no shutdown", "interface serial 0",
                     "ip address 10.0.13.1 255.255.255.0", "no shutdown"});
    Configure("R2", {"interface serial 0", "ip address 10.0.12.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.23.2 255.255.255.0", "no shutdown", "interface loopback 0",
                     "ip address 192.168.2.1 255.255.255.0"});
    Configure("R3", {"interface serial 0", "ip address 10.0.23.3 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.13.3 255.255.255.0", "no shutdown"});
  }
  void OspfEverywhere() {
    for (const char* r : {"R1", "R2", "R3", "R4"})
      Configure(r, {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0"});
  }
  // R4 drops what comes in from R2 with a source on R1's link to R2; R2's
  // own hellos (from 10.0.24.2) pass, so the routing stays as it was.
  void R4DropsR1sEchoesByR2() {
    Configure("R4", {"access-list 5 deny 10.0.12.0 0.0.0.255", "access-list 5 permit any", "interface serial 0",
                     "ip access-group 5 in"});
  }
};

// Both ways from R1 to R4 are two routers long; by R3 costs 64 + 10, by R2
// 64 + 64. A bandwidth of 64 kbit/s on R1's link to R3 makes that link cost
// 1562, and the echo goes by R2, where a list on R4 drops it.
TEST_F(PathChoiceTest, OspfTakesTheCheapestWayAndBandwidthChangesIt) {
  Square();
  OspfEverywhere();
  EXPECT_EQ(Traced("R1", "4.4.4.4"), (Hops{"10.0.13.1", "10.0.13.3", "10.0.34.3", "10.0.34.4", "4.4.4.4"}));
  EXPECT_NE(Answer("R1", "show ip route").find("O       4.4.4.4 [110/75] via 10.0.13.3"), std::string::npos);
  Configure("R1", {"interface serial 1", "bandwidth 64"});
  EXPECT_EQ(Traced("R1", "4.4.4.4"), (Hops{"10.0.12.1", "10.0.12.2", "10.0.24.2", "10.0.24.4", "4.4.4.4"}));
  EXPECT_NE(Answer("R1", "show ip route").find("O       4.4.4.4 [110/129] via 10.0.12.2"), std::string::npos);

  R4DropsR1sEchoesByR2();
  EXPECT_NE(Answer("R1", "show ip route").find("O       4.4.4.4 [110/129] via 10.0.12.2"), std::string::npos);
  EXPECT_FALSE(Reaches("R1", "4.4.4.4")) << "the way by R2 meets R4's list";
  Configure("R1", {"interface serial 1", "no bandwidth"});
  EXPECT_TRUE(Reaches("R1", "4.4.4.4")) << "R4's list is off the way by R3";
}

// EIGRP's topology table names the way the echo takes. In the ring R2's
// network is one serial link from R1, or two by R3; with 64 kbit/s typed at
// both ends of the R1-R2 link the composite by R3 is the lower one, and the
// successor and the traceroute both go round by R3. Each way carries the
// composite through it and the neighbour's own; R2's own (its loopback's)
// is below R1's, so the slow link stays in the table as a feasible
// successor.
TEST_F(PathChoiceTest, EigrpTopologyNamesTheWayTracerouteTakes) {
  Ring();
  for (const char* r : {"R1", "R2", "R3"}) Configure(r, {"router eigrp 1", "network 10.0.0.0", "network 192.168.2.0"});
  EXPECT_EQ(Traced("R1", "192.168.2.1"), (Hops{"10.0.12.1", "10.0.12.2", "192.168.2.1"}));
  EXPECT_NE(Answer("R1", "show ip eigrp topology")
                .find("P 192.168.2.0/24, 1 successors, FD is 2297856\n        via 10.0.12.2 (2297856/128256), Serial1"),
            std::string::npos);

  Configure("R1", {"interface serial 1", "bandwidth 64"});
  Configure("R2", {"interface serial 0", "bandwidth 64"});
  EXPECT_EQ(Traced("R1", "192.168.2.1"), (Hops{"10.0.13.1", "10.0.13.3", "10.0.23.3", "10.0.23.2", "192.168.2.1"}));
  const std::string topology = Answer("R1", "show ip eigrp topology");
  EXPECT_NE(topology.find("P 192.168.2.0/24, 1 successors, FD is 2809856\n"
                          "        via 10.0.13.3 (2809856/2297856), Serial0\n"
                          "        via 10.0.12.2 (40640000/128256), Serial1"),
            std::string::npos)
      << topology;
}

// RIP counts routers, not bandwidth: R4's Ethernet network is one router
// away by R3 and two by R2, so RIP goes by R3 whatever bandwidth is typed,
// where OSPF with R1's slow link goes by R2.
TEST_F(PathChoiceTest, RipTakesTheFewestHops) {
  Square();
  Configure("R1", {"interface serial 1", "bandwidth 64"});
  for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, {"router rip", "network 10.0.0.0"});
  EXPECT_EQ(Traced("R1", "10.0.34.4"), (Hops{"10.0.13.1", "10.0.13.3", "10.0.34.3", "10.0.34.4"}));
  Configure("R3", {"access-list 7 deny any", "interface serial 0", "ip access-group 7 in"});
  EXPECT_FALSE(Reaches("R1", "10.0.34.4")) << "R3's list is on RIP's way";

  for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, {"no router rip"});
  OspfEverywhere();
  EXPECT_EQ(Traced("R1", "10.0.34.4"), (Hops{"10.0.12.1", "10.0.12.2", "10.0.24.2", "10.0.24.4", "10.0.34.4"}));
  EXPECT_TRUE(Reaches("R1", "10.0.34.4")) << "OSPF's way keeps off R3";
}

// R2's loopback holds 4.4.4.0/24 and R4's 4.4.4.4/32: every router forwards
// by the longest prefix, so 4.4.4.4 goes to R4 and the rest of the /24 to R2.
TEST_F(PathChoiceTest, TheLongestPrefixWins) {
  Square();
  Configure("R2", {"interface loopback 0", "ip address 4.4.4.1 255.255.255.0"});
  OspfEverywhere();
  EXPECT_EQ(Traced("R1", "4.4.4.4").at(1), "10.0.13.3");
  EXPECT_EQ(Traced("R1", "4.4.4.1").at(1), "10.0.12.2");
  EXPECT_TRUE(Reaches("R1", "4.4.4.4"));
  EXPECT_FALSE(Reaches("R1", "4.4.4.9")) << "R2 takes it and nobody holds it";
  // Without R4's /32 the address falls to R2's /24, where nobody holds it.
  Configure("R4", {"interface loopback 0", "no ip address"});
  EXPECT_FALSE(Reaches("R1", "4.4.4.4"));
  EXPECT_TRUE(Reaches("R1", "4.4.4.1"));
}

// R1 and R2 share 172.16.0.0/24 across two VLANs of the switch; PC1 sits in
// R1's VLAN 10. R2 holds a connected route to the PC's subnet, but its
// frames stay in VLAN 1: only R1 delivers to the PC.
TEST_F(PathChoiceTest, TheLastRouterDeliversOnlyOntoTheTargetsVlan) {
  Load("routers-on-one-switch");
  Configure("R1", {"interface ethernet 0", "ip address 172.16.0.1 255.255.255.0", "no shutdown"});
  Configure("R2", {"interface ethernet 0", "ip address 172.16.0.2 255.255.255.0", "no shutdown"});
  At("PC1");
  Lines({"ip address 172.16.0.100 255.255.255.0", "ip default-gateway 172.16.0.1"});
  EXPECT_TRUE(Reaches("R2", "172.16.0.100")) << "one VLAN for all";
  Configure("SW1", {"vlan 10", "interface FastEthernet 0/1", "switchport access vlan 10", "exit",
                    "interface FastEthernet 0/3", "switchport access vlan 10", "exit"});
  EXPECT_TRUE(Reaches("R1", "172.16.0.100"));
  EXPECT_FALSE(Reaches("R2", "172.16.0.100"));
  EXPECT_FALSE(Reaches("R2", "172.16.0.1")) << "nor R1 across the VLANs";
}

}  // namespace
