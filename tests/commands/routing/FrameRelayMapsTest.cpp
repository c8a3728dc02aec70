// Frame-relay maps of main interfaces and sub-interfaces, and the DLCI of a
// sub-interface, on the default network.
#include "RoutingFixture.h"

namespace {

using routingtest::RoutingTest;
using routingtest::Rows;

using FrameRelayMapsTest = RoutingTest;

// Frame-relay map lines are applied through the RoutingTest helpers. InInterface or InSubInterface
// places the console, Map and NoMap type a line with its pattern and apply it, and Maps reads the
// interface's stored map rows, optionally only the named columns. Main-interface rows start with
// -1 and NA fields and keep the protocol word as typed, so IP stays upper case. They store
// broadcast as 1 or 0 and the encapsulation keyword, or NA when none is given. The tests cover
// DLCI reuse per interface, removal that must match every word, the single replaceable map of a
// sub-interface, and refusals when no sub-interface or no known interface is current.
TEST_F(FrameRelayMapsTest, MainInterfaceMapsTakeTheirOptionsFromTheMatchedKeywords) {
  InInterface("R1", "serial0");
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  Map("frame-relay map IP 10.1.1.3 103 broadcast", "frame-relay map _ _ _ broadcast");
  Map("frame-relay map ip 10.1.1.4 104 cisco", "frame-relay map _ _ _ cisco");
  Map("frame-relay map ip 10.1.1.5 105 broadcast ietf", "frame-relay map _ _ _ broadcast ietf");
  EXPECT_EQ(Maps("R1", "Serial0"), (Rows{"-1 NA NA ip 10.1.1.2 102 0 NA", "-1 NA NA IP 10.1.1.3 103 1 NA",
                                         "-1 NA NA ip 10.1.1.4 104 0 cisco", "-1 NA NA ip 10.1.1.5 105 1 ietf"}));
  // All four maps point at the same ref, serial0's index, 2.
  EXPECT_EQ(Read("SELECT DISTINCT ref FROM frame_map_def"), Rows{"2"}) << "serial0's frame_ip index";
  EXPECT_EQ(s.CmdResponse, "nill");
}

TEST_F(FrameRelayMapsTest, ADlciIsUsedOncePerInterface) {
  InInterface("R1", "serial0");
  Map("frame-relay map ip 10.1.1.2 102 broadcast", "frame-relay map _ _ _ broadcast");
  Map("frame-relay map ip 10.1.1.9 102", "frame-relay map _ _ _");
  EXPECT_EQ(s.CmdResponse, commands::routing::kDlciTaken);
  Map("frame-relay map ip 10.1.1.2 103", "frame-relay map _ _ _");
  EXPECT_EQ(Maps("R1", "Serial0", "dest_ipadd, dlci_num"), (Rows{"10.1.1.2 102", "10.1.1.2 103"}));

  InInterface("R1", "serial1");
  // DLCIs are checked per interface, so 102 is free on serial1.
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(Maps("R1", "Serial1", "dlci_num"), Rows{"102"});
}

TEST_F(FrameRelayMapsTest, RemovalTakesOnlyTheMapThatMatchesEveryWord) {
  InInterface("R1", "serial0");
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  Map("frame-relay map ip 10.1.1.3 103 broadcast", "frame-relay map _ _ _ broadcast");
  // Removing without broadcast does not match the broadcast map, and the next line with broadcast
  // does not match the plain one, so both maps stay.
  NoMap("no frame-relay map ip 10.1.1.3 103", "no frame-relay map _ _ _");
  NoMap("no frame-relay map ip 10.1.1.2 102 broadcast", "no frame-relay map _ _ _ broadcast");
  EXPECT_EQ(Maps("R1", "Serial0", "dlci_num"), (Rows{"102", "103"}));
  NoMap("no frame-relay map ip 10.1.1.3 103 broadcast", "no frame-relay map _ _ _ broadcast");
  NoMap("no frame-relay map ip 10.1.1.2 102", "no frame-relay map _ _ _");
  EXPECT_TRUE(Maps("R1", "Serial0").empty());
  EXPECT_EQ(s.CmdResponse, "nill");
}

TEST_F(FrameRelayMapsTest, ASubInterfaceHasOneMapThatALaterMapReplaces) {
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  // The second map on sub-interface 1 replaces the first. interface-dlci then stores 106 in that
  // row's intDlciNum.
  Map("frame-relay map ip 10.1.1.6 106 broadcast", "frame-relay map _ _ _ broadcast");
  Type("frame-relay interface-dlci 106", "frame-relay interface-dlci _");
  commands::routing::SetIntDlciNum(s, Here(), 106);
  ASSERT_TRUE(InSubInterface("R1", "serial0", 2));
  // Sub-interface 2 may reuse 106. Its intDlciNum stays 0 because no interface-dlci was set there.
  Map("frame-relay map ip 10.1.1.7 106", "frame-relay map _ _ _");
  EXPECT_EQ(s.CmdResponse, "nill") << "two sub-interfaces may carry one DLCI";
  EXPECT_EQ(Maps("R1", "Serial0", "subint_num, dest_ipadd, dlci_num, broadcast, intDlciNum"),
            (Rows{"1 10.1.1.6 106 1 106", "2 10.1.1.7 106 0 0"}));

  // The main interface cannot take a DLCI a sub-interface's map carries.
  InInterface("R1", "serial0");
  // The main interface's check includes DLCIs carried by sub-interface maps.
  Map("frame-relay map ip 10.1.1.9 106", "frame-relay map _ _ _");
  EXPECT_EQ(s.CmdResponse, commands::routing::kDlciTaken);
}

TEST_F(FrameRelayMapsTest, RemovingASubInterfacesMapKeepsTheSubInterface) {
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  Type("ip address 10.1.1.1 255.255.255.252", "ip address _ _");
  commands::routing::SetSubIntIpAddress(s, Here(), "10.1.1.1", "255.255.255.252");
  commands::routing::SetIntDlciNum(s, Here(), 102);
  Map("frame-relay map ip 10.1.1.2 102 broadcast", "frame-relay map _ _ _ broadcast");
  NoMap("no frame-relay map ip 10.1.1.2 102", "no frame-relay map _ _ _");
  EXPECT_EQ(Maps("R1", "Serial0", "dlci_num"), Rows{"102"}) << "the words must match the map";
  NoMap("no frame-relay map ip 10.1.1.2 102 broadcast", "no frame-relay map _ _ _ broadcast");
  // Once the map is removed, the row keeps the sub-interface number, address and intDlciNum 102.
  // Its map columns fall back to blank protocol and destination, 0 DLCI and broadcast, and NA
  // type.
  EXPECT_EQ(Maps("R1", "Serial0",
                 "subint_num, subint_ip, protocol_name, dest_ipadd, dlci_num, broadcast, frame_type, "
                 "intDlciNum"),
            Rows{"1 10.1.1.1   0 0 NA 102"});
}

TEST_F(FrameRelayMapsTest, WithoutACurrentSubInterfaceMapsAndDlcisAreRefused) {
  InInterface("R1", "serial0");
  // A main interface has no sub-interface to take the DLCI.
  commands::routing::SetIntDlciNum(s, Here(), 102);
  EXPECT_EQ(s.CmdResponse, commands::routing::kCreateSubInterfaceFirst);

  // The sub-interface mode without a current sub-interface.
  ASSERT_TRUE(InSubInterface("R1", "serial0", 1));
  db.Exec("DELETE FROM frame_map_def");
  // Clearing the maps and setting CurSubIntNum to -1 leaves sub-interface mode with no current
  // sub-interface.
  s.pos.CurSubIntNum = -1;
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  EXPECT_EQ(s.CmdResponse, commands::routing::kCreateSubInterface);
  // The response is reset so the next check sees only SetIntDlciNum's answer.
  s.CmdResponse = "nill";
  commands::routing::SetIntDlciNum(s, Here(), 102);
  EXPECT_EQ(s.CmdResponse, commands::routing::kCreateSubInterfaceFirst);
  EXPECT_TRUE(Maps("R1", "Serial0").empty());
}

// A map stored under interface number 0 would belong to no interface and
// never be found again: the console says so and nothing is written.
TEST_F(FrameRelayMapsTest, AnInterfaceTheFrameRelayTablesDoNotKnowIsRefused) {
  testsupport::FixtureNetwork net(s);
  // R7 gets device and interface rows but nothing in the frame-relay tables, while R8 exists
  // nowhere. Each refusal names what is unknown: the interface for R7, the device for R8.
  net.Device("R7", 1);
  net.Interface("R7", "Serial0");
  InInterface("R7", "serial0");
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  EXPECT_NE(s.CmdResponse.find("serial0"), std::string::npos) << s.CmdResponse;
  InInterface("R8", "serial0");
  Map("frame-relay map ip 10.1.1.2 102", "frame-relay map _ _ _");
  EXPECT_NE(s.CmdResponse.find("R8"), std::string::npos) << s.CmdResponse;
  EXPECT_EQ(Read("SELECT count(*) FROM frame_map"), Rows{"0"});
}

}  // namespace
