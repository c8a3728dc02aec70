// Routing-configuration lines typed at the console of the default network,
// through the real interpreter, and what they leave in the tables.
#include "commands/ExecutorTest.h"
#include "common/Ipv4.h"
#include "console/Terminal.h"
#include "net/Current.h"
#include "store/SelectConsoleDevice.h"
#include "support/TypedConsole.h"

namespace {

using commandtest::Rows;

// Each test types lines through the real interpreter over the shipped database, so the tables and
// the network model are checked only after the dispatch has run every step a learner's line would
// trigger.
class RoutingTypedLinesTest : public testsupport::ConsoleOverShippedDb {
 protected:
  // The console is opened and given one empty line before the test's first line, the same start
  // the slot test makes before typing.
  void SetUp() override {
    con.Open();
    Lines({""});
  }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void MoveTo(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }
  // Counts are taken over everything the console has printed since SetUp, so an expected 1 means
  // the message came out exactly once in the whole test.
  int Printed(const std::string& text) { return testsupport::CountPrinted(con, text); }
  Rows Read(const std::string& sql) { return commandtest::ReadRows(db, sql); }
  // The device's interfaces as the network model covers them: "name letter"
  // where `p` runs ("d" elsewhere); OSPF's with its area and type.
  Rows Coverage(const std::string& device, net::Protocol p) {
    // Coverage is read from the network model built from the tables, not from the tables
    // themselves, so it shows how the model reads the typed statements.
    const net::Network& n = net::CurrentModel(s).network;
    // Any protocol other than RIP or OSPF gets the letter "e".
    const char* letter = p == net::Protocol::Rip ? "r" : p == net::Protocol::Ospf ? "o" : "e";
    Rows out;
    for (net::IfaceId id : n.FindDevice(device)->interfaces) {
      const net::Interface& f = n.iface(id);
      // A port the process does not cover reads "d" whatever the protocol, e.g. "Serial1 d".
      std::string mark = f.name + " " + (f.covered[net::Index(p)] ? letter : "d");
      // Only OSPF marks carry an area. An area that is neither Normal nor Stub reads "T", so
      // Serial0 in "area 1 stub no-summary" gives "Serial0 o 1T".
      if (p == net::Protocol::Ospf && f.area)
        mark += " " + std::to_string(*f.area) +
                (f.areaType == net::AreaType::Normal ? "N"
                 : f.areaType == net::AreaType::Stub ? "S"
                                                     : "T");
      out.push_back(mark);
    }
    return out;
  }
};

TEST_F(RoutingTypedLinesTest, ASubInterfaceWithItsAddressDlciAndMap) {
  Lines({"enable", "configure terminal", "interface serial 0.1 point-to-point", "ip address 10.1.1.1 255.255.255.252",
         "frame-relay interface-dlci 102", "encapsulation frame-relay", "frame-relay map ip 10.1.1.2 102 broadcast",
         "exit"});
  // The map keeps the sub-interface's number and address beside the map's own DLCI, and stores the
  // broadcast keyword as 1.
  EXPECT_EQ(Read("SELECT subint_num, subint_ip, subint_mask, protocol_name, dest_ipadd, dlci_num, broadcast, "
                 "intDlciNum, encap_short, ref FROM frame_map_def"),
            Rows{"1 10.1.1.1 255.255.255.252 ip 10.1.1.2 102 1 102 framerelay 2"});
  // SQLite's LIKE ignores ASCII case, so 'serial0%' matches both the main "Serial0" and
  // "Serial0.1". The main interface stays unaddressed ("UA").
  EXPECT_EQ(Read("SELECT DISTINCT int_name || ' ' || ip FROM (SELECT * FROM route_ip_def UNION ALL "
                 "SELECT * FROM eigrp_ip_def) WHERE ref = 1 AND int_name LIKE 'serial0%' ORDER BY 1"),
            (Rows{"Serial0 UA", "Serial0.1 10.1.1.1"}));
  EXPECT_EQ(Read("SELECT count(*) FROM ospf_ip_def WHERE int_name = 'Serial0.1' AND ref = 1"), Rows{"1"});

  Lines({"interface serial 0"});
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config-if)#") << "the main interface is entered beside its sub-interfaces";

