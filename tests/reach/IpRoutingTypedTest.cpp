// "no ip routing" on a router between two LANs and a neighbour: it forwards
// nothing, lists only its own networks and answers for its own addresses.
// As a router does, it also takes every routing process with it, network
// lines and all: "ip routing" brings routing back with no process, saved
// and loaded back alike, and only the process lines typed again bring the
// routes back.
#include "TypedNetwork.h"
#include "support/SaveAndLoad.h"

namespace {

class IpRoutingTypedTest : public reachtest::TypedNetwork {
 protected:
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
  void Process(const std::string& router, const std::vector<std::string_view>& lines) {
    At(router);
    Lines({"enable", "configure terminal"});
    testsupport::TypeLines(con, lines);
    Lines({"end"});
  }
};

TEST_F(IpRoutingTypedTest, NoIpRoutingTakesEveryProcessWithItAndIpRoutingBringsNoneBack) {
  // R2 (2620): Ethernet0/0 192.168.1.1/24 with PC1, Ethernet0/1
  // 192.168.2.1/24 with PC2, Serial0/0 10.0.23.2 to R3 (2503), whose LAN is
  // 192.168.3.0/24.
  struct Case {
    const char* name;
    std::vector<std::string_view> r2, r3;  // the process and its lines
    const char* off;                       // as typed, in capitals too ("ip rout" would also be "ip route")
    const char* on;
    const char* learned;  // R2's route to R3's LAN
    const char* shown;    // what show ip protocols says of the process
  };
  const Case cases[] = {
      {"rip",
       {"router rip", "network 192.168.1.0", "network 192.168.2.0", "network 10.0.0.0"},
       {"router rip", "network 10.0.0.0", "network 192.168.3.0"},
       "no ip routing",
       "ip routing",
       "R    192.168.3.0/24 [120/1] via 10.0.23.3",
       "Routing Protocol is \"rip\""},
      {"eigrp",
       {"router eigrp 1", "network 192.168.1.0", "network 192.168.2.0", "network 10.0.0.0"},
       {"router eigrp 1", "network 10.0.0.0", "network 192.168.3.0"},
       "NO IP ROUTING",
       "IP ROUTING",
       "D    192.168.3.0/24 [90/",
       "Routing Protocol is \"eigrp 1\""},
      {"ospf",
       {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0", "area 1 stub"},
       {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0"},
       "no ip routing",
       "ip routing",
       "O    192.168.3.0/24 [110/",
       "Routing Protocol is \"ospf 1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Load("two-lans");
    Process("R2", c.r2);
    Process("R3", c.r3);
    ASSERT_TRUE(Pings("PC1", "192.168.3.1"));
    ASSERT_NE(Said("R2", "show ip route").find(c.learned), std::string::npos) << Said("R2", "show ip route");
    ASSERT_NE(Said("R2", "show ip protocols").find(c.shown), std::string::npos);

    // Off: only connected routes, nothing forwarded, no process shown.
    Configure("R2", {c.off});
    auto offAsARouterLeavesIt = [&](const std::string& when) {
      SCOPED_TRACE(when);
      EXPECT_EQ(Said("R2", "show ip protocols"), "R2#\n") << "no process left";
      const std::string table = Said("R2", "show ip route");
      EXPECT_NE(table.find("C       10.0.23.0 is directly connected, Serial0/0\n"
                           "C    192.168.1.0/24 is directly connected, Ethernet0/0\n"
                           "C    192.168.2.0/24 is directly connected, Ethernet0/1\n"),
                std::string::npos)
          << table;
      EXPECT_EQ(table.find("192.168.3.0"), std::string::npos) << table;
      EXPECT_EQ(Said("R3", "show ip route").find("192.168.1.0"), std::string::npos) << "R2 advertises nothing";
      EXPECT_FALSE(Pings("PC1", "192.168.3.1"));
      EXPECT_TRUE(Pings("PC1", "192.168.2.1")) << "R2 answers for its own addresses";
    };
    offAsARouterLeavesIt("after " + std::string(c.off));

    // On again: routing, and no process with it.
    Configure("R2", {c.on});
    EXPECT_EQ(Said("R2", "show protocols").rfind("Global values:\nInternet Protocol routing is enabled\n", 0), 0u);
    const std::string protocols = Said("R2", "show ip protocols");
    EXPECT_EQ(protocols, "R2#\n") << "ip routing brings no process back";
    EXPECT_EQ(Said("R2", "show ip route").find("192.168.3.0"), std::string::npos);
    EXPECT_FALSE(Pings("PC1", "192.168.3.1"));
    EXPECT_TRUE(Pings("PC1", "192.168.2.10")) << "R2 forwards between its own networks";

    // Saved and loaded back, the same; the saved startup holds no process.
    Configure("R2", {c.off});
    Lines({"copy running-config startup-config"});
    testsupport::SaveAndLoadBack(s, con);
    offAsARouterLeavesIt("saved and loaded back");
    Configure("R2", {c.on});
    EXPECT_EQ(Said("R2", "show ip protocols"), "R2#\n");
    EXPECT_FALSE(Pings("PC1", "192.168.3.1"));

    // The process lines typed again bring the routes back.
    Process("R2", c.r2);
    EXPECT_NE(Said("R2", "show ip protocols").find(c.shown), std::string::npos);
    EXPECT_NE(Said("R2", "show ip route").find(c.learned), std::string::npos) << Said("R2", "show ip route");
    EXPECT_TRUE(Pings("PC1", "192.168.3.1"));
  }
}

}  // namespace
