// What a router's show ip route lists is what it forwards by, as a router
// of its release prints it: RIP and EIGRP routes with their metrics, every
// equal-cost way, OSPF's inter-area routes marked, loopbacks as host
// routes, a stub area's default route from its border router, an
// intra-area route before a cheaper inter-area one, the area of the first
// network statement that matches, and a border router cut from the backbone
// taking every area's summaries. Traceroute and ping follow the
// routes listed; each listed route stands beside one that must not be.
#include "TypedNetwork.h"

namespace {

using reachtest::Hops;

class RoutesTypedTest : public reachtest::TypedNetwork {
 protected:
  // Whether the router's table holds these lines; the table itself is the message.
  ::testing::AssertionResult Lists(const std::string& router, const std::string& lines) {
    const std::string table = Answer(router, "show ip route");
    return (table.find(lines) != std::string::npos ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
           << table;
  }
  // The default network, a chain: R1 E0 192.168.1.1/24, S0 10.1.1.1/24 -
  // R2 S0 10.1.1.2/24, S1 10.2.2.1/24, loopback 10.5.5.5/24 - R3 S0
  // 10.2.2.2/24, E0 192.168.3.1/24; R1's loopback 1.1.1.1/32.
  void Chain() {
    Configure("R1", {"interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
                     "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "interface loopback 0",
                     "ip address 1.1.1.1 255.255.255.255"});
    Configure("R2", {"interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.2.2.1 255.255.255.0", "no shutdown", "interface loopback 0",
                     "ip address 10.5.5.5 255.255.255.0"});
    Configure("R3", {"interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown", "interface ethernet 0",
                     "ip address 192.168.3.1 255.255.255.0", "no shutdown"});
  }
  // R1 borders the backbone (its LAN) and area 1, where R2 and R3 are; R1's
  // loopback is left out of OSPF.
  void ChainAreas() {
    Configure("R1", {"router ospf 1", "network 192.168.1.0 0.0.0.255 area 0", "network 10.1.1.0 0.0.0.255 area 1"});
    Configure("R2", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 1"});
    Configure("R3", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 1", "network 192.168.3.0 0.0.0.255 area 1"});
  }
};

// RIP lists both two-hop ways to R4's loopback, summarised by R4 to its
// classful network 4.0.0.0/8, and the echo takes the first; EIGRP, trusted
// more, takes over every network with its composite metric and its one
// best way.
TEST_F(RoutesTypedTest, RipAndEigrpRoutesWithTheirMetricsAndEveryEqualWay) {
  Square();
  for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, {"router rip", "network 10.0.0.0", "network 4.0.0.0"});
  EXPECT_TRUE(Lists("R1",
                    "R    4.0.0.0/8 [120/2] via 10.0.12.2, 00:00:08, Serial0\n"
                    "               [120/2] via 10.0.13.3, 00:00:08, Serial1\n"
                    "     10.0.0.0/24 is subnetted, 4 subnets\n"
                    "C       10.0.12.0 is directly connected, Serial0\n"
                    "C       10.0.13.0 is directly connected, Serial1\n"
                    "R       10.0.24.0 [120/1] via 10.0.12.2, 00:00:08, Serial0\n"
                    "R       10.0.34.0 [120/1] via 10.0.13.3, 00:00:08, Serial1\n"));
  EXPECT_EQ(Traced("R1", "4.4.4.4"), (Hops{"10.0.12.1", "10.0.12.2", "10.0.24.2", "10.0.24.4", "4.4.4.4"}));
  Configure("R4", {"no router rip"});
  EXPECT_FALSE(Lists("R1", "4.0.0.0")) << "nobody advertises it any more";
  EXPECT_FALSE(Reaches("R1", "4.4.4.4"));

  Configure("R4", {"router rip", "network 10.0.0.0", "network 4.0.0.0"});
  for (const char* r : {"R1", "R2", "R3", "R4"})
    Configure(r, {"router eigrp 1", "network 10.0.0.0", "network 4.0.0.0"});
  EXPECT_TRUE(Lists("R1",
                    "D    4.0.0.0/8 [90/2323456] via 10.0.13.3, 00:00:08, Serial1\n"
                    "     10.0.0.0/24 is subnetted, 4 subnets\n"
                    "C       10.0.12.0 is directly connected, Serial0\n"
                    "C       10.0.13.0 is directly connected, Serial1\n"
                    "D       10.0.24.0 [90/2681856] via 10.0.12.2, 00:00:08, Serial0\n"
                    "D       10.0.34.0 [90/2195456] via 10.0.13.3, 00:00:08, Serial1\n"));
  EXPECT_FALSE(Lists("R1", "\nR  ")) << "RIP's routes lose to EIGRP's";
  EXPECT_EQ(Traced("R1", "4.4.4.4"), (Hops{"10.0.13.1", "10.0.13.3", "10.0.34.3", "10.0.34.4", "4.4.4.4"}));
}

// Across areas: R3 marks R1's LAN inter-area and R2's loopback is a host
// route under a variably subnetted 10.0.0.0; a class C network at its own
// mask has no heading. Totally stubby, area 1 keeps only R1's default.
TEST_F(RoutesTypedTest, OspfAreasLoopbacksAndTheStubDefault) {
  Chain();
  ChainAreas();
  EXPECT_TRUE(Lists("R3",
                    "Gateway of last resort is not set\n \n"
                    "     10.0.0.0/8 is variably subnetted, 3 subnets, 2 masks\n"
                    "O       10.1.1.0/24 [110/128] via 10.2.2.1, 00:00:08, Serial0\n"
                    "C       10.2.2.0/24 is directly connected, Serial0\n"
                    "O       10.5.5.5/32 [110/65] via 10.2.2.1, 00:00:08, Serial0\n"
                    "O IA 192.168.1.0/24 [110/138] via 10.2.2.1, 00:00:08, Serial0\n"
                    "C    192.168.3.0/24 is directly connected, Ethernet0\n"));
  EXPECT_FALSE(Lists("R3", "192.168.3.0/24 is subnetted"));
  EXPECT_FALSE(Lists("R3", "10.5.5.0")) << "R2's loopback is a host route";
  EXPECT_FALSE(Reaches("R3", "10.5.5.9")) << "only its own address is carried";
  EXPECT_TRUE(Reaches("R3", "10.5.5.5"));
  EXPECT_FALSE(Reaches("R3", "1.1.1.1")) << "R1's loopback is out of OSPF";

  // A stub area: inter-area routes and R1's default, which reaches what R1
  // holds outside OSPF.
  Configure("R1", {"router ospf 1", "area 1 stub"});
  Configure("R2", {"router ospf 1", "area 1 stub"});
  Configure("R3", {"router ospf 1", "area 1 stub"});
  EXPECT_TRUE(Lists("R3", "Gateway of last resort is 10.2.2.1 to network 0.0.0.0\n"));
  EXPECT_TRUE(Lists("R3", "O IA 192.168.1.0/24 [110/138] via 10.2.2.1, 00:00:08, Serial0\n"));
  EXPECT_TRUE(Lists("R3", "O*IA 0.0.0.0/0 [110/129] via 10.2.2.1, 00:00:08, Serial0\n"));
  EXPECT_TRUE(Reaches("R3", "1.1.1.1"));
  EXPECT_EQ(Traced("R3", "1.1.1.1"), (Hops{"10.2.2.2", "10.2.2.1", "10.1.1.2", "10.1.1.1", "1.1.1.1"}));
  EXPECT_TRUE(Lists("R2", "O*IA 0.0.0.0/0 [110/65] via 10.1.1.1, 00:00:08, Serial0\n"));
  EXPECT_FALSE(Lists("R1", "0.0.0.0/0")) << "the border router gives the default and takes none";

  Configure("R1", {"router ospf 1", "area 1 stub no-summary"});
  EXPECT_FALSE(Lists("R3", "192.168.1.0")) << "totally stubby: no inter-area route";
  EXPECT_TRUE(Lists("R3", "O*IA 0.0.0.0/0 [110/129] via 10.2.2.1, 00:00:08, Serial0\n"));
  EXPECT_TRUE(Reaches("R3", "192.168.1.1")) << "the default takes it";
  EXPECT_TRUE(Reaches("R3", "1.1.1.1"));
}

// R4 puts its link to R2 in area 5, R2 in area 0: no adjacency there, and
// R4, on the backbone too, gives that network to the backbone as an
// inter-area route, cheaper for R1 (by R3) than R2's own, slow, intra-area
// one. R1 takes the intra-area route; once R2 no longer advertises it, the
// inter-area one.
TEST_F(RoutesTypedTest, AnIntraAreaRouteWinsOverACheaperInterAreaOne) {
  Square();
  Configure("R1", {"interface serial 0", "bandwidth 512", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
  Configure("R2", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
  Configure("R3", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
  Configure("R4", {"router ospf 1", "network 10.0.24.0 0.0.0.255 area 5", "network 10.0.34.0 0.0.0.255 area 0"});
  EXPECT_TRUE(Lists("R1", "O       10.0.24.0 [110/259] via 10.0.12.2, 00:00:08, Serial0\n"));
  EXPECT_FALSE(Lists("R1", "O IA"));
  EXPECT_EQ(Traced("R1", "10.0.24.4"), (Hops{"10.0.12.1", "10.0.12.2", "10.0.24.2", "10.0.24.4"}));

  Configure("R2", {"no router ospf 1", "router ospf 1", "network 10.0.12.0 0.0.0.255 area 0"});
  EXPECT_TRUE(Lists("R1", "O IA    10.0.24.0 [110/138] via 10.0.13.3, 00:00:08, Serial1\n"));
  EXPECT_EQ(Traced("R1", "10.0.24.4"), (Hops{"10.0.13.1", "10.0.13.3", "10.0.34.3", "10.0.34.4", "10.0.24.4"}));
}

// Of two network statements that match one interface the first in the
// router's list decides its area, whatever the second says; typed the
// other way round, the interface is in the other area.
TEST_F(RoutesTypedTest, TheFirstMatchingNetworkStatementGivesTheArea) {
  struct Case {
    std::vector<std::string_view> typed;  // on R1
    bool adjacent;                        // with R2, whose end is in area 1
  };
  const Case cases[] = {
      {{"network 10.1.1.0 0.0.0.255 area 1", "network 10.0.0.0 0.255.255.255 area 0"}, true},
      {{"netw 10.1.1.0 0.0.0.255 ar 1", "netw 10.0.0.0 0.255.255.255 ar 0"}, true},
      {{"network 10.0.0.0 0.255.255.255 area 0", "network 10.1.1.0 0.0.0.255 area 1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed.front()));
    SetUp();
    Chain();
    Configure("R2", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 1"});
    At("R1");
    Lines({"enable", "configure terminal", "router ospf 1"});
    for (std::string_view line : c.typed) Lines({line});
    Lines({"end"});
    EXPECT_EQ(Answer("R1", "show ip ospf neighbor").find("10.1.1.2") != std::string::npos, c.adjacent);
    EXPECT_EQ(Answer("R1", "show ip ospf").find("Area 1") != std::string::npos, c.adjacent);
    EXPECT_EQ(bool(Lists("R1", "O       10.5.5.5/32 [110/65] via 10.1.1.2")), c.adjacent);
  }
}

// A ring of four routers of other models: R1 (2620) and R4 (2620) border
// area 2, the link between them; the rest of the ring and every LAN are in
// the backbone, and R2's loopback in area 3. R3's end of its link to R4 is
// shut: R4 keeps its LAN in the backbone but has no neighbour there.
class BorderRouterTest : public RoutesTypedTest {
 protected:
  void Ring() {
    Load("abr-ring");
    Configure("R1", {"interface fastethernet 0/0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
                     "interface serial 0/0", "ip address 10.0.1.1 255.255.255.0", "no shutdown", "interface serial 0/1",
                     "ip address 10.0.4.2 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 192.168.1.0 0.0.0.255 area 0", "network 10.0.1.0 0.0.0.255 area 0",
                     "network 10.0.4.0 0.0.0.255 area 2"});
    Configure("R2", {"interface ethernet 0/0", "ip address 192.168.2.1 255.255.255.0", "no shutdown",
                     "interface serial 0/0", "ip address 10.0.1.2 255.255.255.0", "no shutdown", "interface serial 0/1",
                     "ip address 10.0.2.1 255.255.255.0", "no shutdown", "interface loopback 0",
                     "ip address 172.16.2.2 255.255.255.255", "router ospf 1", "network 192.168.2.0 0.0.0.255 area 0",
                     "network 10.0.0.0 0.255.255.255 area 0", "network 172.16.2.2 0.0.0.0 area 3"});
    Configure("R3", {"interface ethernet 0", "ip address 192.168.3.1 255.255.255.0", "no shutdown",
                     "interface serial 0", "ip address 10.0.2.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.3.1 255.255.255.0", "shutdown", "router ospf 1",
                     "network 0.0.0.0 255.255.255.255 area 0"});
    Configure("R4", {"interface fastethernet 0/0", "ip address 192.168.4.1 255.255.255.0", "no shutdown",
                     "interface serial 0/0", "ip address 10.0.3.2 255.255.255.0", "no shutdown", "interface serial 0/1",
                     "ip address 10.0.4.1 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 192.168.4.0 0.0.0.255 area 0", "network 10.0.3.0 0.0.0.255 area 0",
                     "network 10.0.4.0 0.0.0.255 area 2"});
  }
};

// Cut from the backbone, R4 takes what R1 summarises into area 2: the
// backbone's networks, R2's area 3 beyond it, and the way back to whoever
// pings it from there. R1, with its neighbour in the backbone, takes the
// backbone's summaries only: R4's LAN, which reaches R1 only as R4's
// summary into area 2, stays out of its table. Once R4 has a neighbour in
// the backbone it goes by the backbone alone, even to R2's area 3, which
// area 2 offers at the same cost.
TEST_F(BorderRouterTest, ACutBorderRouterTakesEveryAreasSummaries) {
  Ring();
  EXPECT_TRUE(Lists("R4", "O IA    172.16.2.2 [110/129] via 10.0.4.2, 00:00:08, Serial0/1\n"));
  EXPECT_TRUE(Lists("R4", "O IA 192.168.2.0/24 [110/138] via 10.0.4.2, 00:00:08, Serial0/1\n"));
  EXPECT_EQ(Traced("R4", "192.168.2.1"), (Hops{"10.0.4.1", "10.0.4.2", "10.0.1.1", "10.0.1.2", "192.168.2.1"}));
  EXPECT_TRUE(Reaches("R2", "10.0.4.1")) << "R4 answers by area 2";

  EXPECT_FALSE(Lists("R1", "192.168.4.0"));
  EXPECT_FALSE(Reaches("R1", "192.168.4.1"));

  Configure("R3", {"interface serial 1", "no shutdown"});
  EXPECT_TRUE(Lists("R4", "O IA    172.16.2.2 [110/129] via 10.0.3.1, 00:00:08, Serial0/0\n"));
  EXPECT_FALSE(Lists("R4", "via 10.0.4.2")) << "nothing by area 2's summaries";
  EXPECT_TRUE(Reaches("R1", "192.168.4.1")) << "by the backbone, through R3";
}

}  // namespace
