// "network" under RIP, EIGRP and OSPF, and "no router ...", on small
// networks in the live tables.
#include "RoutingFixture.h"

namespace {

using commandtest::Three;
using routingtest::RoutingTest;
using routingtest::Rows;

// R1 Ethernet0 10.1.1.1/24, Serial0 10.1.2.1/24 linked to R2 Serial0
// 10.1.2.2/24; R2 Serial1 10.2.0.1/16 linked to R3 Serial0 10.2.0.2/16.
class NetworkCommandTest : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    testsupport::FixtureNetwork net(s);
    for (const char* r : {"R1", "R2", "R3"}) net.Device(r, 1);
    net.Interface("R1", "Ethernet0", "10.1.1.1", "255.255.255.0");
    net.Interface("R1", "Serial0", "10.1.2.1", "255.255.255.0");
    net.Interface("R2", "Serial0", "10.1.2.2", "255.255.255.0");
    net.Interface("R2", "Serial1", "10.2.0.1", "255.255.0.0");
    net.Interface("R3", "Serial0", "10.2.0.2", "255.255.0.0");
    net.Link("R1", "Serial0", "R2", "Serial0");
    net.Link("R2", "Serial1", "R3", "Serial0");
  }
  void NoRouter(const std::string& router, const std::string& protocol) {
    At(router, "1", "(config)#");
    s.CurRouterProtocol = net::tables::ProtocolOfLetter(protocol);
    commands::routing::RemoveRoutingProtocol(s);
  }
  // Each interface of the network as "device interface column...", in table order.
  Rows Column(const std::string& table, const std::string& columns) {
    return Read("SELECT d.dev_name || ' ' || i.int_name || ' ' || " + columns + " FROM " + table +
                " i JOIN rout_dev d "
                "ON d.dev_no = i.ref ORDER BY i.rowid");
  }
};

TEST_F(NetworkCommandTest, RipAndEigrpCoverTheClassfulNetworkOfTheTypedAddress) {
  Network("R1", "r", "11.1.1.0");  // another class A network
  Network("R1", "r", "127.0.0.0");
  EXPECT_EQ(Read("SELECT DISTINCT nw_protocol FROM route_ip"), Rows{"d"});
  Network("R1", "r", "10.1.1.0");
  EXPECT_EQ(Column("route_ip", "nw_protocol"),
            (Rows{"R1 Ethernet0 r", "R1 Serial0 r", "R2 Serial0 d", "R2 Serial1 d", "R3 Serial0 d"}))
      << "10.1.1.0 stands for 10.0.0.0: every 10.x interface of the router, and no other router's";
  Network("R2", "e", "10.2.0.0");
  EXPECT_EQ(Column("eigrp_ip", "nw_protocol"),
            (Rows{"R1 Ethernet0 d", "R1 Serial0 d", "R2 Serial0 e", "R2 Serial1 e", "R3 Serial0 d"}));
  EXPECT_EQ(Read("SELECT DISTINCT nw_protocol FROM ospf_ip"), Rows{"d"});
}

// Addresses are unique through the commands, but a loaded network may hold
// one twice: another router's interface does not join this router's process.
TEST_F(NetworkCommandTest, OnlyTheConsolesRouterTakesTheMarks) {
  testsupport::FixtureNetwork more(s);
  more.Device("R1", 1);
  more.Device("R9", 1);
  more.Interface("R1", "Ethernet0", "10.1.1.1", "255.255.255.0");
  more.Interface("R9", "Ethernet0", "10.1.1.1", "255.255.255.0");
  Network("R1", "r", "10.1.1.0");
  Network("R1", "o", "10.1.1.0", "0.0.0.255", 1);
  EXPECT_EQ(Column("route_ip", "nw_protocol"), (Rows{"R1 Ethernet0 r", "R9 Ethernet0 d"}));
  EXPECT_EQ(Column("ospf_ip", "nw_protocol || int_area_num"), (Rows{"R1 Ethernet0 o1", "R9 Ethernet0 d-1"}));
}

