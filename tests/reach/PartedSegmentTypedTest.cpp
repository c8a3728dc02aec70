// OSPF on a switch where an inbound list parts one pair of routers and not
// the others: each router takes part as it hears the network. It is two-way
// only with the routers whose hellos it takes in both ways, elects among
// those, and a router that hears no DR takes the role itself, so the
// network may have two network advertisements. Routes run over the
// advertisements, a link used only where both ends list each other: a
// router reaches one it does not hear through the network advertisement
// that lists them both, and one whose own network advertisement nobody
// else links to is cut off. On 2501 routers and a 2950 switch, typed as a
// learner types them, each design beside its twin without the list.
#include <string>
#include <vector>

#include "TypedNetwork.h"
#include "support/SaveAndLoad.h"

namespace {

using reachtest::Hops;

class PartedSegmentTest : public reachtest::TypedNetwork {
 protected:
  void SetUp() override {
    TypedNetwork::SetUp();
    Load("switch-and-branch");
  }
  // R1, R2 and R3 on 172.16.0.0/24 in area 0, R2's loopback 10.255.0.2/32
  // in OSPF giving its id; with `list`, R2's list 1 denies R1 in on its
  // Ethernet0. Each router typed whole, in the order given; PC1's gateway
  // is R1.
  void ThreeOnTheSwitch(const std::vector<std::string>& order, bool list) {
    for (const std::string& r : order) {
      const std::string address = "172.16.0." + r.substr(1);
      if (r == "R2") {
        Configure(r, {"interface loopback 0", "ip address 10.255.0.2 255.255.255.255"});
        if (list) Configure(r, {"access-list 1 deny 172.16.0.1", "access-list 1 permit any"});
      }
      Configure(r, {"interface ethernet 0", "ip address " + address + " 255.255.255.0", "no shutdown"});
      if (r == "R2" && list) Configure(r, {"interface ethernet 0", "ip access-group 1 in"});
      Configure(r, {"router ospf 1", "network 172.16.0.0 0.0.255.255 area 0"});
      if (r == "R2") Configure(r, {"router ospf 1", "network 10.255.0.2 0.0.0.0 area 0"});
    }
    At("PC1");
    Lines({"ip address 172.16.0.100 255.255.255.0", "ip default-gateway 172.16.0.1"});
  }
  void Configure(const std::string& router, const std::vector<std::string>& lines) {
    At(router);
    Lines({"enable", "configure terminal"});
    for (const std::string& l : lines) Lines({l});
    Lines({"end"});
  }
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
  ::testing::AssertionResult Lists(const std::string& router, const std::string& lines) {
    const std::string table = Said(router, "show ip route");
    return (table.find(lines) != std::string::npos ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
           << table;
  }
  // The router's role on its Ethernet0 as it holds it.
  std::string Role(const std::string& router) {
    const std::string shown = Said(router, "show ip ospf interface ethernet 0");
    const auto at = shown.find("State ");
    return at == std::string::npos ? shown : shown.substr(at + 6, shown.find(',', at) - at - 6);
  }
  // The network advertisements of the router's database, "LINK-ID ADV-ROUTER;" each.
  std::string NetworkLsas(const std::string& router) {
    const std::string shown = Said(router, "show ip ospf database");
    std::string out;
    auto at = shown.find("Net Link States");
    if (at == std::string::npos) return out;
    at = shown.find("Link ID", at);
    for (at = shown.find('\n', at); at != std::string::npos && at + 1 < shown.size(); at = shown.find('\n', at + 1)) {
      const std::string line = shown.substr(at + 1, shown.find('\n', at + 1) - at - 1);
      if (line.empty() || line[0] < '0' || line[0] > '9') break;
      const auto space = line.find(' ');
      const auto adv = line.find_first_not_of(' ', space);
      out += line.substr(0, space) + " " + line.substr(adv, line.find(' ', adv) - adv) + ";";
    }
    return out;
  }
};

// Typed R1, R2, R3: R1 is DR alone; R2, which never hears R1, is alone too
// and takes the role itself; R3 hears both DRs and takes R1's, the higher
// id, as the backup of both. Each DR advertises the network with R3, but
// R3 links only to R1's: nobody routes to R2's loopback.
TEST_F(PartedSegmentTest, TheRouterThatHearsNoDrTakesTheRoleItself) {
  ThreeOnTheSwitch({"R1", "R2", "R3"}, true);
  EXPECT_EQ(Role("R1"), "DR");
  EXPECT_EQ(Role("R2"), "DR");
  EXPECT_EQ(Role("R3"), "BDR");
  for (const char* r : {"R1", "R2", "R3"})
    EXPECT_EQ(NetworkLsas(r), "172.16.0.1 172.16.0.1;172.16.0.2 10.255.0.2;") << r;
  EXPECT_NE(Said("R2", "show ip ospf neighbor")
                .find("172.16.0.3       1    FULL/BDR     00:00:36          172.16.0.3    Ethernet0\n"),
            std::string::npos);
  EXPECT_NE(Said("R3", "show ip ospf neighbor")
                .find("10.255.0.2       1    FULL/DROTHER 00:00:36          172.16.0.2    Ethernet0\n"),
            std::string::npos);
  for (const char* r : {"R1", "R3"}) EXPECT_FALSE(Lists(r, "10.255.0.2")) << r;
  EXPECT_FALSE(Lists("R2", "\nO "));
  EXPECT_FALSE(Pings("R3", "10.255.0.2"));
  EXPECT_FALSE(Pings("PC1", "10.255.0.2"));

  SetUp();
  ThreeOnTheSwitch({"R1", "R2", "R3"}, false);
  EXPECT_EQ(Role("R1"), "DR");
  EXPECT_EQ(Role("R2"), "BDR");
  EXPECT_EQ(Role("R3"), "DROTHER");
  EXPECT_EQ(NetworkLsas("R2"), "172.16.0.1 172.16.0.1;");
  EXPECT_TRUE(Lists("R1", "O       10.255.0.2 [110/11] via 172.16.0.2, 00:00:08, Ethernet0\n"));
  EXPECT_TRUE(Pings("R3", "10.255.0.2"));
  EXPECT_TRUE(Pings("PC1", "10.255.0.2"));
}

// Typed R3, R1, R2: R3 is DR in every view, so there is one network
// advertisement, which lists R1 and R2 though they do not hear each other;
// each takes itself for the backup, R3 takes R1. R1 routes to R2's loopback
// straight to R2 by that advertisement, as it does without the list, and
// only its own echo meets R2's list.
TEST_F(PartedSegmentTest, WhereEveryoneHearsTheDrTheNetworkHasOneAdvertisement) {
  const std::string toR2 = "O       10.255.0.2 [110/11] via 172.16.0.2, 00:00:08, Ethernet0\n";
  ThreeOnTheSwitch({"R3", "R1", "R2"}, true);
  EXPECT_EQ(Role("R1"), "BDR");
  EXPECT_EQ(Role("R2"), "BDR");
  EXPECT_EQ(Role("R3"), "DR");
  EXPECT_EQ(NetworkLsas("R1"), "172.16.0.3 172.16.0.3;");
  const std::string onR3 = Said("R3", "show ip ospf neighbor");
  EXPECT_NE(onR3.find("172.16.0.1       1    FULL/BDR     00:00:36          172.16.0.1    Ethernet0\n"),
            std::string::npos)
      << onR3;
  EXPECT_NE(onR3.find("10.255.0.2       1    FULL/DROTHER 00:00:36          172.16.0.2    Ethernet0\n"),
            std::string::npos)
      << onR3;
  EXPECT_NE(Said("R1", "show ip ospf neighbor")
                .find("10.255.0.2       1    INIT/DROTHER 00:00:36          172.16.0.2    Ethernet0\n"),
            std::string::npos)
      << "R1 takes R2's hellos, which never name it";
  EXPECT_TRUE(Lists("R1", toR2));
  EXPECT_TRUE(Pings("R3", "10.255.0.2"));
  EXPECT_TRUE(Pings("PC1", "10.255.0.2"));
  EXPECT_FALSE(Pings("R1", "10.255.0.2"));

  SetUp();
  ThreeOnTheSwitch({"R3", "R1", "R2"}, false);
  EXPECT_EQ(Role("R1"), "BDR");
  EXPECT_EQ(Role("R2"), "DROTHER");
  EXPECT_TRUE(Lists("R1", toR2));
  EXPECT_TRUE(Pings("R1", "10.255.0.2"));
  EXPECT_NE(Said("R1", "show ip ospf neighbor")
                .find("10.255.0.2       1    FULL/DROTHER 00:00:36          172.16.0.2    Ethernet0\n"),
            std::string::npos);
}

// A network saved and loaded back keeps its router ids, and its routers
// start together: they elect afresh, as after a reload of every router.
// Typed R1, R2, R3, the switch has two network advertisements and nobody
// reaches R2's loopback; loaded back, R3, the highest id R1 and R2 both
// hear, is DR in every view and its advertisement lists them both, so PC1
// reaches it. Typed R3, R1, R2 the roles were already those: the load
// changes nothing. R1 holds R2 in INIT throughout.
TEST_F(PartedSegmentTest, ALoadedNetworkElectsAfreshAsItsRoutersStartTogether) {
  const std::string init = "10.255.0.2       1    INIT/DROTHER 00:00:36          172.16.0.2    Ethernet0\n";
  for (const auto& order : {std::vector<std::string>{"R1", "R2", "R3"}, std::vector<std::string>{"R3", "R1", "R2"}}) {
    const bool afresh = order.front() == "R1";
    SCOPED_TRACE(order.front() + " first");
    SetUp();
    ThreeOnTheSwitch(order, true);
    EXPECT_EQ(Role("R1"), afresh ? "DR" : "BDR");
    EXPECT_EQ(Pings("PC1", "10.255.0.2"), !afresh);
    EXPECT_NE(Said("R1", "show ip ospf neighbor").find(init), std::string::npos);

    testsupport::SaveAndLoadBack(s, con);
    EXPECT_EQ(Role("R1"), "BDR");
    EXPECT_EQ(Role("R2"), "BDR");
    EXPECT_EQ(Role("R3"), "DR");
    for (const char* r : {"R1", "R2", "R3"}) EXPECT_EQ(NetworkLsas(r), "172.16.0.3 172.16.0.3;") << r;
    EXPECT_NE(Said("R2", "show ip ospf").find("with ID 10.255.0.2"), std::string::npos);
    EXPECT_TRUE(Lists("R1", "O       10.255.0.2 [110/11] via 172.16.0.2, 00:00:08, Ethernet0\n"));
    EXPECT_TRUE(Pings("PC1", "10.255.0.2"));
    EXPECT_NE(Said("R1", "show ip ospf neighbor").find(init), std::string::npos);
  }
}

// R1's list denies R2; typed R1, R2, R3, R5. R1 and R2 each take the DR role
// alone, R3 takes R2's, the higher id. R5 reaches the switch's network at one
// cost by R1 (R1's advertisement) and by R3 (R2's): a router takes the
// advertisement with the higher id alone, so R5 routes by R3. Without the
// list there is one advertisement, and both ways.
TEST_F(PartedSegmentTest, OfTwoAdvertisementsOfOneNetworkTheHigherIdGivesTheRoute) {
  const std::string ospf = "network 0.0.0.0 255.255.255.255 area 0";
  for (bool list : {true, false}) {
    SCOPED_TRACE(list ? "R1's list denies R2" : "no list");
    SetUp();
    if (list) Configure("R1", {"access-list 1 deny 172.16.0.2", "access-list 1 permit any"});
    Configure("R1", {"interface ethernet 0", "ip address 172.16.0.1 255.255.255.0", "no shutdown", "interface serial 0",
                     "ip address 10.0.15.1 255.255.255.0", "no shutdown", "router ospf 1", ospf});
    if (list) Configure("R1", {"interface ethernet 0", "ip access-group 1 in"});
    Configure("R2",
              {"interface ethernet 0", "ip address 172.16.0.2 255.255.255.0", "no shutdown", "router ospf 1", ospf});
    Configure("R3", {"interface ethernet 0", "ip address 172.16.0.3 255.255.255.0", "no shutdown", "interface serial 0",
                     "ip address 10.0.35.3 255.255.255.0", "no shutdown", "router ospf 1", ospf});
    Configure("R5", {"interface serial 0", "ip address 10.0.15.5 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.35.5 255.255.255.0", "no shutdown", "router ospf 1", ospf});
    const std::string byR3 = "O       172.16.0.0 [110/74] via 10.0.35.3, 00:00:08, Serial1\n";
    const std::string byR1 = "O       172.16.0.0 [110/74] via 10.0.15.1, 00:00:08, Serial0\n";
    if (list) {
      EXPECT_EQ(NetworkLsas("R5"), "172.16.0.1 172.16.0.1;172.16.0.2 172.16.0.2;");
      EXPECT_TRUE(Lists("R5", byR3));
      EXPECT_FALSE(Lists("R5", "via 10.0.15.1"));
      EXPECT_EQ(Traced("R5", "172.16.0.2"), (Hops{"10.0.35.5", "10.0.35.3", "172.16.0.3", "172.16.0.2"}));
    } else {
      EXPECT_EQ(NetworkLsas("R5"), "172.16.0.1 172.16.0.1;");
      EXPECT_TRUE(Lists("R5", byR1 + "                   [110/74] via 10.0.35.3, 00:00:08, Serial1\n"));
    }
  }
}

// Four routers on the switch (10.0.0.1 to .4) typed R3, R4, R1, R2, R5: R3
// is DR and R4 the backup in every view, and R3's is the one network
// advertisement. R2's list 5 denies R1, yet R2 routes to R5's LAN beyond R1
// straight to R1, by R3's advertisement, as it does with a list that
// permits R1 and with no list.
TEST_F(PartedSegmentTest, ARouterReachesOneItDoesNotHearThroughTheNetwork) {
  const struct {
    const char* name;
    std::vector<std::string> list;  // R2's list 5
    bool hearsR1;
  } cases[] = {{"denies R1", {"access-list 5 deny 10.0.0.1", "access-list 5 permit any"}, false},
               {"permits R1", {"access-list 5 permit 10.0.0.1", "access-list 5 permit any"}, true},
               {"no list", {}, true}};
  for (const auto& [name, list, hearsR1] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    const std::string ospf = "network 10.0.0.0 0.255.255.255 area 0";
    for (const std::string r : {"R3", "R4"})
      Configure(r, {"interface ethernet 0", "ip address 10.0.0." + r.substr(1) + " 255.255.255.0", "no shutdown",
                    "router ospf 1", ospf});
    Configure("R1", {"interface ethernet 0", "ip address 10.0.0.1 255.255.255.0", "no shutdown", "interface serial 0",
                     "ip address 10.0.15.1 255.255.255.0", "no shutdown", "router ospf 1", ospf});
    std::vector<std::string> r2 = list;
    r2.insert(r2.end(), {"interface ethernet 0", "ip address 10.0.0.2 255.255.255.0"});
    if (!list.empty()) r2.push_back("ip access-group 5 in");
    r2.insert(r2.end(), {"no shutdown", "router ospf 1", ospf});
    Configure("R2", r2);
    Configure("R5", {"interface serial 0", "ip address 10.0.15.5 255.255.255.0", "no shutdown", "interface ethernet 0",
                     "ip address 192.168.5.1 255.255.255.0", "no shutdown", "router ospf 1", ospf,
                     "network 192.168.5.0 0.0.0.255 area 0"});
    At("PC2");
    Lines({"ip address 192.168.5.10 255.255.255.0", "ip default-gateway 192.168.5.1"});

    EXPECT_EQ(Role("R3"), "DR");
    EXPECT_EQ(Role("R4"), "BDR");
    EXPECT_EQ(Role("R2"), "DROTHER");
    EXPECT_EQ(NetworkLsas("R2"), "10.0.0.3 10.0.0.3;");
    EXPECT_EQ(Said("R2", "show ip ospf neighbor").find("10.0.15.1 ") != std::string::npos, hearsR1);
    EXPECT_TRUE(Lists("R2", "O    192.168.5.0/24 [110/84] via 10.0.0.1, 00:00:08, Ethernet0\n"));
    EXPECT_EQ(Traced("R2", "192.168.5.10"),
              (Hops{"10.0.0.2", "10.0.0.1", "10.0.15.1", "10.0.15.5", "192.168.5.1", "192.168.5.10"}));
    EXPECT_TRUE(Pings("R2", "192.168.5.10"));
  }
}

}  // namespace
