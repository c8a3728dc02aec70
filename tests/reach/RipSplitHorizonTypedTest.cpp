// RIP over a switch: a router sends its updates out of every interface RIP
// runs on, and split horizon keeps a route off the interface it was learned
// on. Four 2501 routers share one switch, R1's loopback in RIP; an inbound
// list on R2 that denies R1 keeps R1's updates from R2, and R3 and R4, which
// learned R1's network on the switch, do not send it back there: R2 has no
// way to it. A router that learned it elsewhere offers it on the switch.
#include <string>

#include "TypedNetwork.h"

namespace {

using reachtest::Hops;

class RipSplitHorizonTest : public reachtest::TypedNetwork {
 protected:
  bool Lists(const std::string& router, const std::string& line) {
    return Said(router, "show ip route").find(line) != std::string::npos;
  }
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
  // R1 to R4 at 172.20.1.1 to .4 on the switch, RIP on every one, R1's
  // Loopback0 192.168.101.1/24 in RIP.
  void FourOnASwitch() {
    Load("four-on-a-switch");
    for (int r = 1; r <= 4; ++r) {
      const std::string name = "R" + std::to_string(r);
      Configure(name, {"interface ethernet 0", "ip address 172.20.1." + std::to_string(r) + " 255.255.255.0",
                       "no shutdown", "exit", "router rip", "network 172.20.0.0"});
    }
    Configure("R1", {"interface loopback 0", "ip address 192.168.101.1 255.255.255.0", "exit", "router rip",
                     "network 192.168.101.0"});
  }
  // Router `name`'s list `number` denies R1's address on the switch.
  void DenyR1(const std::string& name, const std::string& number) {
    Configure(name, {"access-list " + number + " deny 172.20.1.1", "access-list " + number + " permit any",
                     "interface ethernet 0", "ip access-group " + number + " in"});
  }
};

TEST_F(RipSplitHorizonTest, ARouteLearnedOnTheSwitchIsNotSentBackOutThere) {
  FourOnASwitch();
  const std::string fromR1 = "R    192.168.101.0/24 [120/1] via 172.20.1.1, 00:00:08, Ethernet0\n";
  ASSERT_TRUE(Lists("R2", fromR1));
  ASSERT_TRUE(Pings("R2", "192.168.101.1"));

  DenyR1("R2", "2");
  EXPECT_FALSE(Lists("R2", "192.168.101.0")) << Said("R2", "show ip route");
  EXPECT_FALSE(Pings("R2", "192.168.101.1"));
  EXPECT_EQ(Traced("R2", "192.168.101.1"), Hops{});
  // R2 still sends: R1, R3 and R4 hear it, and each keeps its one way.
  for (const char* r : {"R3", "R4"}) {
    EXPECT_TRUE(Lists(r, fromR1)) << r;
    EXPECT_FALSE(Lists(r, "[120/2]")) << r;
  }

  // Taken off, the route is back.
  Configure("R2", {"interface ethernet 0", "no ip access-group 2 in"});
  EXPECT_TRUE(Lists("R2", fromR1));
  EXPECT_TRUE(Pings("R2", "192.168.101.1"));
}

// R4 hears R1 over their serial cable only: it learned R1's network there,
// so it offers it on the switch, and R2, which does not hear R1, goes by R4.
TEST_F(RipSplitHorizonTest, ARouteLearnedElsewhereIsOfferedOnTheSwitch) {
  FourOnASwitch();
  Configure("R1", {"interface serial 0", "ip address 10.0.14.1 255.255.255.0", "no shutdown", "exit", "router rip",
                   "network 10.0.0.0"});
  Configure("R4", {"interface serial 0", "ip address 10.0.14.4 255.255.255.0", "no shutdown", "exit", "router rip",
                   "network 10.0.0.0"});
  DenyR1("R2", "2");
  DenyR1("R4", "4");
  EXPECT_TRUE(Lists("R4", "R    192.168.101.0/24 [120/1] via 10.0.14.1, 00:00:08, Serial0\n"));
  EXPECT_TRUE(Lists("R2", "R    192.168.101.0/24 [120/2] via 172.20.1.4, 00:00:08, Ethernet0\n"));
  EXPECT_TRUE(Lists("R3", "R    192.168.101.0/24 [120/1] via 172.20.1.1, 00:00:08, Ethernet0\n"));
  EXPECT_TRUE(Pings("R2", "192.168.101.1"));
  EXPECT_EQ(Traced("R2", "192.168.101.1"),
            (Hops{"172.20.1.2", "172.20.1.4", "10.0.14.4", "10.0.14.1", "192.168.101.1"}));
}

}  // namespace
