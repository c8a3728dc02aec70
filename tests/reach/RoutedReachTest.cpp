// Which addresses the routing protocols make reachable, typed as a learner
// types them on the default network (R1 - R2 - R3 over serial links, PC1
// behind R1's Ethernet0) and on two small labs the default network cannot
// be wired into. Each case pairs a ping that must get through with one that
// must not, so a rule lost in either direction shows.
#include <string>
#include <vector>

#include "TypedNetwork.h"

namespace {

struct Ping {
  const char* from;
  const char* target;
  bool reached;
};

class TypedRoutingTest : public reachtest::TypedNetwork {
 protected:
  bool Reaches(const std::string& command) {
    const std::string typed = s.pos.CurHostName + store::PromptOf(s.pos.Mode) + command + "\n";
    Lines({command});
    const std::string screen = testsupport::Screen(con);
    const auto at = screen.rfind(typed);
    return at != std::string::npos && screen.find(kReached, at) != std::string::npos;
  }
  // The end of the screen, to show what a failed case printed.
  std::string Tail() const {
    const std::string screen = testsupport::Screen(con);
    return screen.substr(screen.size() > 600 ? screen.size() - 600 : 0);
  }
  void ExpectPings(const std::vector<Ping>& pings) {
    for (const auto& p : pings) {
      SCOPED_TRACE(std::string(p.from) + " to " + p.target);
      At(p.from);
      EXPECT_EQ(Reaches(std::string("ping ") + p.target), p.reached) << Tail();
    }
  }
};

class RoutedReachTest : public TypedRoutingTest {
 protected:
  void SetUp() override {
    TypedRoutingTest::SetUp();
    Addresses();
  }
  // R1 E0 192.168.1.1 with PC1 192.168.1.10 behind it, R1 S0 10.1.1.1 -
  // R2 S0 10.1.1.2, R2 S1 10.2.2.1 - R3 S0 10.2.2.2; no routing yet.
  void Addresses() {
    Configure("R1", {"interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
                     "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown"});
    Configure("R2", {"interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.2.2.1 255.255.255.0", "no shutdown"});
    Configure("R3", {"interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown"});
    At("PC1");
    Lines({"ip address 192.168.1.10 255.255.255.0", "ip default-gateway 192.168.1.1"});
  }
};

// RIP on R1 covering only its Ethernet network: R1 neither learns R3's link
// across its serial link nor tells R2 and R3 about its LAN. Covering the
// serial network as well opens both ways.
TEST_F(RoutedReachTest, RoutesAreLearnedOnlyOverCoveredInterfaces) {
  Configure("R1", {"router rip", "network 192.168.1.0"});
  Configure("R2", {"router rip", "network 10.0.0.0"});
  Configure("R3", {"router rip", "network 10.2.2.0"});
  ExpectPings({
      {"R1", "10.1.1.2", true},      // directly connected, whatever RIP covers
      {"R1", "10.2.2.2", false},     // nothing learned over Serial0
      {"R3", "192.168.1.1", false},  // nothing sent over it either
      {"PC1", "10.2.2.2", false},
      {"R3", "10.1.1.1", false},  // R2 carries the echo, but R1 has no way back to R3
      {"R2", "10.1.1.1", true},
  });
  Configure("R1", {"router rip", "network 10.1.1.0"});
  ExpectPings({
      {"R1", "10.2.2.2", true},
      {"R3", "192.168.1.1", true},
      {"PC1", "10.2.2.2", true},
  });
}

// OSPF areas on a chain: R1 has areas 1 and 2 and no area 0, so it passes
// nothing between them; R2, with Serial1 in area 0, is the ABR that carries
// area 2 to R3. Moving R1's LAN into area 2 lets R2 carry it too.
TEST_F(RoutedReachTest, OnlyARouterWithAnAreaZeroInterfacePassesRoutesBetweenAreas) {
  Configure("R1", {"router ospf 1", "network 192.168.1.0 0.0.0.255 area 1", "network 10.1.1.0 0.0.0.255 area 2"});
  Configure("R2", {"router ospf 1", "network 10.1.1.0 0.0.0.255 area 2", "network 10.2.2.0 0.0.0.255 area 0"});
  Configure("R3", {"router ospf 1", "network 10.2.2.0 0.0.0.255 area 0"});
  ExpectPings({
      {"R1", "10.2.2.2", true},      // area 0 reaches area 2 through R2
      {"R3", "10.1.1.1", true},      // and back
      {"R2", "192.168.1.1", false},  // area 1 stays inside R1
      {"R3", "192.168.1.1", false},
      {"PC1", "10.1.1.2", false},  // R2 has no way back to the PC
  });
  Configure("R1", {"router ospf 1", "network 192.168.1.0 0.0.0.255 area 2"});
  ExpectPings({
      {"R2", "192.168.1.1", true},
      {"R3", "192.168.1.1", true},
      {"PC1", "10.2.2.2", true},
  });
}

// R2 runs RIP towards R1 and OSPF on both its links; R1 runs only RIP and
// R3 only OSPF. R1's echo goes out by its RIP route and R3's reply comes
// back by its OSPF route, so a path through two protocols works. Nothing is
// redistributed: R3 never learns R1's LAN.
TEST_F(RoutedReachTest, ARouterRunningTwoProtocolsForwardsByWhicheverRouteItHas) {
  Configure("R1", {"router rip", "network 192.168.1.0", "network 10.0.0.0"});
  Configure("R2", {"router rip", "network 10.0.0.0", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
  ExpectPings({
      {"R1", "10.2.2.1", true},   // R2's far interface, by RIP
      {"R1", "10.2.2.2", false},  // R3 runs nothing: no way back
  });
  Configure("R3", {"router ospf 1", "network 10.2.2.0 0.0.0.255 area 0"});
  ExpectPings({
      {"R1", "10.2.2.2", true},      // out by RIP, back by OSPF
      {"R3", "10.1.1.1", true},      // the other way round
      {"R3", "192.168.1.1", false},  // R1's LAN is in RIP only
      {"PC1", "10.2.2.2", false},
      {"PC1", "10.1.1.2", true},  // R2 knows the LAN by RIP
  });
}

// Networks loaded from the tests' own labs, their addresses typed.
using LabRoutingTest = TypedRoutingTest;

// R1 and R2 with their Ethernet0 on one switch reach each other, and PC1
// beside them reaches both, whatever routing runs; R2's port shut ends it.
TEST_F(LabRoutingTest, RoutersOnOneSwitchReachEachOther) {
  Load("routers-on-one-switch");
  Configure("R1", {"interface ethernet 0", "ip address 172.16.0.1 255.255.255.0", "no shutdown"});
  Configure("R2", {"interface ethernet 0", "ip address 172.16.0.2 255.255.255.0", "no shutdown"});
  At("PC1");
  Lines({"ip address 172.16.0.100 255.255.255.0", "ip default-gateway 172.16.0.1"});
  struct Routing {
    const char* what;
    std::vector<std::string_view> lines;  // typed at both routers
  } routings[] = {
      {"no routing", {}},
      {"RIP", {"router rip", "network 172.16.0.0"}},
      {"OSPF as well", {"router ospf 1", "network 172.16.0.0 0.0.255.255 area 0"}},
  };
  for (const auto& r : routings) {
    SCOPED_TRACE(r.what);
    for (const char* router : {"R1", "R2"}) {
      At(router);
      Lines({"enable", "configure terminal"});
      testsupport::TypeLines(con, r.lines);
      Lines({"end"});
    }
    ExpectPings({
        {"R1", "172.16.0.2", true},
        {"R2", "172.16.0.1", true},
        {"PC1", "172.16.0.2", true},
        {"R2", "172.16.0.100", true},
        {"R1", "172.16.0.9", false},  // no one holds it
    });
  }
  Configure("R2", {"interface ethernet 0", "shutdown"});
  ExpectPings({
      {"R1", "172.16.0.2", false},
      {"PC1", "172.16.0.2", false},
      {"PC1", "172.16.0.1", true},
  });
}

// A ring R1 - R2 - R3 - R1 under OSPF where R2 runs OSPF on its link to R1
// only. R2's Serial1 address is out of R1's reach while no router
// advertises its subnet, and reached by way of R3 once R3 does.
TEST_F(LabRoutingTest, AnAddressIsReachedWhenItsSubnetIsRoutedWhateverItsOwnInterfaceRuns) {
  Load("router-ring");
  Configure("R1", {"interface serial 1", "ip address 10.0.1.1 255.255.255.0", "no shutdown", "interface serial 0",
                   "ip address 10.0.3.2 255.255.255.0", "no shutdown", "router ospf 1",
                   "network 10.0.0.0 0.255.255.255 area 0"});
  Configure("R2",
            {"interface serial 0", "ip address 10.0.1.2 255.255.255.0", "no shutdown", "interface serial 1",
             "ip address 10.0.2.1 255.255.255.0", "no shutdown", "router ospf 1", "network 10.0.1.0 0.0.0.255 area 0"});
  Configure("R3",
            {"interface serial 0", "ip address 10.0.2.2 255.255.255.0", "no shutdown", "interface serial 1",
             "ip address 10.0.3.1 255.255.255.0", "no shutdown", "router ospf 1", "network 10.0.3.0 0.0.0.255 area 0"});
  ExpectPings({
      {"R1", "10.0.2.1", false},  // no router advertises 10.0.2.0
      {"R1", "10.0.2.2", false},
      {"R3", "10.0.2.1", true},  // directly connected
      {"R3", "10.0.1.2", true},  // R2's OSPF side, by way of R1
  });
  Configure("R3", {"router ospf 1", "network 10.0.2.0 0.0.0.255 area 0"});
  ExpectPings({
      {"R1", "10.0.2.1", true},  // R2's address outside OSPF, its subnet advertised by R3
      {"R1", "10.0.2.2", true},
      {"R2", "10.0.3.1", true},
  });
}

}  // namespace
