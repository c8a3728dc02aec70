// Routing-configuration lines typed at the console of the default network,
// through the real interpreter, and what they leave in the tables.
#include "commands/ExecutorTest.h"
#include "console/Terminal.h"
#include "store/SelectConsoleDevice.h"
#include "support/TypedConsole.h"

namespace {

using commandtest::Rows;

class RoutingTypedLinesTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void SetUp() override {
    con.Open();
    Lines({""});
  }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void MoveTo(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }
  int Printed(const std::string& text) { return testsupport::CountPrinted(con, text); }
  Rows Read(const std::string& sql) { return commandtest::ReadRows(db, sql); }
};

TEST_F(RoutingTypedLinesTest, ASubInterfaceWithItsAddressDlciAndMap) {
  Lines({"enable", "configure terminal", "interface serial 0.1 point-to-point", "ip address 10.1.1.1 255.255.255.252",
         "frame-relay interface-dlci 102", "encapsulation frame-relay", "frame-relay map ip 10.1.1.2 102 broadcast",
         "exit"});
  EXPECT_EQ(Read("SELECT subint_num, subint_ip, subint_mask, protocol_name, dest_ipadd, dlci_num, broadcast, "
                 "intDlciNum, encap_short, ref FROM frame_map_def"),
            Rows{"1 10.1.1.1 255.255.255.252 ip 10.1.1.2 102 1 102 framerelay 2"});
  EXPECT_EQ(Read("SELECT DISTINCT int_name || ' ' || ip FROM (SELECT * FROM route_ip_def UNION ALL "
                 "SELECT * FROM eigrp_ip_def) WHERE ref = 1 AND int_name LIKE 'serial0%' ORDER BY 1"),
            (Rows{"Serial0 UA", "serial0.1 10.1.1.1"}));
  EXPECT_EQ(Read("SELECT count(*) FROM ospf_ip_def WHERE int_name = 'Serial0.1' AND ref = 1"), Rows{"1"});

  Lines({"interface serial 0"});
  EXPECT_EQ(store::PromptOf(s.Mode), "(config-if)#") << "the main interface is entered beside its sub-interfaces";

  Lines({"interface serial 0.1 point-to-point", "no frame-relay map ip 10.1.1.2 102 broadcast"});
  EXPECT_EQ(Read("SELECT dlci_num || ' ' || intDlciNum || ' ' || subint_ip FROM frame_map_def"),
            Rows{"0 102 10.1.1.1"});
  Lines({"no ip address", "frame-relay map ip 10.1.1.2 102", "end"});
  EXPECT_EQ(Read("SELECT subint_num || ' ' || subint_ip || ' ' || dlci_num || ' ' || intDlciNum FROM frame_map_def"),
            Rows{"1 UA 102 102"})
      << "without its address the sub-interface keeps its DLCI and takes a map";
  EXPECT_EQ(Read("SELECT DISTINCT ip FROM route_ip_def WHERE int_name = 'serial0.1'"), Rows{"UA"});
  Lines({"configure terminal", "interface serial 0", "ip address 10.1.1.9 255.255.255.252"});
  EXPECT_EQ(Printed("Please remove the subinterfaces to assign I.P address"), 1) << "the sub-interface is still there";
  Lines({"interface serial 0.1 point-to-point", "ip address 10.1.1.5 255.255.255.252", "end"});
  EXPECT_EQ(Read("SELECT subint_ip FROM frame_map_def"), Rows{"10.1.1.5"});
}

TEST_F(RoutingTypedLinesTest, MainInterfaceMapsAddedRefusedAndRemoved) {
  Lines({"enable", "configure terminal", "interface serial 1", "frame-relay map ip 10.2.2.2 200",
         "frame-relay map ip 10.2.2.3 200", "frame-relay map ip 10.2.2.3 201 cisco",
         "no frame-relay map ip 10.2.2.2 200", "exit", "interface serial 1.1 point-to-point"});
  EXPECT_EQ(Printed("This DLCI number has been assigned,Please choose another DLCI number"), 1);
  EXPECT_EQ(Printed("Please remove the IP address and manual resolution for the interface to configure subinterface"),
            1);
  EXPECT_EQ(store::PromptOf(s.Mode), "(config)#");
  EXPECT_EQ(Read("SELECT subint_num || ' ' || dest_ipadd || ' ' || dlci_num || ' ' || frame_type || ' ' || ref "
                 "FROM frame_map_def"),
            Rows{"-1 10.2.2.3 201 cisco 3"});

  Lines({"interface ethernet 0", "frame-relay map ip 10.2.2.4 300"});
  EXPECT_EQ(Printed("Command Not Found"), 1);
  EXPECT_EQ(Read("SELECT count(*) FROM frame_map_def"), Rows{"1"});
}

