// The interfaces OSPF runs on and its neighbours there, typed router by
// router: only the interfaces a statement covers, each with the network
// type its kind gives, and on a shared Ethernet the designated router and
// its backup that the router ids elect, again when one of them leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OspfLan.h"
#include "support/SaveAndLoad.h"

namespace {

// Each test runs once for each Looks value given at the instantiation below. SetUp stores the
// parameter in the inherited looks field only after the base SetUp has run, so whatever that setup
// does cannot overwrite it.
class OspfInterfaceShowsTest : public showtest::OspfConsole, public ::testing::WithParamInterface<testsupport::Looks> {
 protected:
  void SetUp() override {
    OspfConsole::SetUp();
    looks = GetParam();
  }
};

// R1 on the default network: its Ethernet alone on its segment, Serial0 to
// R2, a loopback, and Serial1 addressed but covered by no statement.
TEST_P(OspfInterfaceShowsTest, OnlyTheInterfacesOspfRunsOnEachWithTheTypeOfItsKind) {
  // R2 is typed first and has no other address, so its router id is 10.1.1.2. That is the
  // neighbour the serial 0 case expects R1 to be adjacent with. Its area 1 matches R1's statement
  // for 10.1.1.0.
  Configure("R2", {"interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown", "router ospf 1",
                   "network 10.1.1.0 0.0.0.255 area 1"});
  Configure("R1", {"interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown", "interface serial 0",
                   "ip address 10.1.1.1 255.255.255.0", "no shutdown", "interface serial 1",
                   "ip address 10.9.9.1 255.255.255.0", "no shutdown", "interface loopback 0",
                   "ip address 1.1.1.1 255.255.255.255", "router ospf 1", "network 192.168.1.0 0.0.0.255 area 0",
                   "network 10.1.1.0 0.0.0.255 area 1", "network 1.1.1.1 0.0.0.0 area 0"});
  // Each case pairs a typed line with a fragment that must appear in its output, lines joined with
  // "|". The abbreviated "sh ip os int s0" must reach the same layout as the full command.
  // Loopback 5 was never created, so that line is refused.
  const struct {
    const char* line;
    const char* shown;
  } cases[] = {
      {"show ip ospf interface ethernet 0",
       "Ethernet0 is up, line protocol is up|  Internet Address 192.168.1.1/24, Area 0|"
       "  Process ID 1, Router ID 1.1.1.1, Network Type BROADCAST, Cost: 10|"
       "  Transmit Delay is 1 sec, State DR, Priority 1|"
       "  Designated Router (ID) 1.1.1.1, Interface address 192.168.1.1|"
       "  No backup designated router on this network|"},
      {"sh ip os int s0",
       "Serial0 is up, line protocol is up|  Internet Address 10.1.1.1/24, Area 1|"
       "  Process ID 1, Router ID 1.1.1.1, Network Type POINT_TO_POINT, Cost: 64|"
       "  Transmit Delay is 1 sec, State POINT_TO_POINT,|"},
      {"show ip ospf interface serial 0",
       "  Neighbor Count is 1, Adjacent neighbor count is 1|"
       "    Adjacent with neighbor 10.1.1.2|"},
      {"show ip ospf interface loopback 0",
       "  Process ID 1, Router ID 1.1.1.1, Network Type LOOPBACK, Cost: 1|"
       "  Loopback interface is treated as a stub Host"},
      {"show ip ospf interface serial 1", ", line protocol is down|  OSPF not enabled on this interface"},
      {"show ip ospf interface loopback 5", "Command Not Found"},
  };
  // The first pass checks the network as typed. Its last step saves and loads back, so the second
  // pass runs the same checks on the loaded network, and no further save follows it.
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "saved and loaded back" : "as typed");
    for (const auto& c : cases) EXPECT_NE(At("R1", c.line).find(c.shown), std::string::npos) << c.line;
    const std::string all = At("R1", "show ip ospf interface");
    // The expected list names each interface heading with its area and nothing more. Serial1, or
    // any extra interface, would make the string differ.
    EXPECT_EQ(PerHeadedInterface(AllPages("show ip ospf interface"), ", Area "), "Ethernet0 0;Loopback0 0;Serial0 1;");
    EXPECT_EQ(all.find("Serial1"), std::string::npos) << "no statement covers it";
    // The first POINT_TO_POINT after Ethernet0's block must be the same one found from Serial0's.
    // With the order Ethernet0, Loopback0, Serial0, the search from Ethernet0 skips past the
    // loopback to Serial0's line. Had the Ethernet block printed the type itself, the first search
    // would stop earlier.
    EXPECT_EQ(all.find("POINT_TO_POINT", all.find("Ethernet0")), all.find("POINT_TO_POINT", all.find("Serial0")))
        << "the Ethernet is a broadcast network";
    if (!loaded) testsupport::SaveAndLoadBack(s, con);
  }
}

