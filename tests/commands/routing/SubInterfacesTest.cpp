// Serial sub-interfaces on the default network: creation, the exclusion of
// main interface and sub-interfaces, addresses given and removed.
#include "RoutingFixture.h"

namespace {

using commandtest::Three;
using routingtest::RoutingTest;
using routingtest::Rows;

using SubInterfacesTest = RoutingTest;

// Entering serial0.1 a second time adds no rows. serial0.2 adds its own, and both maps point to
// the same ref, 2, as R1's Serial0.
TEST_F(SubInterfacesTest, EnteringASubInterfaceMakesItsRowsOnce) {
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  ASSERT_TRUE(InSubInterface("R1", "serial0", 2));
  EXPECT_EQ(Maps("R1", "Serial0", "subint_num, subint_ip, m.ref"), (Rows{"1 UA 2", "2 UA 2"}));
  // A new sub-interface starts unaddressed, unlinked and run by no protocol ("d").
  EXPECT_EQ(Routing("\"index\", nwnum, ip, mask, next_hop_devname, next_hop_intname, nw_protocol", "R1", "Serial0.1"),
            Three("0 UA UA UA UA UA d"));
  EXPECT_EQ(Routing("count(*)", "R1", "serial0.2"), Three("1"));

  At("R1", "1", "(config)#", "nill", "serial0");
  // HasSubInterfaces follows the console's current interface name: it is true for serial0, and
  // false once the name is switched to serial1, which has none.
  EXPECT_TRUE(commands::routing::HasSubInterfaces(s, Here()));
  s.pos.CurIntName = "serial1";
  EXPECT_FALSE(commands::routing::HasSubInterfaces(s, Here()));

  // The reset of the default network drops the rows commands added.
  store::NetworkReset::PutDefaultNetwork(s);
  EXPECT_EQ(Routing("count(*)", "R1", "Serial0.1"), Three("0"));
}

// Either a frame-relay map or an address on the main interface blocks its sub-interfaces.
TEST_F(SubInterfacesTest, AnAddressOrMapOfTheMainInterfaceForbidsSubInterfaces) {
  InInterface("R1", "serial0");
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  EXPECT_FALSE(InSubInterface("R1", "serial0", 1));

  InInterface("R1", "serial1");
  ASSERT_TRUE(commands::SetInterfaceAddress(s, Here(), "10.9.9.1", "255.255.255.0"));
  EXPECT_FALSE(InSubInterface("R1", "serial1", 1));
  // In LIKE, "_" matches one character, so 'serial_.%' counts sub-interface rows under serial0
  // through serial9. The refused attempts leave none.
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE int_name LIKE 'serial_.%'"), Rows{"0"});
}

TEST_F(SubInterfacesTest, AnAddressGoesToTheSubInterfaceOnly) {
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  ASSERT_FALSE(commands::routing::IsSubintAddressAssigned(s, Here(), "10.1.1.1"));
  // The address goes to the map row and to Serial0.1's rows, yet the console's interface name is
  // still the main "serial0" afterwards.
  commands::routing::SetSubIntIpAddress(s, Here(), "10.1.1.1", "255.255.255.252");
  EXPECT_EQ(s.pos.CurIntName, "serial0");
  EXPECT_EQ(Maps("R1", "Serial0", "subint_ip, subint_mask"), Rows{"10.1.1.1 255.255.255.252"});
  EXPECT_EQ(Routing("ip, mask", "R1", "Serial0.1"), Three("10.1.1.1 255.255.255.252"));
  EXPECT_EQ(Routing("ip", "R1", "Serial0"), Three("UA"));
}

// The address is written to the sub-interface's rows by name: a failure
// half way leaves the console in the interface it was in.
TEST_F(SubInterfacesTest, AFailedAddressLeavesTheConsoleInItsInterface) {
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  // The trigger aborts any update of Serial0.1's rows, so the address write fails partway and
  // throws. The checks below show the console's name and sub-interface number come back unchanged.
  db.Exec(
      "CREATE TRIGGER refuse BEFORE UPDATE ON route_ip_def WHEN NEW.int_name = 'Serial0.1' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_ANY_THROW(commands::routing::SetSubIntIpAddress(s, Here(), "10.1.1.1", "255.255.255.252"));
  EXPECT_EQ(s.pos.CurIntName, "serial0");
  EXPECT_EQ(s.pos.CurSubIntNum, 1);
}

// An address counts as taken wherever it is held. Here that means R2's sub-interface, a router
// variable of the 2950, R3's main interface and R1's own sub-interface.
TEST_F(SubInterfacesTest, AnAddressHeldAnywhereIsTaken) {
  ASSERT_TRUE(InSubInterface("R2", "serial0", 5));
  commands::routing::SetSubIntIpAddress(s, Here(), "10.5.5.5", "255.255.255.0");
  // This address exists only as a router variable, with no interface row behind it.
  store::RouterVariables(db, s.tables).Set("FastEthernet1_ip_address", "2950", "10.0.0.5");
  InInterface("R3", "ethernet0");
  ASSERT_TRUE(commands::SetInterfaceAddress(s, Here(), "10.3.3.3", "255.255.255.0"));

  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  commands::routing::SetSubIntIpAddress(s, Here(), "10.1.1.1", "255.255.255.252");
  for (const char* taken : {"10.1.1.1", "10.5.5.5", "10.0.0.5", "10.3.3.3"})
    EXPECT_TRUE(commands::routing::IsSubintAddressAssigned(s, Here(), taken)) << taken;
  EXPECT_FALSE(commands::routing::IsSubintAddressAssigned(s, Here(), "10.1.1.2"));
}

// Removing the address keeps the sub-interface's number, its DLCI and its link. The far end's
// address is also left untouched.
TEST_F(SubInterfacesTest, RemovingTheAddressKeepsTheSubInterfaceItsDlciAndItsLink) {
  ASSERT_TRUE(InSubInterface("R2", "serial0", 1));
  commands::routing::SetSubIntIpAddress(s, Here(), "10.1.1.2", "255.255.255.252");
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  commands::routing::SetSubIntIpAddress(s, Here(), "10.1.1.1", "255.255.255.252");
  commands::routing::SetIntDlciNum(s, Here(), 102);
  // A drawn network links the two sub-interfaces.
  for (const char* t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def"}) {
    // In these tables ref 1 holds R1's rows and ref 2 holds R2's, as the expectations below read
    // them back.
    db.Exec(std::string("UPDATE ") + t +
            " SET next_hop_devname = 'R2', next_hop_intname = 'Serial0.1' WHERE int_name = 'Serial0.1' AND ref = 1");
    db.Exec(std::string("UPDATE ") + t +
            " SET next_hop_devname = 'R1', next_hop_intname = 'Serial0.1' WHERE int_name = 'Serial0.1' AND ref = 2");
  }

  commands::routing::RemoveSubIntIpAddress(s, Here());
  EXPECT_EQ(s.pos.CurSubIntNum, 1);
  EXPECT_EQ(Maps("R1", "Serial0", "subint_num, subint_ip, subint_mask, intDlciNum"), Rows{"1 UA UA 102"});
  EXPECT_EQ(Routing("ip, mask, next_hop_devname, next_hop_intname", "R1", "Serial0.1"), Three("UA UA R2 Serial0.1"));
  EXPECT_EQ(Routing("ip, next_hop_devname, next_hop_intname", "R2", "Serial0.1"), Three("10.1.1.2 R1 Serial0.1"));

  // The sub-interface takes a new address at once.
  ASSERT_FALSE(commands::routing::IsSubintAddressAssigned(s, Here(), "10.1.1.5"));
  // The sub-interface takes a new address directly, without being created again.
  commands::routing::SetSubIntIpAddress(s, Here(), "10.1.1.5", "255.255.255.252");
  EXPECT_EQ(Routing("ip", "R1", "Serial0.1"), Three("10.1.1.5"));
}

// R7 exists only in the fixture network, with no frame-relay rows. The sub-interface is therefore
// refused: the console stays in global config, its interface context is reset to "nill", and the
// response names the interface.
TEST_F(SubInterfacesTest, AnInterfaceTheFrameRelayTablesDoNotKnowIsNotEntered) {
  testsupport::FixtureNetwork net(s);
  net.Device("R7", 1);
  net.Interface("R7", "Serial0");
  EXPECT_FALSE(InSubInterface("R7", "serial0", 1));
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
  EXPECT_EQ(s.pos.CurIntContext, "nill");
  EXPECT_NE(s.CmdResponse.find("serial0"), std::string::npos) << s.CmdResponse;
  EXPECT_EQ(Read("SELECT (SELECT count(*) FROM frame_map) + (SELECT count(*) FROM route_ip)"), Rows{"1"});
}

}  // namespace
