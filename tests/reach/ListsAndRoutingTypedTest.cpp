// An inbound access list judges a routing protocol's own packets as it
// judges every other packet that comes in by its interface: by their source,
// the neighbour's address on the link. A neighbour whose RIP updates or
// OSPF and EIGRP hellos it denies is no neighbour, and the routes go round
// it; RIP only listens, so the neighbour still hears the router, while OSPF
// and EIGRP lose the adjacency at both ends (the neighbour still takes the
// router's OSPF hellos, which no longer name it, and holds it in INIT). A
// list that permits the neighbour, a list applied out (which never judges
// the router's own packets) and the list taken off again leave the routing
// as it was. On 2503, 2610 and 2620 routers, typed as a learner types them.
#include <string>
#include <vector>

#include "TypedNetwork.h"

namespace {

using reachtest::Hops;

class ListsAndRoutingTest : public reachtest::TypedNetwork {
 protected:
  bool Lists(const std::string& router, const std::string& line, const std::string& show = "show ip route") {
    return Said(router, show).find(line) != std::string::npos;
  }
  void Run(const std::string& router, const std::vector<std::string>& lines) {
    At(router);
    Lines({"enable", "configure terminal"});
    for (const std::string& l : lines) Lines({l});
    Lines({"end"});
  }
};

// One process in the square of eigrp-square: R1 (2620) reaches R4's LAN
// 192.168.4.0/24 by R2 (2610) over Serial0/0 or by R3 (2503) over Serial0/1,
// at equal cost. R1's list 1 permits only that LAN, and its implicit deny
// drops what R2 sends from 10.0.12.2.
struct Process {
  const char* name;
  std::vector<std::string> lines, r4Lines;
  const char* bothWays;    // R1's route to R4's LAN by R2, with its twin by R3
  const char* roundWay;    // R1's route to R4's LAN by R3 alone
  const char* neighbours;  // the show that lists a router's neighbours
  const char* r2OnR1;      // how R1's show names R2
  const char* r1OnR2;      // how R2's show names R1
  const char* r1OnR2Cut;   // how it names R1 while R1's list drops what R2 sends; none: it does not
  const char* r2Learns;    // R2's route to R1's Serial0/1 link with the list in place
};

const Process kProcesses[] = {
    {"RIP",
     {"router rip", "network 10.0.0.0"},
     {"router rip", "network 10.0.0.0", "network 192.168.4.0"},
     "R    192.168.4.0/24 [120/2] via 10.0.12.2, 00:00:08, Serial0/0\n"
     "                    [120/2] via 10.0.13.3, 00:00:08, Serial0/1\n",
     "R    192.168.4.0/24 [120/2] via 10.0.13.3, 00:00:08, Serial0/1\n",
     "show ip protocols",
     "    10.0.12.2       120",
     "    10.0.12.1       120",
     "    10.0.12.1       120",
     // RIP only listens: R2 still hears R1.
     "R       10.0.13.0 [120/1] via 10.0.12.1, 00:00:08, Serial0/0\n"},
    {"OSPF",
     {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"},
     {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "network 192.168.4.0 0.0.0.255 area 0"},
     "O    192.168.4.0/24 [110/138] via 10.0.12.2, 00:00:08, Serial0/0\n"
     "                    [110/138] via 10.0.13.3, 00:00:08, Serial0/1\n",
     "O    192.168.4.0/24 [110/138] via 10.0.13.3, 00:00:08, Serial0/1\n",
     "show ip ospf neighbor",
     "10.0.12.2    Serial0/0",
     "10.0.12.1    Serial0/0",
     "INIT/  -     00:00:36          10.0.12.1    Serial0/0",
     // The adjacency went at both ends: R2 goes round by R4 and R3.
     "O       10.0.13.0 [110/192] via 10.0.24.4, 00:00:08, Serial0/1\n"},
    {"EIGRP",
     {"router eigrp 1", "network 10.0.0.0"},
     {"router eigrp 1", "network 10.0.0.0", "network 192.168.4.0"},
     "D    192.168.4.0/24 [90/2707456] via 10.0.12.2, 00:00:08, Serial0/0\n"
     "                    [90/2707456] via 10.0.13.3, 00:00:08, Serial0/1\n",
     "D    192.168.4.0/24 [90/2707456] via 10.0.13.3, 00:00:08, Serial0/1\n",
     "show ip eigrp neighbors",
     "10.0.12.2               Serial0/0",
     "10.0.12.1               Serial0/0",
     nullptr,
     "D       10.0.13.0 [90/3193856] via 10.0.24.4, 00:00:08, Serial0/1\n"},
};

const Hops kByR2{"10.0.12.1", "10.0.12.2", "10.0.24.2", "10.0.24.4", "192.168.4.1"};
const Hops kByR3{"10.0.13.1", "10.0.13.3", "10.0.34.3", "10.0.34.4", "192.168.4.1"};

TEST_F(ListsAndRoutingTest, AnInboundListThatDeniesTheNeighbourCutsItsRoutes) {
  for (const Process& p : kProcesses) {
    SCOPED_TRACE(p.name);
    SetUp();
    Load("eigrp-square");
    for (const char* r : {"R1", "R2", "R3"}) Run(r, p.lines);
    Run("R4", p.r4Lines);
    ASSERT_TRUE(Lists("R1", p.bothWays)) << Said("R1", "show ip route");
    EXPECT_EQ(Traced("R1", "192.168.4.1"), kByR2);

    // Applied out, the list judges nothing of the routing.
    Run("R1", {"access-list 1 permit 192.168.4.0 0.0.0.255", "int s0/0", "ip access-group 1 out"});
    EXPECT_TRUE(Lists("R1", p.bothWays));
    EXPECT_TRUE(Lists("R1", p.r2OnR1, p.neighbours));
    EXPECT_EQ(Traced("R1", "192.168.4.1"), kByR2) << "R1's own echoes are not judged out";

    // In, it drops R2's updates or hellos: R1 goes round by R3.
    Run("R1", {"interface serial 0/0", "no ip access-group 1 out", "ip access-group 1 in"});
    EXPECT_TRUE(Lists("R1", p.roundWay)) << Said("R1", "show ip route");
    EXPECT_FALSE(Lists("R1", "via 10.0.12.2"));
    EXPECT_FALSE(Lists("R1", p.r2OnR1, p.neighbours));
    EXPECT_EQ(Traced("R1", "192.168.4.1"), kByR3);
    EXPECT_TRUE(Reaches("R1", "192.168.4.1"));
    EXPECT_TRUE(Lists("R2", p.r2Learns)) << Said("R2", "show ip route");
    if (p.r1OnR2Cut)
      EXPECT_TRUE(Lists("R2", p.r1OnR2Cut, p.neighbours)) << Said("R2", p.neighbours);
    else
      EXPECT_FALSE(Lists("R2", p.r1OnR2, p.neighbours));

    // Taken off, the routes come back.
    Run("R1", {"interface serial 0/0", "no ip access-group 1 in"});
    EXPECT_TRUE(Lists("R1", p.bothWays));
    EXPECT_TRUE(Lists("R2", p.r1OnR2, p.neighbours));
    EXPECT_EQ(Traced("R1", "192.168.4.1"), kByR2);

    // A list that permits the neighbour's link keeps them.
    Run("R1", {"access-list 1 permit 10.0.12.0 0.0.0.255", "interface serial 0/0", "ip access-group 1 in"});
    EXPECT_TRUE(Lists("R1", p.bothWays));
    EXPECT_TRUE(Lists("R1", p.r2OnR1, p.neighbours));
    EXPECT_EQ(Traced("R1", "192.168.4.1"), kByR2);
  }
}

// Three OSPF routers on the switch of eigrp-segment, R1 (2610), R2 (2620)
// and R3 (2503), started R3 first, then R2, then R1: R3 is DR, R2 BDR, as
// roles are held by the routers already there. R2's list denies R1 alone:
// that pair parts (R1, which still takes R2's hellos, holds it in INIT),
// each keeps R3 and R3 keeps both; R1, hearing no backup, takes itself for
// one, R3 keeps R2. R1 routes by R3's network
// advertisement, which lists R2: to R2's link straight to R2, which it no
// longer hears and whose list drops what R1 sends, and to R4's LAN by R2
// and R3 at equal cost.
TEST_F(ListsAndRoutingTest, OnASwitchTheListPartsOnlyThePairItSeparates) {
  Load("eigrp-segment");
  for (const char* r : {"R3", "R2", "R1"}) Run(r, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
  Run("R4", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "network 192.168.4.0 0.0.0.255 area 0"});
  const std::string r2 = "10.0.24.2       1    FULL/BDR     00:00:36          10.0.0.2    Ethernet0/0\n";
  const std::string r3 = "10.0.34.3       1    FULL/DR      00:00:36          10.0.0.3    Ethernet0/0\n";
  ASSERT_TRUE(Lists("R1", r2 + r3, "show ip ospf neighbor"));
  EXPECT_TRUE(Lists("R1", "O       10.0.24.0 [110/74] via 10.0.0.2, 00:00:08, Ethernet0/0\n"));

  Run("R2", {"access-list 1 deny 10.0.0.1", "access-list 1 permit any", "interface fastethernet 0/0",
             "ip access-group 1 in"});
  const std::string r1 = Said("R1", "show ip ospf neighbor");
  EXPECT_NE(r1.find("10.0.24.2       1    INIT/DROTHER 00:00:36          10.0.0.2    Ethernet0/0\n"), std::string::npos)
      << r1;
  EXPECT_NE(r1.find(r3), std::string::npos) << r1;
  const std::string onR2 = Said("R2", "show ip ospf neighbor");
  EXPECT_EQ(onR2.find("10.0.0.1 "), std::string::npos) << onR2;
  EXPECT_NE(onR2.find("10.0.34.3       1    FULL/DR      00:00:36          10.0.0.3    FastEthernet0/0\n"),
            std::string::npos)
      << onR2;
  const std::string onR3 = Said("R3", "show ip ospf neighbor");
  EXPECT_NE(onR3.find("10.0.0.1       1    FULL/DROTHER 00:00:36          10.0.0.1    Ethernet0\n"), std::string::npos)
      << onR3;
  EXPECT_NE(onR3.find("10.0.24.2       1    FULL/BDR     00:00:36          10.0.0.2    Ethernet0\n"), std::string::npos)
      << onR3;
  EXPECT_TRUE(
      Lists("R2", "Neighbor Count is 1, Adjacent neighbor count is 1", "show ip ospf interface fastethernet 0/0"));

  EXPECT_TRUE(Lists("R1",
                    "O       10.0.24.0 [110/74] via 10.0.0.2, 00:00:08, Ethernet0/0\n"
                    "O       10.0.34.0 [110/74] via 10.0.0.3, 00:00:08, Ethernet0/0\n"
                    "O    192.168.4.0/24 [110/84] via 10.0.0.2, 00:00:08, Ethernet0/0\n"
                    "                    [110/84] via 10.0.0.3, 00:00:08, Ethernet0/0\n"))
      << Said("R1", "show ip route");
  EXPECT_TRUE(Lists("R1", "State BDR", "show ip ospf interface ethernet 0/0"));
  EXPECT_FALSE(Reaches("R1", "10.0.24.2")) << "R2 drops what R1 sends";
  EXPECT_EQ(Traced("R1", "10.0.34.4"), (Hops{"10.0.0.1", "10.0.0.3", "10.0.34.3", "10.0.34.4"}));

  // Taken off, the pair meets again.
  Run("R2", {"interface fastethernet 0/0", "no ip access-group 1 in"});
  EXPECT_TRUE(Lists("R1", r2 + r3, "show ip ospf neighbor"));
}

}  // namespace
