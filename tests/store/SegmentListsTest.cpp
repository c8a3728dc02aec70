// The switched-segment lists over small fixture networks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "store/SegmentLists.h"
#include "support/TestDb.h"

using testsupport::FixtureNetwork;

namespace {

using Rows = std::vector<std::string>;

Rows Read(common::Db& db, const std::string& sql) {
  Rows out;
  for (auto& r : db.Query(sql).rows) {
    std::string line;
    for (auto& v : r) line += (line.empty() ? "" : " ") + v.Text();
    out.push_back(line);
  }
  return out;
}

// Sorting both sides lets a case list its rows in any order; duplicates survive, so a row expected
// twice must appear twice.
Rows Sorted(Rows r) {
  std::sort(r.begin(), r.end());
  return r;
}

// One fixture network and the rows both lists must hold after building it; `build` fills a network
// that starts empty on a new session.
struct NetCase {
  const char* name;
  std::function<void(FixtureNetwork&)> build;
  Rows eth;  // master_ip sub_ip, any order
  Rows sw;   // sub_dev mast_ip mast_int mast_dev, any order
};

const char* kMask = "255.255.255.0";

// PC P on segment 10.0.0.0/24 behind `switches` switches in a line to router R.
void Line(FixtureNetwork& n, int switches) {
  // The switches' interfaces get no address. prev/prevInt hold the chain's free end, and each
  // switch joins it by FastEthernet0/1 and offers FastEthernet0/2 as the next end. With switches =
  // 2 the links run R.Ethernet0–S1.Fa0/1, S1.Fa0/2–S2.Fa0/1, S2.Fa0/2–P.ethernet0.
  n.Device("R", 1);
  n.Interface("R", "Ethernet0", "10.0.0.1", kMask);
  std::string prev = "R", prevInt = "Ethernet0";
  for (int i = 1; i <= switches; ++i) {
    std::string sw = "S" + std::to_string(i);
    n.Device(sw, 2);
    n.Interface(sw, "FastEthernet0/1");
    n.Interface(sw, "FastEthernet0/2");
    n.Link(prev, prevInt, sw, "FastEthernet0/1");
    prev = sw;
    prevInt = "FastEthernet0/2";
  }
  n.Device("P", 3);
  n.Interface("P", "ethernet0", "10.0.0.9", kMask);
  n.Link(prev, prevInt, "P", "ethernet0");
}

}  // namespace