TEST_F(NetworkCommandTest, OspfPutsTheWildcardsInterfacesAndTheirPeersIntoTheArea) {
  Network("R1", "o", "10.1.2.0", "0.0.0.255", 1);
  EXPECT_EQ(
      Column("ospf_ip", "nw_protocol || int_area_num || ' ' || nxt_int_area_num"),
      (Rows{"R1 Ethernet0 d-1 -1", "R1 Serial0 o1 -1", "R2 Serial0 d-1 1", "R2 Serial1 d-1 -1", "R3 Serial0 d-1 -1"}));
  Network("R2", "o", "10.2.0.0", "0.0.0.3", 3);         // 10.2.0.1: only the two low bits differ
  Network("R3", "o", "1.1.1.1", "255.255.255.255", 4);  // every addressed interface
  EXPECT_EQ(
      Column("ospf_ip", "nw_protocol || int_area_num || ' ' || nxt_int_area_num"),
      (Rows{"R1 Ethernet0 d-1 -1", "R1 Serial0 o1 -1", "R2 Serial0 d-1 1", "R2 Serial1 o3 4", "R3 Serial0 o4 3"}));
  EXPECT_EQ(Read("SELECT DISTINCT nw_protocol FROM route_ip"), Rows{"d"});
}

TEST_F(NetworkCommandTest, AnAreaJoinsTheBackboneThroughARouterOnIt) {
  Network("R2", "o", "10.2.0.0", "0.0.255.255", 1);  // R2 is on no backbone yet
  EXPECT_EQ(Read("SELECT DISTINCT con_to_backbone FROM ospf_ip"), Rows{"0"});

  Network("R1", "o", "10.1.1.0", "0.0.0.255", 0);
  Network("R1", "o", "10.1.2.0", "0.0.0.255", 1);
  EXPECT_EQ(Column("ospf_ip", "int_area_num || ' ' || con_to_backbone || nxt_con_to_backbone"),
            (Rows{"R1 Ethernet0 0 10", "R1 Serial0 1 10", "R2 Serial0 -1 01", "R2 Serial1 1 10", "R3 Serial0 -1 01"}));

  // An area joined elsewhere passes the flag to rows that enter it later.
  Network("R3", "o", "10.2.0.2", "0.0.0.0", 1);
  EXPECT_EQ(Read("SELECT con_to_backbone FROM ospf_ip WHERE int_name = 'Serial0' AND ref = 3"), Rows{"1"});
}

TEST_F(NetworkCommandTest, EnteringTheBackboneJoinsTheRoutersOtherAreas) {
  Network("R1", "o", "10.1.2.0", "0.0.0.255", 2);
  Network("R1", "o", "10.1.1.0", "0.0.0.255", 0);
  EXPECT_EQ(Column("ospf_ip", "int_area_num || ' ' || con_to_backbone || nxt_con_to_backbone"),
            (Rows{"R1 Ethernet0 0 10", "R1 Serial0 2 10", "R2 Serial0 -1 01", "R2 Serial1 -1 00", "R3 Serial0 -1 00"}));
}

