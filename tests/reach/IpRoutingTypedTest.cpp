// "no ip routing" on a router between two LANs and a RIP neighbour: it
// forwards nothing and runs no routing process, so it lists only its own
// networks, its neighbour learns nothing from it, a PC's ping across it
// fails and show protocols says its routing is disabled, while it still
// answers for its own addresses; "ip routing" brings it all back.
#include "TypedNetwork.h"

namespace {

class IpRoutingTypedTest : public reachtest::TypedNetwork {
 protected:
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
};

TEST_F(IpRoutingTypedTest, NoIpRoutingStopsForwardingAndLearningUntilIpRoutingIsBack) {
  // R2 (2620): Ethernet0/0 192.168.1.1/24 with PC1, Ethernet0/1
  // 192.168.2.1/24 with PC2, Serial0/0 10.0.23.2 to R3 (2503), whose LAN is
  // 192.168.3.0/24.
  Load("two-lans");
  Configure("R2", {"router rip", "network 192.168.1.0", "network 192.168.2.0", "network 10.0.0.0"});
  Configure("R3", {"router rip", "network 10.0.0.0", "network 192.168.3.0"});
  struct Case {
    const char* off;
    const char* on;
  };
  // As typed, and in capitals ("ip rout" would also be "ip route").
  const Case forms[] = {{"no ip routing", "ip routing"}, {"NO IP ROUTING", "IP ROUTING"}};
  const std::string enabled = "Global values:\nInternet Protocol routing is enabled\n";
  const std::string disabled = "Global values:\nInternet Protocol routing is disabled\n";
  for (const Case& form : forms) {
    SCOPED_TRACE(form.off);
    EXPECT_TRUE(Pings("PC1", "192.168.2.10"));
    EXPECT_EQ(Said("R2", "show protocols").rfind(enabled, 0), 0u);
    Configure("R2", {form.off});
    EXPECT_EQ(Said("R2", "show protocols").rfind(disabled, 0), 0u) << Said("R2", "show protocols");
    EXPECT_EQ(Said("R3", "show protocols").rfind(enabled, 0), 0u) << "R3 routes on";
    const std::string table = Said("R2", "show ip route");
    EXPECT_NE(table.find("C       10.0.23.0 is directly connected, Serial0/0\n"
                         "C    192.168.1.0/24 is directly connected, Ethernet0/0\n"
                         "C    192.168.2.0/24 is directly connected, Ethernet0/1\n"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("192.168.3.0"), std::string::npos) << table;
    EXPECT_EQ(Said("R3", "show ip route").find("\nR "), std::string::npos) << "R2 advertises nothing";
    EXPECT_EQ(Said("R2", "show ip protocols").find("rip"), std::string::npos);
    EXPECT_FALSE(Pings("PC1", "192.168.2.10")) << "R2 forwards nothing, between its own networks neither";
    EXPECT_FALSE(Pings("PC1", "192.168.3.1"));
    EXPECT_TRUE(Pings("PC1", "192.168.2.1")) << "R2 answers for its own addresses";
    EXPECT_TRUE(Pings("R2", "10.0.23.3"));

    Configure("R2", {form.on});
    EXPECT_EQ(Said("R2", "show protocols").rfind(enabled, 0), 0u);
    EXPECT_NE(Said("R2", "show ip route").find("R    192.168.3.0/24 [120/1] via 10.0.23.3, 00:00:08, Serial0/0\n"),
              std::string::npos);
    EXPECT_NE(Said("R3", "show ip route").find("R    192.168.2.0/24 [120/1] via 10.0.23.2, 00:00:08, Serial0\n"),
              std::string::npos);
    const std::string protocols = Said("R2", "show ip protocols");
    EXPECT_NE(protocols.find("Routing Protocol is \"rip\""), std::string::npos) << protocols;
    EXPECT_TRUE(Pings("PC1", "192.168.3.1"));
  }
}

}  // namespace