TEST(SegmentLists, BuiltFromTheLinks) {
  const NetCase cases[] = {
      {"PC linked straight to a router",
       [](FixtureNetwork& n) { Line(n, 0); },
       {"10.0.0.1 10.0.0.9"},
       {"P 10.0.0.1 Ethernet0 R"}},
      {"PC on another network than its router",
       [](FixtureNetwork& n) {
         Line(n, 0);
         n.Device("Q", 3);
         n.Interface("Q", "ethernet0", "10.7.0.9", kMask);
         n.Interface("R", "Ethernet1", "10.0.1.1", kMask);
         n.Link("R", "Ethernet1", "Q", "ethernet0");
       },
       {"10.0.0.1 10.0.0.9"},
       {"P 10.0.0.1 Ethernet0 R", "Q 10.0.1.1 Ethernet1 R"}},
      {"PC, switch, router: the switch's own address counts too",
       [](FixtureNetwork& n) {
         Line(n, 1);
         n.SwitchAddress("S1", "10.0.0.5", kMask);
       },
       {"10.0.0.1 10.0.0.9", "10.0.0.1 10.0.0.5"},
       {"S1 10.0.0.1 Ethernet0 R", "P 10.0.0.1 Ethernet0 R"}},
      {"a switch whose management address is NA is in no row",
       [](FixtureNetwork& n) {
         Line(n, 1);
         // With NA as its address, S1 adds no eth_iplist row, but it keeps its sw_riplist row.
         n.SwitchAddress("S1", "NA", "NA");
       },
       {"10.0.0.1 10.0.0.9"},
       {"S1 10.0.0.1 Ethernet0 R", "P 10.0.0.1 Ethernet0 R"}},
      {"two switches between PC and router",
       [](FixtureNetwork& n) { Line(n, 2); },
       {"10.0.0.1 10.0.0.9"},
       {"S1 10.0.0.1 Ethernet0 R", "S2 10.0.0.1 Ethernet0 R", "P 10.0.0.1 Ethernet0 R"}},
      {"three switches: the search goes on breadth first",
       [](FixtureNetwork& n) { Line(n, 3); },
       {"10.0.0.1 10.0.0.9"},
       {"S1 10.0.0.1 Ethernet0 R", "S2 10.0.0.1 Ethernet0 R", "S3 10.0.0.1 Ethernet0 R", "P 10.0.0.1 Ethernet0 R"}},
      {"a switch between two routers fronts the PC twice",
       [](FixtureNetwork& n) {
         Line(n, 1);
         n.Device("R2", 1);
         n.Interface("R2", "Ethernet0", "10.0.0.2", kMask);
         n.Interface("S1", "FastEthernet0/3");
         n.Link("R2", "Ethernet0", "S1", "FastEthernet0/3");
       },
       {"10.0.0.1 10.0.0.9", "10.0.0.2 10.0.0.9"},
       {"S1 10.0.0.1 Ethernet0 R", "P 10.0.0.1 Ethernet0 R", "S1 10.0.0.2 Ethernet0 R2", "P 10.0.0.2 Ethernet0 R2"}},
      {"routers linked to routers or to nothing give no rows",
       [](FixtureNetwork& n) {
         // With no switch and no PC anywhere, neither list gains a row, not even for B's unlinked
         // Ethernet0.
         n.Device("A", 1);
         n.Device("B", 1);
         n.Interface("A", "Serial0", "10.1.1.1", kMask);
         n.Interface("B", "Serial0", "10.1.1.2", kMask);
         n.Interface("B", "Ethernet0", "10.2.2.1", kMask);
         n.Link("A", "Serial0", "B", "Serial0");
       },
       {},
       {}},
      {"two links between the first and second switch give two rows for the second",
       [](FixtureNetwork& n) {
         // The parallel link gives S2 two paths from S1; its row is expected twice, so the list
         // keeps one row per path found.
         Line(n, 2);
         n.Interface("S1", "FastEthernet0/3");
         n.Interface("S2", "FastEthernet0/3");
         n.Link("S1", "FastEthernet0/3", "S2", "FastEthernet0/3");
       },
       {"10.0.0.1 10.0.0.9"},
       {"S1 10.0.0.1 Ethernet0 R", "S2 10.0.0.1 Ethernet0 R", "S2 10.0.0.1 Ethernet0 R", "P 10.0.0.1 Ethernet0 R"}},
      {"a switch behind another router gets no row for the first router",
       [](FixtureNetwork& n) {
         // No interface has an address, so S's row shows UA as its router address. S is reached
         // only through B's Ethernet0, and A, behind B's serial link, gives S no row.
         n.Device("A", 1);
         n.Device("B", 1);
         n.Device("S", 2);
         n.Interface("A", "Serial0");
         n.Interface("B", "Serial0");
         n.Interface("B", "Ethernet0");
         n.Interface("S", "FastEthernet0/1");
         n.Link("A", "Serial0", "B", "Serial0");
         n.Link("B", "Ethernet0", "S", "FastEthernet0/1");
       },
       {},
       {"S UA Ethernet0 B"}},
      {"an empty network", [](FixtureNetwork&) {}, {}, {}},
  };
  for (auto& c : cases) {
    // Each case gets its own database from ShippedDb, with a Session and FixtureNetwork over it,
    // so no rows carry over from one case to the next.
    common::Db db = testsupport::ShippedDb();
    store::Session s(db);
    FixtureNetwork net(s);
    c.build(net);
    // The eth list is built before the switch list here, and both are read only after both builds.
    store::BuildEthIpList(s);
    store::BuildSwRipList(s);
    EXPECT_EQ(Sorted(Read(db, "SELECT master_ip, sub_ip FROM eth_iplist")), Sorted(c.eth)) << c.name;
    EXPECT_EQ(Sorted(Read(db, "SELECT sub_dev, mast_ip, mast_int, mast_dev FROM sw_riplist")), Sorted(c.sw)) << c.name;
    // A second run adds nothing.
    store::BuildEthIpList(s);
    // After the second build the row count must still equal the expected count, so rebuilding must
    // not append copies of the first run's rows.
    EXPECT_EQ(Read(db, "SELECT count(*) FROM eth_iplist"), Rows{std::to_string(c.eth.size())}) << c.name;
  }
}

