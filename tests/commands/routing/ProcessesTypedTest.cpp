// Routing processes configured by typed lines on the default network's
// three routers, and what a learner then sees: pings across the chain,
// the routing shows and the router ids.
#include <gtest/gtest.h>

#include <vector>

#include "support/ConsoleOutput.h"

namespace {

class ProcessesTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  // R1 Ethernet0 192.168.1.1/24, Serial0 10.1.1.1/24 - R2 Serial0
  // 10.1.1.2/24, Serial1 10.2.2.1/24 - R3 Serial0 10.2.2.2/24, Ethernet0
  // 172.16.3.1/24; every interface brought up.
  void Addresses() {
    Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0",
           "no shutdown", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "end"});
    MoveTo("R2");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
           "interface serial 1", "ip address 10.2.2.1 255.255.255.0", "no shutdown", "end"});
    MoveTo("R3");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown",
           "interface ethernet 0", "ip address 172.16.3.1 255.255.255.0", "no shutdown", "end"});
  }
  // The process line and its network lines typed on one router.
  void Process(const std::string& router, const char* process, const std::vector<const char*>& networks) {
    MoveTo(router);
    Lines({"enable", "configure terminal", process});
    for (const char* n : networks) Type(n);
    Type("end");
  }
  bool Pings(const std::string& from, const std::string& address) {
    MoveTo(from);
    Type("enable");
    return Show("ping " + address).find("Success rate is 100 percent") != std::string::npos;
  }
};