TEST_F(RoutingTypedLinesTest, NetworkCommandsAreasAndProcessRemoval) {
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 10.0.0.1 255.255.255.0", "exit",
         "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "exit", "router rip", "network 10.0.0.0",
         "router eigrp 1", "network 10.1.1.0", "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0",
         "network 10.1.1.0 0.0.0.255 area 1", "area 0 stub", "area 1 stub", "area 1 stub no-summary"});
  EXPECT_EQ(Printed("Backbone area(Area 0) cannot be set as stub type"), 1);
  EXPECT_EQ(Read("SELECT int_name || ' ' || nw_protocol FROM route_ip_def WHERE ref = 1 ORDER BY rowid"),
            (Rows{"Ethernet0 r", "Serial0 r", "Serial1 d"}))
      << "the classful network covers both 10.x interfaces";
  EXPECT_EQ(Read("SELECT int_name || ' ' || nw_protocol FROM eigrp_ip_def WHERE ref = 1 ORDER BY rowid"),
            (Rows{"Ethernet0 e", "Serial0 e", "Serial1 d"}))
      << "10.1.1.0 stands for its class as well";
  auto ospf = [&] {
    return Read(
        "SELECT int_name || ' ' || nw_protocol || ' ' || int_area_num || int_area_type || con_to_backbone || ' ' "
        "|| nxt_int_area_num || nxt_int_area_type || nxt_con_to_backbone FROM ospf_ip_def WHERE ref IN (1, 2) "
        "ORDER BY rowid");
  };
  EXPECT_EQ(ospf(), (Rows{"Ethernet0 o 0N1 -1N0", "Serial0 o 1T1 -1N0", "Serial1 d -1N0 -1N0", "Ethernet0 d -1N0 -1N0",
                          "Serial0 d -1N0 1T1", "Serial1 d -1N0 -1N0"}));

  Lines({"exit", "no router rip", "no router ospf 1", "end"});
  EXPECT_EQ(Read("SELECT DISTINCT nw_protocol FROM route_ip_def"), Rows{"d"});
  EXPECT_EQ(Read("SELECT DISTINCT nw_protocol FROM eigrp_ip_def WHERE ref = 1 AND int_name = 'Serial0'"), Rows{"e"});
  EXPECT_EQ(Read("SELECT int_area_num || int_area_type FROM ospf_ip_def WHERE ref = 1 AND nw_protocol = 'd' "
                 "ORDER BY rowid"),
            (Rows{"0N", "1T", "-1N"}))
      << "the areas outlive the process";
  EXPECT_EQ(s.CurRouterProtocol, std::nullopt);
}

TEST_F(RoutingTypedLinesTest, AVirtualLinkTypedAtBothEnds) {
  MoveTo("R2");
  Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "exit",
         "interface serial 1", "ip address 10.3.3.1 255.255.255.0", "exit", "router ospf 1",
         "network 10.1.1.0 0.0.0.255 area 1", "network 10.3.3.0 0.0.0.255 area 3", "end"});
  MoveTo("R1");
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 10.0.0.1 255.255.255.0", "exit",
         "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "exit", "router ospf 1",
         "network 10.0.0.0 0.0.0.255 area 0", "network 10.1.1.0 0.0.0.255 area 1", "area 1 virtual-link 10.3.3.1",
         "end"});
  EXPECT_EQ(s.VirtualLinkList, std::vector<std::string>{"R1R2"});
  EXPECT_EQ(Read("SELECT DISTINCT con_to_backbone FROM ospf_ip_def WHERE int_area_num = 3"), Rows{"0"});

  MoveTo("R2");
  Lines({"enable", "configure terminal", "router ospf 1", "area 1 virtual-link 10.1.1.1", "end"});
  EXPECT_EQ(Read("SELECT dev_name || ' ' || virtual_link || ' ' || transit_area || ' ' || vlink_to_router FROM "
                 "ospf_dev_def WHERE dev_no IN (1, 2) ORDER BY rowid"),
            (Rows{"R1 1 1 10.3.3.1", "R2 1 1 10.1.1.1"}));
  EXPECT_EQ(Read("SELECT DISTINCT con_to_backbone FROM ospf_ip_def WHERE int_area_num = 3"), Rows{"1"});
  EXPECT_TRUE(s.VirtualLinkList.empty());
}

}  // namespace