TEST(SegmentLists, TwoSwitchStageStopsAtTheFirstRouterFacingCandidate) {
  // P - S1; S1 links to S2 (then to router RA on P's network) and to S3 (then
  // to router RB on another network). S1's rows list S2 before S3, so S3 is
  // examined first and ends the search although its router is on another network.
  common::Db db = testsupport::ShippedDb();
  store::Session s(db);
  FixtureNetwork n(s);
  n.Device("P", 3);
  n.Device("S1", 2);
  n.Device("S2", 2);
  n.Device("S3", 2);
  n.Device("RA", 1);
  n.Device("RB", 1);
  n.Interface("P", "ethernet0", "10.0.0.9", kMask);
  // S1 gets three ports. The comma operator gives S2 and S3 two each in one loop.
  for (auto* i : {"Fa1", "Fa2", "Fa3"}) n.Interface("S1", i);
  for (auto* i : {"Fa1", "Fa2"}) n.Interface("S2", i), n.Interface("S3", i);
  n.Interface("RA", "Ethernet0", "10.0.0.1", kMask);
  n.Interface("RB", "Ethernet0", "10.5.0.1", kMask);
  n.Link("P", "ethernet0", "S1", "Fa1");
  // S1's Fa2 link to S2 is made before its Fa3 link to S3; the comment above relies on this order.
  n.Link("S1", "Fa2", "S2", "Fa1");
  n.Link("S1", "Fa3", "S3", "Fa1");
  n.Link("S2", "Fa2", "RA", "Ethernet0");
  n.Link("S3", "Fa2", "RB", "Ethernet0");
  store::BuildEthIpList(s);
  EXPECT_EQ(Read(db, "SELECT master_ip, sub_ip FROM eth_iplist"), Rows{});
}

TEST(SegmentLists, AddEntriesTakesEveryRouterEthernetOnTheNetwork) {
  common::Db db = testsupport::ShippedDb();
  store::Session s(db);
  FixtureNetwork n(s);
  n.Device("A", 1);
  n.Device("B", 1);
  n.Device("C", 1);
  n.Interface("A", "Ethernet0", "10.0.0.1", kMask);
  n.Interface("B", "FastEthernet0/0", "10.0.0.2", kMask);
  n.Interface("B", "Serial0", "10.0.0.3", kMask);      // not Ethernet
  n.Interface("C", "Ethernet0", "Unassigned", kMask);  // no address
  n.Interface("C", "Ethernet1", "10.0.1.1", kMask);    // another network
  store::AddEthIpListEntries(s, "10.0.0.50", kMask);
  EXPECT_EQ(Sorted(Read(db, "SELECT master_ip, sub_ip FROM eth_iplist")),
            Sorted({"10.0.0.1 10.0.0.50", "10.0.0.2 10.0.0.50"}));
  store::AddEthIpListEntries(s, "10.0.0.50", kMask);  // no test for equal rows
  // The repeat adds the same two rows again, giving 2 + 2 = 4.
  EXPECT_EQ(Read(db, "SELECT count(*) FROM eth_iplist"), Rows{"4"});
  // Addresses too short, written as UA, or holding non-digits add no rows.
  for (auto* bad : {"10.0.0", "UA", "10.0.0.x"}) store::AddEthIpListEntries(s, bad, kMask);
  EXPECT_EQ(Read(db, "SELECT count(*) FROM eth_iplist"), Rows{"4"});
}