TEST_F(ProcessesTypedTest, ClassfulAndSubnetNetworkStatementsCarryAPingAcrossTheChain) {
  struct Case {
    const char* name;
    const char* process;
    // R1, R2, R3; vectors, since an initializer list keeps its array only
    // for the statement that makes it.
    std::vector<std::vector<const char*>> networks;
    const char* networksShownOnR1;
  };
  const Case cases[] = {
      {"classful RIP",
       "router rip",
       {{"network 10.0.0.0", "network 192.168.1.0"}, {"network 10.0.0.0"}, {"network 10.0.0.0", "network 172.16.0.0"}},
       "  Routing for Networks:|    10.0.0.0|    192.168.1.0|"},
      {"classful EIGRP",
       "router eigrp 1",
       {{"network 10.0.0.0", "network 192.168.1.0"}, {"network 10.0.0.0"}, {"network 10.0.0.0", "network 172.16.0.0"}},
       "  Routing for Networks:|    10.0.0.0|    192.168.1.0|"},
      {"RIP by subnets",
       "router rip",
       {{"network 10.1.1.0", "network 192.168.1.0"},
        {"network 10.1.1.0", "network 10.2.2.0"},
        {"network 10.2.2.0", "network 172.16.3.0"}},
       "  Routing for Networks:|    10.0.0.0|    192.168.1.0|"},
      // One address of the class on R2 covers both of its 10.x interfaces.
      {"RIP by any address of the class",
       "router rip",
       {{"network 10.1.1.0", "network 192.168.1.0"}, {"network 10.1.1.0"}, {"network 10.2.2.0", "network 172.16.3.0"}},
       "  Routing for Networks:|    10.0.0.0|    192.168.1.0|"},
      {"EIGRP by any address of the class",
       "router eigrp 1",
       {{"network 10.9.9.9", "network 192.168.1.0"}, {"network 10.2.2.0"}, {"network 10.1.1.0", "network 172.16.3.1"}},
       "  Routing for Networks:|    10.0.0.0|    192.168.1.0|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh console on the default network
    Addresses();
    EXPECT_FALSE(Pings("R1", "10.2.2.2")) << "no process yet";
    const char* routers[] = {"R1", "R2", "R3"};
    for (int r = 0; r < 3; ++r) Process(routers[r], c.process, c.networks[r]);
    EXPECT_TRUE(Pings("R1", "10.2.2.2"));
    EXPECT_TRUE(Pings("R1", "172.16.3.1"));
    EXPECT_TRUE(Pings("R3", "192.168.1.1"));
    MoveTo("R1");
    Type("enable");
    EXPECT_NE(Joined(Show("show ip protocols")).find(c.networksShownOnR1), std::string::npos)
        << Show("show ip protocols");
  }
}

TEST_F(ProcessesTypedTest, RipAndEigrpShowTheirNeighboursAndLearnedNetworks) {
  Addresses();
  for (const char* r : {"R1", "R2", "R3"}) Process(r, "router eigrp 1", {"network 10.0.0.0", "network 172.16.0.0"});
  Process("R1", "router rip", {"network 10.0.0.0"});
  Process("R2", "router rip", {"network 10.0.0.0"});
  MoveTo("R1");
  Type("enable");
  EXPECT_EQ(Joined(Show("show ip eigrp neighbors")),
            "IP-EIGRP neighbors for process 1|"
            "H   Address                 Interface       Hold Uptime   SRTT   RTO  Q  Seq|"
            "                                            (sec)         (ms)       Cnt Num|"
            "0   10.1.1.2                Serial0           13 00:00:08   40   240  0  3");
  // Composites of the links crossed: R3's Ethernet network costs R3 281600
  // and R2 2195456 (the slowest link a serial one), R1 a serial delay more.
  // R3 advertises it into 10.0.0.0 as its classful network.
  const std::string topology = Joined(Show("show ip eigrp topology"));
  EXPECT_NE(
      topology.find("P 10.1.1.0/24, 1 successors, FD is 2169856|        via Connected, Serial0|"
                    "P 10.2.2.0/24, 1 successors, FD is 2681856|        via 10.1.1.2 (2681856/2169856), Serial0|"
                    "P 172.16.0.0/16, 1 successors, FD is 2707456|        via 10.1.1.2 (2707456/2195456), Serial0"),
      std::string::npos)
      << topology;
  EXPECT_EQ(topology.find("192.168.1.0"), std::string::npos) << "Ethernet0 runs no EIGRP";
  EXPECT_NE(Joined(Show("show ip eigrp interfaces")).find("|Serial0      1      0/0"), std::string::npos);
  // R2's RIP offers 10.2.2.0, but R1's table holds it by EIGRP, which R1
  // trusts more: R1's RIP process holds no route to it. R3 runs no RIP.
  EXPECT_EQ(Joined(Show("show ip rip database")),
            "10.0.0.0/8    auto-summary|10.1.1.0/24    directly connected, Serial0");
  EXPECT_NE(Joined(Show("show ip route")).find("D       10.2.2.0 [90/2681856] via 10.1.1.2"), std::string::npos);

  // A process removed leaves the other one running.
  Lines({"configure terminal", "no router rip", "end"});
  const std::string protocols = Joined(Show("show ip protocols"));
  EXPECT_EQ(protocols.find("\"rip\""), std::string::npos);
  EXPECT_EQ(protocols.find("Routing Protocol is \"eigrp 1\""), 0u) << protocols;
}

// show ip protocols lists the statements each router keeps, whether or not
// an interface lies in them: RIP's and EIGRP's by their classful network,
// once each and in numeric order; OSPF's as typed, in the order typed (the
// order decides an interface's area), never one line per covered interface.
TEST_F(ProcessesTypedTest, IpProtocolsListsTheStatementsAsTheRouterKeepsThem) {
  Addresses();
  Process("R1", "router ospf 1",
          {"network 172.30.0.0 0.0.255.255 area 5", "network 10.0.0.0 0.255.255.255 area 0",
           "network 192.168.1.0 0.0.0.255 area 0"});
  Process("R2", "router rip", {"network 172.20.0.0", "network 10.2.2.0", "network 10.1.1.0"});
  Process("R3", "router eigrp 1", {"network 172.16.3.1", "net 10.2.2.2"});
  struct Case {
    const char* router;
    const char* networks;
  };
  const Case cases[] = {
      {"R1",
       "  Routing for Networks:|    172.30.0.0 0.0.255.255 area 5|    10.0.0.0 0.255.255.255 area 0|"
       "    192.168.1.0 0.0.0.255 area 0|  Routing Information Sources:"},
      {"R2", "  Routing for Networks:|    10.0.0.0|    172.20.0.0|  Routing Information Sources:"},
      {"R3", "  Routing for Networks:|    10.0.0.0|    172.16.0.0|  Routing Information Sources:"},
  };
  for (const Case& c : cases) {
    MoveTo(c.router);
    Type("enable");
    const std::string shown = Joined(Show("show ip protocols"));
    EXPECT_NE(shown.find(c.networks), std::string::npos) << c.router << ": " << shown;
  }
  MoveTo("R1");
  Type("enable");
  const std::string ospf = Joined(Show("show ip protocols"));
  EXPECT_EQ(ospf.find("10.1.1.0 0.0.0.255"), std::string::npos) << "no line of its own for a covered interface";
  EXPECT_NE(ospf.find("Number of areas in this router is 1. 1 normal"), std::string::npos)
      << "area 5 holds no interface of R1";
}

TEST_F(ProcessesTypedTest, OspfWildcardsCompareBitByBit) {
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 10.1.2.200 255.255.255.0", "no shutdown",
         "exit", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "exit", "router ospf 1",
         "network 10.1.2.0 0.0.0.3 area 1", "end"});
  auto areas = [&] { return PerHeadedInterface(AllPages("show ip ospf interface"), ", Area "); };
  EXPECT_EQ(areas(), "") << "10.1.2.200 is outside 10.1.2.0/30";
  Lines({"configure terminal", "router ospf 1", "network 10.1.0.0 0.0.3.255 area 1", "end"});
  EXPECT_EQ(areas(), "Ethernet0 1;Serial0 1;") << "10.1.0.0/22 holds both addresses";
}

