// OSPF on the default network's routers as a learner types it, seen from
// both ends of a link: router ids as a process keeps them, adjacency by area
// and stub flag, the area counts of the shows, and what a shut interface
// takes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConsoleOutput.h"

namespace {

class OspfTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  // R1 Ethernet0 192.168.1.1/24, Serial0 10.1.1.1/24 - R2 Serial0
  // 10.1.1.2/24, Serial1 10.2.2.1/24 - R3 Serial0 10.2.2.2/24.
  void Addresses() {
    Configure("R1", {"interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
                     "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown"});
    Configure("R2", {"interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.2.2.1 255.255.255.0", "no shutdown"});
    Configure("R3", {"interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown"});
  }
  void Configure(const std::string& router, std::initializer_list<const char*> lines) {
    MoveTo(router);
    Lines({"enable", "configure terminal"});
    Lines(lines);
    Lines({"end"});
  }
  std::string At(const std::string& router, const std::string& show) {
    MoveTo(router);
    Type("enable");
    return Joined(Show(show));
  }
  bool Pings(const std::string& from, const std::string& address) {
    return At(from, "ping " + address).find("Success rate is 100 percent") != std::string::npos;
  }
  bool Full(const std::string& router, const std::string& neighbourId) {
    return At(router, "show ip ospf neighbor").find("|" + neighbourId + "       1    FULL") != std::string::npos;
  }
  // "interface cost;" for each interface OSPF runs on.
  std::string Costs(const std::string& router) {
    MoveTo(router);
    Type("enable");
    return PerHeadedInterface(AllPages("show ip ospf interface"), "Cost: ");
  }
};

// Router ids typed twice, with a show after every line and with none
// before each checkpoint (TypedTwice.h).
class OspfRouterIdTest : public OspfTypedTest, public ::testing::WithParamInterface<testsupport::Looks> {
 protected:
  void SetUp() override {
    OspfTypedTest::SetUp();
    looks = GetParam();
  }
  void EachCheckpoint(const std::vector<testsupport::Checkpoint>& scenario) {
    testsupport::EachCheckpoint([&] { OspfTypedTest::SetUp(); }, scenario);
  }
};

// A process starts with the highest loopback address, whatever the other
// addresses, else the highest address of an interface that is up; it keeps
// that id, though the interface that gave it shuts or a loopback comes,
// until it is removed and typed again.
TEST_P(OspfRouterIdTest, TheRouterIdIsChosenWhenTheProcessStartsAndKept) {
  const std::initializer_list<const char*> process = {"router ospf 1", "network 10.1.1.0 0.0.0.255 area 0"};
  EachCheckpoint({
      {"R1 and R2 running",
       [&] {
         Addresses();
         Configure("R1", process);
         Configure("R2", process);
       },
       [&] {
         EXPECT_TRUE(Full("R2", "192.168.1.1"));
         EXPECT_NE(At("R1", "show ip protocols").find("|  Router ID 192.168.1.1|"), std::string::npos);
         EXPECT_NE(At("R2", "show ip ospf").find("with ID 10.2.2.1|"), std::string::npos);
       }},
      {"R1's Ethernet shut and a loopback",
       [&] {
         Configure("R1",
                   {"interface ethernet 0", "shutdown", "interface loopback 0", "ip address 1.1.1.1 255.255.255.255"});
       },
       [&] {
         EXPECT_TRUE(Full("R2", "192.168.1.1")) << "the process keeps the id it started with";
         EXPECT_NE(At("R1", "show ip ospf").find("with ID 192.168.1.1|"), std::string::npos);
       }},
      {"the process typed again without the loopback",
       [&] {
         Configure("R1", {"interface loopback 0", "no ip address", "exit", "no router ospf 1"});
         Configure("R1", process);
       },
       [&] {
         EXPECT_TRUE(Full("R2", "10.1.1.1")) << "a shut interface's address is no id";
         EXPECT_FALSE(Full("R2", "192.168.1.1"));
       }},
      {"the process typed again with the loopback",
       [&] {
         Configure("R1", {"interface loopback 0", "ip address 1.1.1.1 255.255.255.255", "exit", "no router ospf 1"});
         Configure("R1", process);
       },
       [&] {
         EXPECT_TRUE(Full("R2", "1.1.1.1")) << "the loopback wins though its address is lower";
         EXPECT_NE(At("R1", "show ip protocols").find("|  Router ID 1.1.1.1|"), std::string::npos);
         EXPECT_NE(At("R1", "show ip ospf").find("with ID 1.1.1.1|"), std::string::npos);
         EXPECT_NE(At("R1", "show ip ospf database").find("OSPF Router with ID (1.1.1.1)"), std::string::npos);
       }},
  });
}