TEST_F(NetworkCommandTest, NatGlobalAddressesAreMarkedByThePoolsAndTranslationsRules) {
  db.Exec(
      "INSERT INTO nat_inout (inside_global, outside_global, ref) VALUES ('172.16.1.5', '127.1.1.1', 1), "
      "('200.1.1.40', '224.0.0.5', 1), ('172.16.1.5', 'UA', 2)");
  db.Exec(
      "INSERT INTO nat_pool (pool_name, beg_in_global, end_in_global, subnet_mask, dev_ref) VALUES "
      "('p', '200.1.1.33', '200.1.1.40', '255.255.255.224', 1), ('q', '200.1.1.33', '200.1.1.40', '255.255.255.224', "
      "2)");
  Network("R1", "r", "172.17.0.0");
  Network("R1", "r", "127.0.0.0");
  Network("R1", "r", "224.0.0.0");
  EXPECT_EQ(Read("SELECT in_gl_rprot || out_gl_rprot FROM nat_inout ORDER BY rowid"), (Rows{"dd", "dd", "dd"}));
  Network("R1", "r", "172.16.9.0");  // the class of 172.16.1.5
  Network("R1", "r", "200.1.1.32");
  EXPECT_EQ(Read("SELECT in_gl_rprot || out_gl_rprot FROM nat_inout ORDER BY rowid"), (Rows{"rd", "rd", "dd"}))
      << "200.1.1.32 stands for the class C network of 200.1.1.40";
  EXPECT_EQ(Read("SELECT glob_port FROM nat_pool ORDER BY rowid"), (Rows{"r", "d"}));
  Network("R1", "o", "200.1.1.0", "0.0.0.255", 0);
  EXPECT_EQ(Read("SELECT in_gl_rprot || ' ' || glob_port FROM nat_inout, nat_pool WHERE nat_inout.ref = 1 AND "
                 "dev_ref = 1 ORDER BY nat_inout.rowid"),
            (Rows{"r o", "o o"}));
}

TEST_F(NetworkCommandTest, RemovingAProcessClearsItsMarksOnly) {
  db.Exec("INSERT INTO nat_inout (inside_global, ref) VALUES ('172.16.1.5', 1), ('192.168.7.1', 1)");
  Network("R1", "r", "10.1.1.0");
  Network("R1", "r", "172.16.0.0");
  Network("R1", "o", "10.1.0.0", "0.0.255.255", 0);
  Network("R1", "o", "192.168.7.1", "0.0.0.0", 0);
  Network("R2", "r", "10.1.2.0");
  NoRouter("R1", "r");
  EXPECT_EQ(s.CurRouterProtocol, std::nullopt);
  EXPECT_EQ(Column("route_ip", "nw_protocol"),
            (Rows{"R1 Ethernet0 d", "R1 Serial0 d", "R2 Serial0 r", "R2 Serial1 r", "R3 Serial0 d"}));
  EXPECT_EQ(Read("SELECT in_gl_rprot FROM nat_inout ORDER BY rowid"), (Rows{"d", "o"}))
      << "OSPF still advertises its address";

  NoRouter("R1", "o");
  EXPECT_EQ(Column("ospf_ip", "nw_protocol || int_area_num || con_to_backbone"),
            (Rows{"R1 Ethernet0 d01", "R1 Serial0 d01", "R2 Serial0 d-10", "R2 Serial1 d-10", "R3 Serial0 d-10"}));
  EXPECT_EQ(Read("SELECT in_gl_rprot FROM nat_inout ORDER BY rowid"), (Rows{"d", "d"}));
}

// The command by itself marks what it covers at that moment; the typed
// statement is also kept and applied again when the address comes (see
// RoutingStatementsTypedTest).
TEST_F(NetworkCommandTest, AnInterfaceAddressedAfterTheCommandIsNotCovered) {
  testsupport::FixtureNetwork more(s);
  more.Device("R1", 1);
  more.Interface("R1", "Ethernet0");
  Network("R1", "r", "10.1.1.0");
  At("R1", "1", "(config-if)#", "Ethernet0", "Ethernet0");
  ASSERT_TRUE(commands::SetInterfaceAddress(s, "10.1.1.1", "255.255.255.0"));
  EXPECT_EQ(Column("route_ip", "nw_protocol"), Rows{"R1 Ethernet0 d"});
}

TEST_F(NetworkCommandTest, ARouterTheTablesDoNotKnowIsRefused) {
  Network("R8", "r", "10.1.1.0");
  EXPECT_NE(s.CmdResponse.find("R8"), std::string::npos) << s.CmdResponse;
  s.CmdResponse = "nill";
  Network("R1", "", "10.1.1.0");
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(Read("SELECT DISTINCT nw_protocol FROM route_ip"), Rows{"d"});
}

}  // namespace
