// RIP and EIGRP as the console runs them, on 2503, 2610 and 2620 routers:
// RIP's sixteenth hop is infinity; both summarise a subnet to its classful
// network where it leaves that network, so a discontiguous network does not
// reach across; EIGRP keeps its own summary to Null0, and its topology table
// holds the feasible successors (a neighbour's own distance below the
// router's) that split horizon leaves it. Each thing listed or reached
// stands beside one that must not be.
#include <string>
#include <tuple>
#include <vector>

#include "TypedNetwork.h"

namespace {

using reachtest::Hops;

class RipEigrpRulesTest : public reachtest::TypedNetwork {
 protected:
  ::testing::AssertionResult Lists(const std::string& router, const std::string& line, const std::string& show) {
    const std::string shown = Said(router, show);
    return (shown.find(line) != std::string::npos ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
           << shown;
  }
  ::testing::AssertionResult Lists(const std::string& router, const std::string& line) {
    return Lists(router, line, "show ip route");
  }
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
  void Run(const std::string& router, const std::string& process, const std::vector<std::string>& networks) {
    At(router);
    Lines({"enable", "configure terminal", process});
    for (const std::string& n : networks) Lines({"network " + n});
    Lines({"end"});
  }
  // The classful chain: R1 (2620) 192.168.1.0/24 and PC1 - 10.0.12.0 - R2
  // (2610) - 10.0.23.0 - R3 (2503) - 10.0.34.0 - R4 (2503), whose LAN is
  // 192.168.4.64/26 - 172.16.45.0 - R5 (2610), LAN 172.16.5.0/24.
  void ClassfulChain(const std::string& process) {
    Load("classful-chain");
    Run("R1", process, {"192.168.1.0", "10.0.0.0"});
    Run("R2", process, {"10.0.0.0"});
    Run("R3", process, {"10.0.0.0"});
    Run("R4", process, {"10.0.0.0", "192.168.4.0", "172.16.0.0"});
    Run("R5", process, {"172.16.0.0"});
  }
};

// R1's LAN is 15 hops from R16 and 16 from R17: R16 holds it, R17 does not,
// and a ping, a traceroute or a telnet from R17 does not get there; R17's
// own LAN is likewise 15 hops from R2 and out of R1's reach.
TEST_F(RipEigrpRulesTest, RipReachesFifteenHopsAndNoFarther) {
  Load("rip-chain");
  for (int i = 1; i <= 17; ++i) {
    std::vector<std::string> networks{"10.0.0.0"};
    if (i == 1 || i >= 16) networks.push_back("192.168." + std::to_string(i) + ".0");
    Run("R" + std::to_string(i), "router rip", networks);
  }
  EXPECT_TRUE(Lists("R1", "R    192.168.16.0/24 [120/15] via 10.0.1.2, 00:00:08, Serial1\n"));
  EXPECT_TRUE(Lists("R1", "R       10.0.16.0 [120/15] via 10.0.1.2, 00:00:08, Serial1\n"));
  EXPECT_FALSE(Lists("R1", "192.168.17.0"));
  EXPECT_FALSE(Lists("R1", "[120/16]"));
  EXPECT_TRUE(Lists("R2", "R    192.168.17.0/24 [120/15] via 10.0.2.2, 00:00:08, Serial0/1\n"));
  EXPECT_TRUE(Lists("R16", "R    192.168.1.0/24 [120/15] via 10.0.15.1, 00:00:08, Serial0\n"));
  EXPECT_FALSE(Lists("R17", "192.168.1.0"));

  EXPECT_TRUE(Reaches("R1", "192.168.16.1"));
  EXPECT_FALSE(Reaches("R1", "192.168.17.1"));
  EXPECT_TRUE(Reaches("R2", "192.168.17.1"));
  EXPECT_TRUE(Reaches("R16", "192.168.1.1"));
  EXPECT_FALSE(Reaches("R17", "192.168.1.1"));
  EXPECT_EQ(Traced("R17", "192.168.1.1"), Hops{});
  EXPECT_EQ(Traced("R16", "192.168.1.1").back(), "192.168.1.1");
  EXPECT_NE(Said("R16", "telnet 192.168.1.1").find("Password required"), std::string::npos) << "R1 answers";
  EXPECT_NE(Said("R17", "telnet 192.168.1.1").find("% Unrecognized host or address"), std::string::npos);
  EXPECT_EQ(Answer("R17", "show ip rip database").find("192.168.1.0/24\n"), std::string::npos);
}

// RIP: R4's subnets leave 172.16.0.0 and 192.168.4.0 as those classful
// networks, at the fewest hops of their subnets; within 172.16.0.0 R5's LAN
// travels as it is, as 10.0.0.0's links do within 10.0.0.0. What a summary
// covers and no router holds goes nowhere.
TEST_F(RipEigrpRulesTest, RipSummarisesASubnetWhereItLeavesItsNetwork) {
  ClassfulChain("router rip");
  EXPECT_TRUE(Lists("R1", "R       10.0.34.0 [120/2] via 10.0.12.2, 00:00:08, Serial0/0\n"));
  EXPECT_TRUE(Lists("R1", "R    172.16.0.0/16 [120/3] via 10.0.12.2, 00:00:08, Serial0/0\n"));
  EXPECT_TRUE(Lists("R1", "R    192.168.4.0/24 [120/3] via 10.0.12.2, 00:00:08, Serial0/0\n"));
  for (const char* subnet : {"172.16.5.0", "172.16.45.0", "192.168.4.64", "is subnetted, 1 subnets"})
    EXPECT_FALSE(Lists("R1", subnet)) << subnet;
  EXPECT_TRUE(Lists("R1", "172.16.0.0/16\n    [3] via 10.0.12.2, 00:00:08, Serial0/0", "show ip rip database"));

  EXPECT_TRUE(Lists("R4",
                    "     172.16.0.0/24 is subnetted, 2 subnets\n"
                    "R       172.16.5.0 [120/1] via 172.16.45.5, 00:00:08, Serial1\n"
                    "C       172.16.45.0 is directly connected, Serial1\n"));
  EXPECT_TRUE(Lists("R5", "R    10.0.0.0/8 [120/1] via 172.16.45.4, 00:00:08, Serial0/0\n"));
  EXPECT_TRUE(Lists("R5", "R    192.168.1.0/24 [120/4] via 172.16.45.4, 00:00:08, Serial0/0\n"));
  EXPECT_FALSE(Lists("R5", "10.0.12.0"));

  EXPECT_TRUE(Pings("PC1", "172.16.5.1"));
  EXPECT_TRUE(Pings("PC1", "192.168.4.65"));
  EXPECT_EQ(Traced("R1", "172.16.5.1"), (Hops{"10.0.12.1", "10.0.12.2", "10.0.23.2", "10.0.23.3", "10.0.34.3",
                                              "10.0.34.4", "172.16.45.4", "172.16.45.5", "172.16.5.1"}));
  EXPECT_FALSE(Reaches("R1", "172.16.99.1")) << "R4 holds no route to it";
}

// EIGRP: R4 holds its own summary of each network it borders (10.0.0.0,
// 172.16.0.0, 192.168.4.0) to Null0 at the least metric of its subnets,
// and R1 of 10.0.0.0; R2 and R3, all in 10.0.0.0, summarise nothing. The
// summaries travel on, the subnets stay within their network, and what a
// summary covers and no subnet does is dropped at the router that holds it.
TEST_F(RipEigrpRulesTest, EigrpSummarisesToNull0WhereASubnetLeavesItsNetwork) {
  ClassfulChain("router eigrp 1");
  EXPECT_TRUE(Lists("R4",
                    "     10.0.0.0/8 is variably subnetted, 4 subnets, 2 masks\n"
                    "D       10.0.0.0/8 is a summary, 00:00:08, Null0\n"
                    "D       10.0.12.0/24 [90/3193856] via 10.0.34.3, 00:00:08, Serial0\n"
                    "D       10.0.23.0/24 [90/2681856] via 10.0.34.3, 00:00:08, Serial0\n"
                    "C       10.0.34.0/24 is directly connected, Serial0\n"
                    "     172.16.0.0/16 is variably subnetted, 3 subnets, 2 masks\n"
                    "D       172.16.0.0/16 is a summary, 00:00:08, Null0\n"
                    "D       172.16.5.0/24 [90/2195456] via 172.16.45.5, 00:00:08, Serial1\n"
                    "C       172.16.45.0/24 is directly connected, Serial1\n"
                    "D    192.168.1.0/24 [90/3196416] via 10.0.34.3, 00:00:08, Serial0\n"
                    "     192.168.4.0/24 is variably subnetted, 2 subnets, 2 masks\n"
                    "D       192.168.4.0/24 is a summary, 00:00:08, Null0\n"
                    "C       192.168.4.64/26 is directly connected, Ethernet0\n"));
  // R4's summary of 172.16.0.0 is its serial link's 2169856 (R5's LAN, by
  // it, is 2195456); three more serial links make 3705856 at R1. Of
  // 192.168.4.0 its Ethernet's 281600, 3219456 at R1.
  EXPECT_TRUE(Lists("R1", "D    172.16.0.0/16 [90/3705856] via 10.0.12.2, 00:00:08, Serial0/0\n"));
  EXPECT_TRUE(Lists("R1", "D    192.168.4.0/24 [90/3219456] via 10.0.12.2, 00:00:08, Serial0/0\n"));
  EXPECT_TRUE(Lists("R1", "D       10.0.0.0/8 is a summary, 00:00:08, Null0\n"));
  EXPECT_FALSE(Lists("R1", "172.16.5.0"));
  EXPECT_FALSE(Lists("R2", "is a summary"));
  EXPECT_TRUE(Lists("R5", "D    10.0.0.0/8 [90/2681856] via 172.16.45.4, 00:00:08, Serial0/0\n"));
  EXPECT_TRUE(Lists("R4", "P 172.16.0.0/16, 1 successors, FD is 2169856\n        via Summary (2169856/0), Null0\n",
                    "show ip eigrp topology"));

  EXPECT_TRUE(Pings("PC1", "172.16.5.1"));
  EXPECT_TRUE(Pings("PC1", "192.168.4.65"));
  EXPECT_FALSE(Reaches("R1", "172.16.99.1")) << "dropped at R4's summary";
  EXPECT_FALSE(Reaches("R5", "10.99.0.1")) << "dropped at R4's summary";
  EXPECT_TRUE(Reaches("R5", "10.0.12.1"));
}

// RIP's updates carry no mask: within 10.0.0.0 a subnet goes only over
// links of its own mask. With R3 - R4 readdressed as a /25, R1 and R2 hear
// nothing of it and R4 nothing of the /24 links, while the classful networks
// beyond 10.0.0.0 still cross it, and PC1 still reaches R5's LAN.
TEST_F(RipEigrpRulesTest, RipCarriesASubnetOnlyOverLinksOfItsMask) {
  ClassfulChain("router rip");
  for (auto [router, port, address] : {std::tuple("R3", "1", "10.0.34.3"), std::tuple("R4", "0", "10.0.34.4")}) {
    At(router);
    Lines({"enable", "configure terminal", std::string("interface serial ") + port,
           std::string("ip address ") + address + " 255.255.255.128", "end"});
  }
  EXPECT_TRUE(Lists("R1", "R       10.0.23.0 [120/1] via 10.0.12.2, 00:00:08, Serial0/0\n"));
  EXPECT_FALSE(Lists("R1", "10.0.34.0"));
  EXPECT_FALSE(Lists("R2", "10.0.34.0"));
  EXPECT_TRUE(Lists("R3", "C       10.0.34.0/25 is directly connected, Serial1\n"));
  EXPECT_FALSE(Lists("R4", "10.0.23.0"));
  EXPECT_FALSE(Lists("R4", "10.0.12.0"));
  EXPECT_TRUE(Lists("R4", "R    192.168.1.0/24 [120/3] via 10.0.34.3, 00:00:08, Serial0\n"));
  EXPECT_TRUE(Lists("R1", "R    172.16.0.0/16 [120/3] via 10.0.12.2, 00:00:08, Serial0/0\n"));

  EXPECT_TRUE(Pings("PC1", "172.16.5.1"));
  EXPECT_FALSE(Reaches("R1", "10.0.34.4"));
  EXPECT_FALSE(Reaches("R4", "10.0.12.1"));
}

// 172.16.1.0/24 and 172.16.2.0/24 split by 192.168.12.0: each router
// advertises 172.16.0.0 to the other, which holds a subnet of it itself:
// RIP ignores it, EIGRP keeps its own summary, and neither LAN reaches the
// other. With the link readdressed into 172.16.0.0 the subnets travel as
// they are, and both LANs reach each other.
TEST_F(RipEigrpRulesTest, ADiscontiguousNetworkDoesNotReachAcross) {
  struct Case {
    const char* process;
    const char* ownSummary;  // on R1, with the network discontiguous
    const char* learned;     // on R1, with the link in 172.16.0.0
  };
  const Case cases[] = {
      {"router rip", nullptr, "R       172.16.2.0 [120/1] via 172.16.12.2, 00:00:08, Serial0/0\n"},
      {"router eigrp 1", "D       172.16.0.0/16 is a summary, 00:00:08, Null0\n",
       "D       172.16.2.0 [90/2172416] via 172.16.12.2, 00:00:08, Serial0/0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.process);
    SetUp();
    Load("discontiguous-pair");
    for (const char* r : {"R1", "R2"}) Run(r, c.process, {"172.16.0.0", "192.168.12.0"});
    EXPECT_FALSE(Lists("R1", "[120/")) << "nothing learned by RIP";
    EXPECT_FALSE(Lists("R1", "172.16.0.0/16 [")) << "the other router's summary is not taken";
    if (c.ownSummary) {
      EXPECT_TRUE(Lists("R1", c.ownSummary));
    }
    EXPECT_FALSE(Pings("PC1", "172.16.2.10"));
    EXPECT_FALSE(Reaches("R1", "172.16.2.1"));
    EXPECT_FALSE(Pings("PC2", "172.16.1.10"));
    EXPECT_TRUE(Reaches("R1", "192.168.12.2"));

    Configure("R1", {"interface serial 0/0", "ip address 172.16.12.1 255.255.255.0"});
    Configure("R2", {"interface serial 0/0", "ip address 172.16.12.2 255.255.255.0"});
    EXPECT_TRUE(Lists("R1", c.learned));
    EXPECT_FALSE(Lists("R1", "is a summary"));
    EXPECT_TRUE(Pings("PC1", "172.16.2.10"));
    EXPECT_TRUE(Pings("PC2", "172.16.1.10"));
  }
}

// The square with bandwidth 512 on R1's link to R2. To R4's LAN, by R3:
// 1544 kbit/s and 20000 + 20000 + 1000 us, 2707456, R3's own 2195456. By
// R2: 512 kbit/s and the same delays, 6049536, R2's own 2195456, below
// R1's 2707456: a feasible successor, not a route. To R3's link to R4, R2's
// own 2681856 (by R4) is not below R1's 2681856: R2 is not listed. Without
// the bandwidth both ways are successors.
TEST_F(RipEigrpRulesTest, EigrpTopologyListsFeasibleSuccessors) {
  Load("eigrp-square");
  for (const char* r : {"R1", "R2", "R3"}) Run(r, "router eigrp 1", {"10.0.0.0"});
  Run("R4", "router eigrp 1", {"10.0.0.0", "192.168.4.0"});
  Configure("R1", {"interface serial 0/0", "bandwidth 512"});
  EXPECT_TRUE(Lists("R1",
                    "P 10.0.24.0/24, 1 successors, FD is 3193856\n"
                    "        via 10.0.13.3 (3193856/2681856), Serial0/1\n"
                    "        via 10.0.12.2 (6023936/2169856), Serial0/0\n"
                    "P 10.0.34.0/24, 1 successors, FD is 2681856\n"
                    "        via 10.0.13.3 (2681856/2169856), Serial0/1\n"
                    "P 192.168.4.0/24, 1 successors, FD is 2707456\n"
                    "        via 10.0.13.3 (2707456/2195456), Serial0/1\n"
                    "        via 10.0.12.2 (6049536/2195456), Serial0/0\n",
                    "show ip eigrp topology"));
  EXPECT_TRUE(Lists("R1", "D    192.168.4.0/24 [90/2707456] via 10.0.13.3, 00:00:08, Serial0/1\n"));
  EXPECT_FALSE(Lists("R1", "[90/6049536]")) << "a feasible successor is no route";
  EXPECT_EQ(Traced("R1", "192.168.4.1"), (Hops{"10.0.13.1", "10.0.13.3", "10.0.34.3", "10.0.34.4", "192.168.4.1"}));

  Configure("R1", {"interface serial 0/0", "no bandwidth"});
  EXPECT_TRUE(Lists("R1",
                    "P 192.168.4.0/24, 2 successors, FD is 2707456\n"
                    "        via 10.0.12.2 (2707456/2195456), Serial0/0\n"
                    "        via 10.0.13.3 (2707456/2195456), Serial0/1\n",
                    "show ip eigrp topology"));
}

// R1, R2 and R3 on one switch; R4's LAN is a serial link beyond R3 (and,
// slower, beyond R2). R2 reaches it through R3 on the switch, by its Fast
// Ethernet: its own distance, 2198016, is below R1's 2221056, yet R2 does
// not offer it back onto the switch its successor is on. Once R2's own
// serial way is the better one, it offers it there, as a second successor.
TEST_F(RipEigrpRulesTest, EigrpSplitHorizonKeepsANeighbourQuiet) {
  Load("eigrp-segment");
  for (const char* r : {"R1", "R2", "R3"}) Run(r, "router eigrp 1", {"10.0.0.0"});
  Run("R4", "router eigrp 1", {"10.0.0.0", "192.168.4.0"});
  Configure("R2", {"interface serial 0/0", "bandwidth 1000"});
  EXPECT_TRUE(Lists("R2", "D    192.168.4.0/24 [90/2198016] via 10.0.0.3, 00:00:08, FastEthernet0/0\n"));
  const std::string quiet = Answer("R1", "show ip eigrp topology");
  const auto entry = quiet.find(
      "P 192.168.4.0/24, 1 successors, FD is 2221056\n"
      "        via 10.0.0.3 (2221056/2195456), Ethernet0/0\n");
  EXPECT_NE(entry, std::string::npos) << quiet;
  EXPECT_EQ(quiet.find("via 10.0.0.2", entry), std::string::npos) << quiet;

  Configure("R2", {"interface serial 0/0", "no bandwidth"});
  EXPECT_TRUE(Lists("R1",
                    "P 192.168.4.0/24, 2 successors, FD is 2221056\n"
                    "        via 10.0.0.2 (2221056/2195456), Ethernet0/0\n"
                    "        via 10.0.0.3 (2221056/2195456), Ethernet0/0\n",
                    "show ip eigrp topology"));
}

}  // namespace