  // Removing the map zeroes dlci_num but keeps the DLCI given by "frame-relay interface-dlci" and
  // the address.
  Lines({"interface serial 0.1 point-to-point", "no frame-relay map ip 10.1.1.2 102 broadcast"});
  EXPECT_EQ(Read("SELECT dlci_num || ' ' || intDlciNum || ' ' || subint_ip FROM frame_map_def"),
            Rows{"0 102 10.1.1.1"});
  // After "no ip address" a map typed again takes the kept interface DLCI, 102, as its own.
  Lines({"no ip address", "frame-relay map ip 10.1.1.2 102", "end"});
  EXPECT_EQ(Read("SELECT subint_num || ' ' || subint_ip || ' ' || dlci_num || ' ' || intDlciNum FROM frame_map_def"),
            Rows{"1 UA 102 102"})
      << "without its address the sub-interface keeps its DLCI and takes a map";
  EXPECT_EQ(Read("SELECT DISTINCT ip FROM route_ip_def WHERE int_name = 'serial0.1'"), Rows{"UA"});
  // While the sub-interface exists, the main interface refuses an address, so the console is sent
  // back to the sub-interface to re-address it.
  Lines({"configure terminal", "interface serial 0", "ip address 10.1.1.9 255.255.255.252"});
  EXPECT_EQ(Printed("Please remove the subinterfaces to assign I.P address"), 1) << "the sub-interface is still there";
  Lines({"interface serial 0.1 point-to-point", "ip address 10.1.1.5 255.255.255.252", "end"});
  EXPECT_EQ(Read("SELECT subint_ip FROM frame_map_def"), Rows{"10.1.1.5"});
}

TEST_F(RoutingTypedLinesTest, MainInterfaceMapsAddedRefusedAndRemoved) {
  // The second map reuses DLCI 200 and is refused. The third map uses 201 and is kept. Then the
  // first map is removed, which leaves one map on the main interface, and that map still blocks
  // "serial 1.1".
  Lines({"enable", "configure terminal", "interface serial 1", "frame-relay map ip 10.2.2.2 200",
         "frame-relay map ip 10.2.2.3 200", "frame-relay map ip 10.2.2.3 201 cisco",
         "no frame-relay map ip 10.2.2.2 200", "exit", "interface serial 1.1 point-to-point"});
  EXPECT_EQ(Printed("This DLCI number has been assigned,Please choose another DLCI number"), 1);
  EXPECT_EQ(Printed("Please remove the IP address and manual resolution for the interface to configure subinterface"),
            1);
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
  // subint_num -1 marks a map of the main interface itself.
  EXPECT_EQ(Read("SELECT subint_num || ' ' || dest_ipadd || ' ' || dlci_num || ' ' || frame_type || ' ' || ref "
                 "FROM frame_map_def"),
            Rows{"-1 10.2.2.3 201 cisco 3"});

  // Only serial interfaces take frame-relay maps. On ethernet the line is refused and no row is
  // added.
  Lines({"interface ethernet 0", "frame-relay map ip 10.2.2.4 300"});
  EXPECT_EQ(Printed("Command Not Found"), 1);
  EXPECT_EQ(Read("SELECT count(*) FROM frame_map_def"), Rows{"1"});
}