// show ip ospf interface gives each interface the cost its routes add up:
// 10 for an Ethernet, 64 for a serial line at its 1544 kbit/s, 100000 over
// a typed bandwidth (64 kbit/s: 1562), at most 65535 (1 kbit/s), until
// `no bandwidth` takes it back.
TEST_F(OspfTypedTest, EachInterfaceShowsTheCostItsRoutesAddUp) {
  Addresses();
  for (const char* r : {"R1", "R2", "R3"}) Configure(r, {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0"});
  EXPECT_EQ(Costs("R1"), "Ethernet0 10;Serial0 64;") << "Serial1 has no address for OSPF to run on";
  EXPECT_NE(At("R1", "show ip route").find("[110/128] via 10.1.1.2"), std::string::npos) << "64 + 64 to 10.2.2.0";

  Configure("R1", {"interface serial 0", "bandwidth 64"});
  EXPECT_EQ(Costs("R1"), "Ethernet0 10;Serial0 1562;");
  EXPECT_NE(At("R1", "show ip route").find("[110/1626] via 10.1.1.2"), std::string::npos) << "1562 + 64";
  EXPECT_EQ(Costs("R2"), "Serial0 64;Serial1 64;") << "the far end keeps its own bandwidth";

  Configure("R2", {"interface serial 0", "bandwidth 1"});
  EXPECT_EQ(Costs("R2"), "Serial0 65535;Serial1 64;");
  EXPECT_NE(At("R2", "show ip route").find("[110/65545] via 10.1.1.1"), std::string::npos) << "65535 + 10";
  EXPECT_NE(At("R1", "show ip route").find("[110/1626] via 10.1.1.2"), std::string::npos) << "R1 leaves by its own";

  Configure("R1", {"interface serial 0", "no bandwidth"});
  EXPECT_EQ(Costs("R1"), "Ethernet0 10;Serial0 64;");
}

// With no interface up that has an address, OSPF has no router id and its
// process cannot start: the shows list no process (never an empty id). The
// first interface up starts it with the statements already typed.
TEST_P(OspfRouterIdTest, WithoutARouterIdTheProcessDoesNotRun) {
  EachCheckpoint({
      {"no interface up",
       [&] {
         Configure("R1", {"interface ethernet 0", "ip address 10.1.1.1 255.255.255.0", "exit", "router ospf 1",
                          "network 10.0.0.0 0.255.255.255 area 0"});
       },
       [&] {
         EXPECT_EQ(At("R1", "show ip ospf"), "");
         EXPECT_EQ(At("R1", "show ip ospf database"), "");
         EXPECT_EQ(At("R1", "show ip protocols"), "");
       }},
      {"the Ethernet up",
       [&] {
         Configure("R1", {"interface ethernet 0", "no shutdown"});
       },
       [&] {
         EXPECT_EQ(At("R1", "show ip ospf").find("Routing Process \"OSPF 1\" with ID 10.1.1.1|"), 0u);
         EXPECT_NE(At("R1", "show ip protocols").find("|  Router ID 10.1.1.1|"), std::string::npos);
         EXPECT_NE(At("R1", "show ip ospf database").find("OSPF Router with ID (10.1.1.1)"), std::string::npos);
       }},
  });
}

// A neighbour must agree on the area and on the stub flag: R1 declaring
// area 1 stub alone drops the adjacency and every route over it; R2's
// declaration brings both back. A totally stubby end agrees with a stub one.
TEST_F(OspfTypedTest, AnAdjacencyNeedsTheSameStubFlagAtBothEnds) {
  Addresses();
  Configure("R1", {"router ospf 1", "network 192.168.1.0 0.0.0.255 area 0", "network 10.1.1.0 0.0.0.255 area 1"});
  Configure("R2", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 1"});
  Configure("R3", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 1"});
  EXPECT_TRUE(Full("R2", "192.168.1.1"));
  EXPECT_TRUE(Pings("R3", "192.168.1.1"));

  Configure("R1", {"router ospf 1", "area 1 stub"});
  EXPECT_FALSE(Full("R2", "192.168.1.1"));
  EXPECT_FALSE(Full("R1", "10.1.1.2"));
  EXPECT_FALSE(Pings("R3", "192.168.1.1"));
  EXPECT_EQ(At("R2", "show ip route").find("192.168.1.0"), std::string::npos);
  EXPECT_TRUE(Pings("R2", "10.1.1.1")) << "the link itself still carries";

  Configure("R2", {"router ospf 1", "area 1 stub no-summary"});
  EXPECT_TRUE(Full("R2", "192.168.1.1"));
  EXPECT_TRUE(Full("R1", "10.2.2.1"));
  EXPECT_FALSE(Full("R3", "10.2.2.1")) << "R3 has not declared it";
  Configure("R3", {"router ospf 1", "area 1 stub"});
  EXPECT_TRUE(Pings("R3", "192.168.1.1"));
}

// Both shows count a stub or totally stubby area as stub, and the same way.
TEST_F(OspfTypedTest, TheShowsCountStubAreasAlike) {
  Addresses();
  Configure("R1", {"router ospf 1", "network 192.168.1.0 0.0.0.255 area 0", "network 10.1.1.0 0.0.0.255 area 1",
                   "area 1 stub"});
  EXPECT_NE(At("R1", "show ip protocols").find("Number of areas in this router is 2. 1 normal 1 stub 0 nssa"),
            std::string::npos);
  EXPECT_NE(At("R1", "show ip ospf").find("Number of areas in this router is 2.   1 normal 1 stub 0 nssa"),
            std::string::npos);
  Configure("R1", {"router ospf 1", "area 1 stub no-summary"});
  EXPECT_NE(At("R1", "show ip protocols").find("2. 1 normal 1 stub 0 nssa"), std::string::npos);
  EXPECT_NE(At("R1", "show ip ospf").find("It is a Totally Stub area"), std::string::npos);
}

// Coverage follows the interface: shut, it leaves the process (no
// neighbour, no route over it); brought up again, it is back, with no
// statement typed again. Typed before the addresses, the statements take
// them once typed; R2's process, typed before any address, waits for one
// and takes the first of a line up, 10.1.1.2, as its id.
TEST_F(OspfTypedTest, CoverageFollowsAddressesAndInterfaceState) {
  Configure("R1", {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0"});
  Configure("R2", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
  Configure("R3", {"router ospf 1", "network 10.2.2.0 0.0.0.255 area 0"});
  Addresses();
  EXPECT_TRUE(Pings("R3", "192.168.1.1"));
  EXPECT_NE(At("R3", "show ip route").find("O    192.168.1.0/24 [110/138] via 10.2.2.1"), std::string::npos);

  Configure("R2", {"interface serial 0", "shutdown"});
  EXPECT_FALSE(Full("R1", "10.1.1.2"));
  EXPECT_FALSE(Pings("R3", "192.168.1.1"));
  EXPECT_EQ(At("R3", "show ip route").find("192.168.1.0"), std::string::npos);
  Configure("R2", {"interface serial 0", "no shutdown"});
  EXPECT_TRUE(Full("R1", "10.1.1.2"));
  EXPECT_TRUE(Pings("R3", "192.168.1.1"));

  Configure("R2", {"no router ospf 1"});
  EXPECT_FALSE(Pings("R3", "192.168.1.1"));
  EXPECT_EQ(At("R2", "show ip protocols").find("ospf"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TypedTwice, OspfRouterIdTest,
                         ::testing::Values(testsupport::Looks::AfterEveryLine, testsupport::Looks::Never),
                         testsupport::LooksName);

}  // namespace