// Four routers on one switch, each typed in turn: R1, whose loopback
// 192.168.0.1 is its router id whatever the addresses, comes first and is
// the designated router, R2 the next and its backup; two others stay at
// two-way with each other. When the designated router's Ethernet goes, the
// backup takes over and the highest id left (by number) backs it up.
TEST_P(OspfInterfaceShowsTest, TheRouterIdsElectTheDesignatedRouterAndItsBackup) {
  auto configure = [&] {
    Configure("R1",
              {"interface ethernet 0", "ip address 10.0.0.1 255.255.255.0", "no shutdown", "interface serial 0",
               "ip address 10.1.1.1 255.255.255.252", "no shutdown", "interface loopback 0",
               "ip address 192.168.0.1 255.255.255.255", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
    Configure("R2", {"interface ethernet 0", "ip address 10.0.0.2 255.255.255.0", "no shutdown", "interface serial 0",
                     "ip address 10.1.1.2 255.255.255.252", "no shutdown", "router ospf 1",
                     "network 10.0.0.0 0.255.255.255 area 0"});
    for (const char* r : {"R3", "R4"})
      Configure(r, {"interface ethernet 0",
                    r == std::string("R3") ? "ip address 10.0.0.3 255.255.255.0" : "ip address 10.0.0.4 255.255.255.0",
                    "no shutdown", "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0"});
  };
  const struct {
    const char* router;
    const char* neighbours;
    const char* state;    // of its Ethernet0
    const char* elected;  // the designated router and backup lines
    const char* counts;
  } before[] =
      {
          {"R1",
           "10.1.1.2 FULL/BDR 10.0.0.2 Ethernet0;10.0.0.3 FULL/DROTHER 10.0.0.3 Ethernet0;"
           "10.0.0.4 FULL/DROTHER 10.0.0.4 Ethernet0;10.1.1.2 FULL/ - 10.1.1.2 Serial0;",
           "State DR, Priority 1", nullptr, "Neighbor Count is 3, Adjacent neighbor count is 3"},
          {"R2",
           "192.168.0.1 FULL/DR 10.0.0.1 Ethernet0;10.0.0.3 FULL/DROTHER 10.0.0.3 Ethernet0;"
           "10.0.0.4 FULL/DROTHER 10.0.0.4 Ethernet0;192.168.0.1 FULL/ - 10.1.1.1 Serial0;",
           "State BDR, Priority 1", nullptr, "Neighbor Count is 3, Adjacent neighbor count is 3"},
          {"R3",
           "192.168.0.1 FULL/DR 10.0.0.1 Ethernet0;10.1.1.2 FULL/BDR 10.0.0.2 Ethernet0;"
           "10.0.0.4 2WAY/DROTHER 10.0.0.4 Ethernet0;",
           "State DROTHER, Priority 1",
           "  Designated Router (ID) 192.168.0.1, Interface address 10.0.0.1|"
           "  Backup Designated router (ID) 10.1.1.2, Interface address 10.0.0.2|",
           "Neighbor Count is 3, Adjacent neighbor count is 2|"
           "    Adjacent with neighbor 192.168.0.1  (Designated Router)|"
           "    Adjacent with neighbor 10.1.1.2  (Backup Designated Router)|"},
      },
    after[] = {
        {"R1", "10.1.1.2 FULL/ - 10.1.1.2 Serial0;", "Ethernet0 is administratively down, line protocol is down",
         "State DOWN, Priority 1|  Timer intervals", "Neighbor Count is 0, Adjacent neighbor count is 0"},
        {"R2",
         "10.0.0.3 FULL/DROTHER 10.0.0.3 Ethernet0;10.0.0.4 FULL/BDR 10.0.0.4 Ethernet0;"
         "192.168.0.1 FULL/ - 10.1.1.1 Serial0;",
         "State DR, Priority 1",
         "  Designated Router (ID) 10.1.1.2, Interface address 10.0.0.2|"
         "  Backup Designated router (ID) 10.0.0.4, Interface address 10.0.0.4|",
         "Neighbor Count is 2, Adjacent neighbor count is 2"},
        {"R3", "10.1.1.2 FULL/DR 10.0.0.2 Ethernet0;10.0.0.4 FULL/BDR 10.0.0.4 Ethernet0;", "State DROTHER, Priority 1",
         nullptr, "Neighbor Count is 2, Adjacent neighbor count is 2"},
    };
  // The lambda is generic so that one body serves both arrays; they share the unnamed struct type.
  // Each null fragment is skipped rather than searched for.
  auto expect = [&](const auto& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.router);
      EXPECT_EQ(Neighbours(c.router), c.neighbours);
      const std::string shown = At(c.router, "show ip ospf interface ethernet 0");
      for (const char* part : {c.state, c.elected, c.counts})
        if (part) {
          EXPECT_NE(shown.find(part), std::string::npos) << part << "\n" << shown;
        }
    }
  };
  // The first lambda loads the lab the steps start from. Each checkpoint then names a step, the
  // action that makes it, and the checks that must hold after it.
  testsupport::EachCheckpoint([&] { Load("routers-on-one-segment"); },
                              {{"the four routers", configure, [&] { expect(before); }},
                               {"R1's Ethernet shut",
                                [&] {
                                  Configure("R1", {"interface ethernet 0", "shutdown"});
                                },
                                [&] { expect(after); }}});
}

// Both values run every test, and LooksName turns each value into the name of its instantiation.
INSTANTIATE_TEST_SUITE_P(TypedTwice, OspfInterfaceShowsTest,
                         ::testing::Values(testsupport::Looks::AfterEveryLine, testsupport::Looks::Never),
                         testsupport::LooksName);

}  // namespace