TEST_F(RoutingTypedLinesTest, NetworkCommandsAreasAndProcessRemoval) {
  // "area 0 stub" is refused. "area 1 stub" followed by "area 1 stub no-summary" leaves area 1
  // totally stubby, shown as "1T".
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 10.0.0.1 255.255.255.0", "exit",
         "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "exit", "router rip", "network 10.0.0.0",
         "router eigrp 1", "network 10.1.1.0", "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0",
         "network 10.1.1.0 0.0.0.255 area 1", "area 0 stub", "area 1 stub", "area 1 stub no-summary"});
  EXPECT_EQ(Printed("Backbone area(Area 0) cannot be set as stub type"), 1);
  EXPECT_EQ(Coverage("R1", net::Protocol::Rip), (Rows{"Ethernet0 r", "Serial0 r", "Serial1 d"}))
      << "the classful network covers both 10.x interfaces";
  EXPECT_EQ(Coverage("R1", net::Protocol::Eigrp), (Rows{"Ethernet0 e", "Serial0 e", "Serial1 d"}))
      << "10.1.1.0 stands for its class as well";
  EXPECT_EQ(Coverage("R1", net::Protocol::Ospf), (Rows{"Ethernet0 o 0N", "Serial0 o 1T", "Serial1 d"}));
  EXPECT_EQ(Coverage("R2", net::Protocol::Ospf), (Rows{"Ethernet0 d", "Serial0 d", "Serial1 d"}))
      << "R1's statements say nothing of R2's end";

  // "exit" leaves the OSPF process before the removals. EIGRP is not removed, so its coverage is
  // expected to be unchanged below.
  Lines({"exit", "no router rip", "no router ospf 1", "end"});
  EXPECT_EQ(Coverage("R1", net::Protocol::Rip), (Rows{"Ethernet0 d", "Serial0 d", "Serial1 d"}));
  EXPECT_EQ(Coverage("R1", net::Protocol::Eigrp), (Rows{"Ethernet0 e", "Serial0 e", "Serial1 d"}));
  EXPECT_EQ(Coverage("R1", net::Protocol::Ospf), (Rows{"Ethernet0 d", "Serial0 d", "Serial1 d"}))
      << "no area is left without the process";
  // After "end" no routing process is selected at the console.
  EXPECT_EQ(s.pos.CurRouterProtocol, std::nullopt);
}

TEST_F(RoutingTypedLinesTest, AVirtualLinkTypedAtBothEnds) {
  // A router id is the highest address of an interface that is up: R2's
  // Serial1 is up once R3's end of its cable is.
  MoveTo("R3");
  Lines({"enable", "configure terminal", "interface serial 0", "no shutdown", "end"});
  MoveTo("R2");
  Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
         "exit", "interface serial 1", "ip address 10.3.3.1 255.255.255.0", "no shutdown", "exit", "router ospf 1",
         "network 10.1.1.0 0.0.0.255 area 1", "network 10.3.3.0 0.0.0.255 area 3", "end"});
  MoveTo("R1");
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 10.0.0.1 255.255.255.0", "no shutdown",
         "exit", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "exit", "router ospf 1",
         "network 10.0.0.0 0.0.0.255 area 0", "network 10.1.1.0 0.0.0.255 area 1", "area 1 virtual-link 10.3.3.1",
         "end"});
  // The lambda asks for the current model on each call, so it reads R1 from the model as it stands
  // after the latest lines.
  const auto r1 = [&] { return net::CurrentModel(s).network.FindDevice("R1")->id; };
  const net::Addr area3 = *common::ParseIpv4("10.3.3.1");
  // R1 names R2's router id, 10.3.3.1. Until R2 names R1 back, the link is not up, so R1 has no
  // route into area 3.
  EXPECT_FALSE(net::CurrentModel(s).routing.Lookup(r1(), area3)) << "area 3 touches only area 1";

  MoveTo("R2");
  Lines({"enable", "configure terminal", "router ospf 1", "area 1 virtual-link 10.1.1.1", "end"});
  const net::Model& m = net::CurrentModel(s);
  ASSERT_EQ(m.routing.VirtualLinksOf(r1()).size(), 1u);
  // The single link R1 holds has R2 as its far end.
  EXPECT_EQ(m.network.device(m.routing.VirtualLinksOf(r1()).front().peer).name, "R2");
  EXPECT_TRUE(m.routing.Lookup(r1(), area3)) << "the virtual link joins area 3 to the backbone";
}

}  // namespace