// Router ids typed twice, with a show after every line and with none
// before each checkpoint (TypedTwice.h).
class ProcessesRouterIdTest : public ProcessesTypedTest, public ::testing::WithParamInterface<testsupport::Looks> {
 protected:
  void SetUp() override {
    ProcessesTypedTest::SetUp();
    looks = GetParam();
  }
};

TEST_P(ProcessesRouterIdTest, RouterIdsRankAsNumbersAndAVirtualLinkTakesTheIdShown) {
  testsupport::EachCheckpoint(
      [&] { ProcessesTypedTest::SetUp(); },
      {
          {"R2's process",
           [&] {
             Addresses();
             MoveTo("R2");
             Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 9.9.9.9 255.255.255.0",
                    "no shutdown", "router ospf 1", "network 10.1.1.0 0.0.0.255 area 1",
                    "network 10.2.2.0 0.0.0.255 area 2", "network 9.9.9.0 0.0.0.255 area 2", "end"});
           },
           [&] {
             MoveTo("R2");
             Type("enable");
             EXPECT_EQ(Show("show ip ospf").find("Routing Process \"OSPF 1\" with ID 10.2.2.1"), 0u)
                 << "10.2.2.1 is above 9.9.9.9";
           }},
          {"a virtual link named by that id",
           [&] {
             MoveTo("R1");
             Lines({"enable", "configure terminal", "router ospf 1", "network 192.168.1.0 0.0.0.255 area 0",
                    "network 10.1.1.0 0.0.0.255 area 1", "area 1 virtual-link 10.2.2.1", "end"});
             MoveTo("R2");
             Lines({"enable", "configure terminal", "router ospf 1", "area 1 virtual-link 192.168.1.1", "end"});
           },
           [&] {
             MoveTo("R2");
             Type("enable");
             EXPECT_NE(Show("show ip ospf virtual-links").find("Virtual link to router: 192.168.1.1"),
                       std::string::npos)
                 << "R1 named R2 by the id show ip ospf gives";
             MoveTo("R1");
             Type("enable");
             EXPECT_NE(Show("show ip ospf virtual-links").find("Virtual link to router: 10.2.2.1"), std::string::npos);
           }},
      });
}

INSTANTIATE_TEST_SUITE_P(TypedTwice, ProcessesRouterIdTest,
                         ::testing::Values(testsupport::Looks::AfterEveryLine, testsupport::Looks::Never),
                         testsupport::LooksName);

}  // namespace
