// Show commands typed at the console of the default network, through the
// real interpreter and console: what the console prints for each family of
// outputs after the network has been configured.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "common/Db.h"
#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "console/Terminal.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"
#include "support/ConsoleOutput.h"
#include "support/SaveAndLoad.h"
#include "support/TestDb.h"

namespace {

// Tests type at the default network's console and compare what it prints. Other routers' state is
// written straight into the database where typing it would take another console.
class ShowCommandsTest : public testsupport::ConsoleWithOutput {
 protected:
  // Runs SQL on the test database, used to set rows of other routers that the checks read.
  void Exec(const std::string& sql, const common::Params& params = {}) { db.Exec(sql, params); }
  // Two serial links and R1's Ethernet, all in OSPF area 0 and up: R1
  // typed, R2's and R3's addresses and statements written straight into the
  // tables.
  void OspfNetwork() {
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
           "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown", "end"});
    // The same statements go into the route, OSPF and EIGRP definition tables so every one of them
    // holds the same addresses. Rows with ref 2 and 3 hold R2's and R3's interfaces, as the
    // comment above the method says.
    for (const char* t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def"}) {
      Exec(std::string("UPDATE ") + t +
           " SET ip = '10.1.1.2', mask = '255.255.255.0', int_status = 1, "
           "next_hopip = '10.1.1.1' WHERE ref = 2 AND int_name = 'Serial0'");
      Exec(std::string("UPDATE ") + t +
           " SET ip = '10.2.2.1', mask = '255.255.255.0', int_status = 1, "
           "next_hopip = '10.2.2.2' WHERE ref = 2 AND int_name = 'Serial1'");
      Exec(std::string("UPDATE ") + t +
           " SET ip = '10.2.2.2', mask = '255.255.255.0', int_status = 1, "
           "next_hopip = '10.2.2.1' WHERE ref = 3 AND int_name = 'Serial0'");
      Exec(std::string("UPDATE ") + t + " SET next_hopip = '10.1.1.2' WHERE ref = 1 AND int_name = 'Serial0'");
    }
    Lines({"configure terminal", "router ospf 1", "network 0.0.0.0 255.255.255.255 area 0", "end"});
    store::RouterVariables vars(db, s.tables);
    for (const char* router : {"R2", "R3"}) vars.Set("ospf_networks", router, "10.0.0.0 0.255.255.255 0");
  }
};

TEST_F(ShowCommandsTest, InterfaceSummaryProtocolsAndRunningConfiguration) {
  // Serial0 gets an address but stays shut, so the brief list shows it administratively down. The
  // #s around the description are gone when the configuration shows it as "uplink".
  Lines({"enable", "configure terminal", "hostname Edge", "interface serial 0", "ip address 10.1.1.1 255.255.255.0",
         "description #uplink#", "end"});
  EXPECT_EQ(Joined(Show("show ip interface brief")),
            "Interface                   IP-Address     OK?   Method     Status    Protocol|"
            "Ethernet0    unassigned      YES  Manual   administratively down   down|"
            "Serial0    10.1.1.1      YES  Manual   administratively down   down|"
            "Serial1    unassigned      YES  Manual   administratively down   down");
  EXPECT_EQ(s.pos.CurIntName, "") << "a show lists the interfaces without moving the console to them";
  const std::string all = Show("show interfaces");
  // Ethernet0's block must come before Serial0's, following the order of the interface table.
  EXPECT_LT(all.find("Interface: Ethernet0"), all.find("Interface: Serial0")) << "every interface, in table order";
  EXPECT_NE(all.find("Interface: Serial0" + CRLF + "  Encapsulation: hdlc"), std::string::npos) << all;

  // R2's end of the cable is still shut: the line is up, its protocol down.
  Lines({"configure terminal", "interface serial 0", "no shutdown", "end"});
  std::string protocols = Joined(Show("show protocols"));
  // Only the text before Serial1's entry is compared, so Serial1's lines do not affect this check.
  EXPECT_EQ(protocols.substr(0, protocols.find("|Serial1")),
            "Global values:|Internet Protocol routing is enabled|Ethernet0 is|administratively down|"
            "line protocol is |down|Serial0 is|up|line protocol is |down");

  // Longer than a page: the console shows 20 lines and the marker, the
  // space bar the rest.
  std::string page = Joined(Show("show running-config"));
  EXPECT_TRUE(s.term.MorePaging);
  // Twenty "|" separators join the 20 shown lines and the marker: 21 pieces.
  EXPECT_EQ(std::count(page.begin(), page.end(), '|'), 20) << page;
  EXPECT_EQ(page.substr(page.rfind('|') + 1), "--MORE--");
  EXPECT_NE(page.find("|hostname|Edge|"), std::string::npos) << page;
  // At most five presses of the space bar, stopping once paging ends. The bound keeps the loop
  // finite, and the next check fails if paging is still on.
  for (int page = 0; page < 5 && s.term.MorePaging; ++page) con.Type(console::Key::Char(" "));
  EXPECT_FALSE(s.term.MorePaging);
  // Later pages go to the console's text, not to the returned output, so the whole console is
  // read.
  std::string config = Joined(con.tctConsole().Text());
  EXPECT_NE(config.find("|interface Serial0|ip address|10.1.1.1|mask address|255.255.255.0|description|uplink|"
                        "no ip directed-broadcast|no fair - queue|!|!|interface Serial1|"),
            std::string::npos)
      << config;
  // The configuration must end with "End" followed by the prompt "Edge#", showing the typed
  // hostname in use.
  EXPECT_NE(config.rfind("|End|Edge#"), std::string::npos) << config;
}

// A LAN port's encapsulation is ARPA in every layout that shows one, on a
// 2501's Ethernet0, a 2620's FastEthernet0/0 and a switch's port, whatever
// was typed on it; a serial interface shows the one typed on it.
TEST_F(ShowCommandsTest, LanPortsAreArpaInEveryLayout) {
  // The encapsulation line of `interface`'s block ("Interface: NAME") in
  // every page of `show`, or of its only block when `interface` is empty.
  auto encapsulation = [&](const std::string& show, const std::string& interface) {
    const std::string text = AllPages(show);
    // With no interface named, the search starts at 0, so the first Encapsulation line of the
    // output is taken.
    std::size_t at = interface.empty() ? 0 : text.find("Interface: " + interface + CRLF);
    // A failed search returns a message holding the text instead of a value, so the EXPECT_EQ
    // below prints what was shown.
    if (at == std::string::npos) return "no " + interface + " in " + text;
    at = text.find("Encapsulation", at);
    if (at == std::string::npos) return "no encapsulation in " + text;
    return text.substr(at, text.find(CRLF, at) - at);
  };
  struct Case {
    const char *show, *interface, *shown;
  };
  auto check = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(encapsulation(c.show, c.interface), c.shown) << c.show << " " << c.interface;
  };
  // ppp is typed on both Ethernet0 and Serial0. The Ethernet must still show ARPA, Serial0 ppp,
  // and the untouched Serial1 hdlc.
  Lines({"enable", "configure terminal", "interface ethernet 0", "encapsulation ppp", "interface serial 0",
         "encapsulation ppp", "end"});
  // Two layouts are checked: blocks headed "Interface: NAME" with "Encapsulation: X", and the
  // one-interface layout "Encapsulation X, loopback not set".
  check({{"show interfaces", "Ethernet0", "Encapsulation: ARPA"},
         {"show interfaces", "Serial0", "Encapsulation: ppp"},
         {"show interfaces", "Serial1", "Encapsulation: hdlc"},
         {"show cdp interface", "Ethernet0", "Encapsulation: ARPA"},
         {"show interfaces ethernet 0", "", "Encapsulation ARPA, loopback not set"}});
  MoveTo("2950");
  Type("enable");
  check({{"show interfaces FastEthernet 0/2", "", "Encapsulation ARPA, loopback not set"}});

  // Loading another exported network replaces the default one. Its router Branch names its ports
  // FastEthernet0/0 and Serial0/0.
  configfiles::OpenExportedFile(s, testsupport::DataDir() + "/labs/frame-relay.exp");
  MoveTo("Branch");
  Type("enable");
  check({{"show interfaces", "FastEthernet0/0", "Encapsulation: ARPA"},
         {"show interfaces", "Serial0/0", "Encapsulation: hdlc"},
         {"show interfaces fastethernet 0/0", "", "Encapsulation ARPA, loopback not set"}});
}

TEST_F(ShowCommandsTest, OspfRoutesNeighboursAndDatabase) {
  OspfNetwork();
  const std::string route = Show("show ip route");
  // A line holding a single space follows the gateway line, before the routes.
  EXPECT_NE(route.find(CRLF + "Gateway of last resort is not set" + CRLF + " " + CRLF), std::string::npos);
  // Classful networks in numeric order; a /24 of class C is no subnet.
  // 10.2.2.0 costs R1's serial and R2's: 64 each.
  EXPECT_NE(route.find(" " + CRLF + "     10.0.0.0/24 is subnetted, 2 subnets" + CRLF +
                       "C       10.1.1.0 is directly connected, Serial0" + CRLF +
                       "O       10.2.2.0 [110/128] via 10.1.1.2, 00:00:08, Serial0" + CRLF +
                       "C    192.168.1.0/24 is directly connected, Ethernet0"),
            std::string::npos)
      << route;

  // R1 lists only R2, on Serial0. R3 is reached through R2, and R1's Ethernet has no peer.
  EXPECT_EQ(Show("show ip ospf neighbor"),
            "Neighbor ID       pri   State        Dead Time      Address         Interface   " + CRLF +
                "10.2.2.1       1    FULL/  -     00:00:36          10.1.1.2    Serial0");

  EXPECT_EQ(Joined(Show("show ip ospf")),
            "Routing Process \"OSPF 1\" with ID 192.168.1.1|Supports only single TOS(TOS0) routes |....|"
            "Number of areas in this router is 1.   1 normal 0 stub 0 nssa|    Area 0|"
            "        Number of interfaces in this area is 2|        It is a Normal area|"
            "        Area has no authentication|        ......");

  const std::string database = Joined(Show("show ip ospf database"));
  EXPECT_NE(database.find("        OSPF Router with ID (192.168.1.1) (process ID 1)| |" + std::string(25, ' ') +
                          "Router Link States (Area 0)| | Link ID"),
            std::string::npos)
      << database;
  // R2 has two serial interfaces up in the area: four links.
  EXPECT_NE(database.find("|10.2.2.1       10.2.2.1         128          0x80000007    0XCEFF         4|"),
            std::string::npos)
      << database;
  // R1's Ethernet, alone on its network, is one more link of its own: no
  // designated router advertises a network nobody else is on.
  EXPECT_NE(database.find("|192.168.1.1       192.168.1.1         128          0x80000007    0XCEFF         3"),
            std::string::npos)
      << database;
  // No network link state appears, since no segment here has a designated router.
  EXPECT_EQ(database.find("Net Link States"), std::string::npos) << database;

  // A neighbour whose interface is down takes its networks out of the table.
  for (const char* t : {"route_ip_def", "ospf_ip_def"})
    db.Exec(std::string("UPDATE ") + t + " SET int_status = 0 WHERE ref = 2 AND int_name = 'Serial0'");
  EXPECT_EQ(Show("show ip route").find("10.2.2.0"), std::string::npos);
}

TEST_F(ShowCommandsTest, RouterWithoutOspfShowsHeadersOnly) {
  Lines({"enable"});
  EXPECT_EQ(Show("show ip ospf"), "");
  EXPECT_EQ(Show("show ip ospf database"), "");
  const std::string route = Show("show ip route");
  // The last 38 characters are CRLF (2), the 33-character gateway line, CRLF (2) and a space (1).
  EXPECT_EQ(route.substr(route.size() - 38), CRLF + "Gateway of last resort is not set" + CRLF + " ")
      << "the code header alone";
  // The NAT row is written for ref 1 directly; no NAT command is typed.
  Exec("INSERT INTO nat_inout_def (inside_local, inside_global, ref) VALUES ('10.0.0.5', '172.16.0.5', 1)");
  EXPECT_EQ(Show("show ip nat translations"),
            "Pro    Inside global     Inside local      Outside local      Outside global" + CRLF + "---      " +
                "172.16.0.5    10.0.0.5      ---" + std::string(15, ' ') + "       ---" + std::string(15, ' '));
}

TEST_F(ShowCommandsTest, FrameRelayMapsSubInterfacesAndPvc) {
  Lines({"enable", "configure terminal", "interface serial 0", "encapsulation frame-relay", "no shutdown",
         "frame-relay map ip 10.1.1.2 102 broadcast", "frame-relay map ip 10.1.1.3 103 cisco", "end"});
  // Typed maps are static; R2 is not set for frame relay, so no circuit is active.
  const std::string indent(14, ' ');
  // Maps are listed in the order typed. Only the first carries broadcast, and both show the CISCO
  // encapsulation.
  EXPECT_EQ(Show("show frame-relay map"), "Serial0 (up): ip 10.1.1.2 dlci 102, static," + CRLF + indent + "broadcast," +
                                              CRLF + indent + "CISCO, status defined, inactive" + CRLF +
                                              "Serial0 (up): ip 10.1.1.3 dlci 103, static," + CRLF + indent +
                                              "CISCO, status defined, inactive");
  EXPECT_EQ(Show("show frame-relay pvc 555"), "") << "no such circuit: nothing";
  const std::string every = Show("show frame-relay pvc");  // no DLCI: every circuit, in the order typed
  // Both DLCIs must appear, in the order typed.
  const auto at102 = every.find("DLCI = 102 "), at103 = every.find("DLCI = 103 ");
  EXPECT_NE(at102, std::string::npos);
  EXPECT_NE(at103, std::string::npos);
  EXPECT_LT(at102, at103);
  // No entry with DLCI 0 appears.
  EXPECT_EQ(every.find("DLCI = 0 "), std::string::npos);
  EXPECT_NE(Show("show frame-relay pvc 103").find("PVC Statistics for interface Serial0"), std::string::npos);
  EXPECT_NE(Show("show frame-relay lmi").find("LMI Statistics for interface Serial0 "), std::string::npos);
  EXPECT_EQ(Joined(Show("show frame-relay lmi")).find("Ethernet0"), std::string::npos) << "only frame-relay interfaces";

  const std::string framed = Show("show interfaces serial 0");
  EXPECT_NE(framed.find("Encapsulation FRAME-RELAY"), std::string::npos) << "the frame-relay block";
  EXPECT_EQ(Show("show interfaces serial 1").find("FRAME-RELAY"), std::string::npos);

  // The main interface's maps give way to two sub-interfaces; both come up
  // with their main interface, and one shut on its own is listed so.
  Lines({"configure terminal", "interface serial 0", "no frame-relay map ip 10.1.1.2 102 broadcast",
         "no frame-relay map ip 10.1.1.3 103 cisco", "exit", "interface serial 0.1 point-to-point",
         "ip address 10.5.5.1 255.255.255.0", "frame-relay interface-dlci 201", "exit",
         "interface serial 0.2 point-to-point", "shutdown", "end"});
  const std::string listing = Joined(Show("show interfaces serial 0"));
  // The listing is compared only up to the first "Interface:" block, which the check further down
  // reads.
  EXPECT_EQ(listing.substr(0, listing.find("|Interface:")),
            "interface Serial0|no ip address|encapsulation frame-relay|no shut|!|"
            "interface Serial0.1 Point-to-Point|ip address 10.5.5.1 255.255.255.0|"
            " frame-relay interface-dlci 201|no shut|!|"
            "interface Serial0.2 Point-to-Point|no ip address|shutdown|!|"
            "Serial0.1 is up, line protocol is down|Serial0.2 is administratively down, line protocol is down");
  // A point-to-point sub-interface is listed by its DLCI, as a router lists
  // it; one without a DLCI has no circuit to list.
  EXPECT_EQ(Joined(Show("show frame-relay map")),
            "Serial0.1 (up): point-to-point dlci, dlci 201, broadcast|          status defined, inactive");
  // Then the main interface itself, as a frame relay interface with its own settings.
  EXPECT_NE(listing.find("|Interface: Serial0|  Hardware is a synchronous serial controller|  Line status: up|"),
            std::string::npos)
      << listing;
  // Every page is read, since the encapsulation line can fall past the first page.
  const std::string pages = Joined(AllPages("show interfaces serial 0"));
  EXPECT_NE(pages.find("|  Encapsulation FRAME-RELAY, loopback not set|"), std::string::npos) << pages;
}

// BW and DLY follow the interface's kind and a typed `bandwidth`, in the
// layout of one interface and in the list of all of them; `no bandwidth`
// gives the kind's own back.
TEST_F(ShowCommandsTest, InterfaceBandwidthIsTheTypedOne) {
  Lines({"enable"});
  // Gives each interface's BW value from every page of `show interfaces`.
  auto bandwidths = [&] { return PerInterface(AllPages("show interfaces"), "BW "); };
  EXPECT_NE(
      Show("show interfaces serial 0").find("  MTU 1500 bytes, BW 1544 Kbit, DLY 20000 usec, rely 255/255, load 1/255"),
      std::string::npos);
  EXPECT_NE(Show("show interfaces ethernet 0").find("  MTU 1500 bytes, BW 10000 Kbit, DLY 1000 usec, rely"),
            std::string::npos);
  EXPECT_EQ(bandwidths(), "Ethernet0 10000;Serial0 1544;Serial1 1544;");

  // The abbreviations must set the same bandwidth as the full words.
  Lines({"conf t", "int s0", "band 64", "end"});
  EXPECT_NE(Show("show interfaces serial 0").find("  MTU 1500 bytes, BW 64 Kbit, DLY 20000 usec, rely 255/255"),
            std::string::npos);
  EXPECT_EQ(bandwidths(), "Ethernet0 10000;Serial0 64;Serial1 1544;");

  Lines({"configure terminal", "interface serial 0", "no bandwidth", "end"});
  EXPECT_EQ(bandwidths(), "Ethernet0 10000;Serial0 1544;Serial1 1544;");

  // A router takes 1 to 10000000 kbit/s; a value outside is refused and
  // leaves the interface as it was.
  struct Case {
    const char* line;
    const char* answer;
    const char* shown;  // Serial0's BW, then its typed Bandwidth
  } cases[] = {
      {"bandwidth 0", "Command Not Found", "1544 Not Set"},
      {"bandwidth 10000001", "Command Not Found", "1544 Not Set"},
      {"bandwidth 1", "", "1 1"},
      {"bandwidth 10000000", "", "10000000 10000000"},
      {"band 0", "Command Not Found", "10000000 10000000"},
  };
  for (const Case& c : cases) {
    Lines({"configure terminal", "interface serial 0"});
    EXPECT_EQ(Show(c.line), c.answer) << c.line;
    Lines({"end"});
    const std::string text = AllPages("show interfaces");
    // The lazy [\s\S]*? stops at the first BW and Bandwidth after Serial0's heading. The second
    // group runs up to the carriage return.
    const std::regex serial0("Interface: Serial0[\\s\\S]*?BW (\\d+) Kbit[\\s\\S]*?Bandwidth: ([^\\r]*)");
    std::smatch m;
    // Without a match the groups would be empty, so the test stops here.
    ASSERT_TRUE(std::regex_search(text, m, serial0)) << text;
    EXPECT_EQ(m[1].str() + " " + m[2].str(), c.shown) << c.line;
  }
}

// A loopback shows its own encapsulation and MTU wherever it is listed, and
// the other interfaces theirs, on a 2501 and a 2620, and after a save and a
// load back.
TEST_F(ShowCommandsTest, ALoopbackShowsItsOwnEncapsulationAndMtuInEveryLayout) {
  // The first line of `interface`'s block ("Interface: NAME") in every page
  // of `show` (its only block when `interface` is empty) that starts with `start`.
  auto line = [&](const std::string& show, const std::string& interface, const std::string& start) {
    const std::string text = AllPages(show);
    std::size_t at = interface.empty() ? 0 : text.find("Interface: " + interface + CRLF);
    if (at == std::string::npos) return "no " + interface + " in " + text;
    // start is searched after a CRLF, so it must begin a line.
    at = text.find(CRLF + start, at);
    if (at == std::string::npos) return "no " + start + " in " + text;
    // Skips the line break so the returned line starts with start.
    at += CRLF.size();
    return text.substr(at, text.find(CRLF, at) - at);
  };
  struct Case {
    const char *show, *interface, *start, *shown;
  };
  auto check = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(line(c.show, c.interface, c.start), c.shown) << c.show << " " << c.interface;
  };
  auto router = [&](const std::string& serial) {
    // A loopback shows MTU 1514, BW 8000000 and DLY 5000. A serial shows 1500, 1544 and 20000, in
    // every layout listed.
    check({{"show interfaces", "Loopback0", "  Encapsulation", "  Encapsulation: LOOPBACK"},
           {"show interfaces", "Loopback0", "  MTU",
            "  MTU 1514 bytes, BW 8000000 Kbit, DLY 5000 usec, rely 255/255, "
            "load 1/255"},
           {"show interfaces", serial.c_str(), "  Encapsulation", "  Encapsulation: hdlc"},
           {"show interfaces", serial.c_str(), "  MTU",
            "  MTU 1500 bytes, BW 1544 Kbit, DLY 20000 usec, rely 255/255, "
            "load 1/255"},
           {"show interfaces loopback 0", "", "  Encapsulation", "  Encapsulation LOOPBACK, loopback not set"},
           {"show interfaces loopback 0", "", "  MTU",
            "  MTU 1514 bytes, BW 8000000 Kbit, DLY 5000 usec, rely 255/255, "
            "load 1/255"},
           {"show cdp interface", "Loopback0", "  Encapsulation", "  Encapsulation: LOOPBACK"},
           {"show ip interface", "Loopback0", "  MTU", "  MTU is 1514 bytes"},
           {"show ip interface", serial.c_str(), "  MTU", "  MTU is 1500 bytes"}});
  };
  Lines({"enable", "configure terminal", "interface loopback 0", "ip address 1.1.1.1 255.255.255.255", "end"});
  router("Serial0");
  // After the load the console is moved to R1 and enabled again before the same checks.
  testsupport::SaveAndLoadBack(s, con);
  MoveTo("R1");
  Type("enable");
  router("Serial0");

  // The same checks run on a router whose serial is named Serial0/0, with its loopback typed in
  // abbreviations.
  configfiles::OpenExportedFile(s, testsupport::DataDir() + "/labs/frame-relay.exp");
  MoveTo("Branch");
  Lines({"enable", "conf t", "int lo0", "ip add 2.2.2.2 255.255.255.255", "end"});
  router("Serial0/0");
}

TEST_F(ShowCommandsTest, SwitchVlansTrunksAndPorts) {
  MoveTo("2950");
  Lines({"enable", "configure terminal", "interface FastEthernet 0/2", "switchport mode trunk", "exit",
         "interface FastEthernet 0/5", "switchport mode trunk", "end"});
  // Typing the mode alone does not fill the operational mode these outputs read, so fa0/2 and
  // fa0/5 get "trunk" written in.
  db.Exec(
      "UPDATE routervariables_def_values SET value = 'trunk' WHERE Device_Name = '2950' AND "
      "Config_Variable IN ('FastEthernet0/2_trunk_opmode', 'FastEthernet0/5_trunk_opmode')");
  // fa0/7 gets "Trunk" capitalised. It is missing from the trunk table and still listed in VLAN 1
  // below.
  db.Exec(
      "UPDATE routervariables_def_values SET value = 'Trunk' WHERE Device_Name = '2950' AND "
      "Config_Variable = 'FastEthernet0/7_trunk_opmode'");
  EXPECT_EQ(Joined(Show("show interfaces trunk")),
            "Port   Mode   Enacpsulation   Status    Native vlan|"
            "fa0/2  on          802.1q           trunking      1|fa0/5  on          802.1q           trunking      1||"
            "Port   vlans allowed on trunk|fa0/2  1-4094|fa0/5  1-4094||"
            "Port   vlans allowed and active in management domain |fa0/2  1|fa0/5  1||"
            "Port   vlans in spanning tree forwarding state and not pruned|fa0/2  1|fa0/5  1");

  db.Exec(
      "UPDATE routervariables_def_values SET value = '10' WHERE Device_Name = '2950' AND "
      "Config_Variable = 'FastEthernet0/3_vlan'");
  // VLAN 20 has no port, so its line ends after the status column.
  db.Exec("INSERT INTO vlan_info (vlan_num, vlan_name) VALUES (10, 'sales'), (20, 'empty')");
  EXPECT_EQ(Joined(Show("show vlan")), "VLAN   NAME" + std::string(27, ' ') + "Status" + std::string(25, ' ') +
                                           "Ports|" + std::string(68, '-') + "|1       default" + std::string(30, ' ') +
                                           "active" + std::string(24, ' ') +
                                           "fa0/1,fa0/4,fa0/6,fa0/7,fa0/8,fa0/9,fa0/10,fa0/11,fa0/12||"
                                           "|10       sales" +
                                           std::string(24, ' ') + "active" + std::string(25, ' ') +
                                           "fa0/3|"
                                           "|20       empty" +
                                           std::string(24, ' ') + "active" + std::string(25, ' '));

  const std::string port = Show("show interfaces FastEthernet 0/3 switchport");
  EXPECT_NE(port.find("Access Mode VLAN: 10" + CRLF), std::string::npos) << port;
  EXPECT_NE(Show("show interfaces FastEthernet 0/5").find("Port mode: trunk"), std::string::npos);
}

TEST_F(ShowCommandsTest, HistoryClockAndTerminalOutputs) {
  Lines({"enable", "show clock"});
  // The history afterwards lists every line typed, itself included.
  std::string clock = Show("show clock");
  // Only the first 17 characters are compared, the time and zone, not what follows.
  EXPECT_EQ(clock.substr(0, 17), "10:00:00.000 UTC ") << clock;
  EXPECT_EQ(Show("show history"), "enable" + CRLF + "show clock" + CRLF + "show clock" + CRLF + "show history");
  EXPECT_NE(Show("write terminal").find("hostname" + CRLF + "R1" + CRLF), std::string::npos);
  EXPECT_NE(Show("show version").find("Uptime in minutes:" + CRLF + "0" + CRLF), std::string::npos);
}

// The running configuration lists ip subnet-zero, the default: typed as a
// router takes it, the line is taken and changes nothing the configuration
// shows; the line mistyped is refused.
TEST_F(ShowCommandsTest, SubnetZeroIsTakenAsTheDefaultItIs) {
  for (const char* device : {"R1", "2950"}) {
    SCOPED_TRACE(device);
    MoveTo(device);
    Type("enable");
    const std::string before = AllPages("show running-config");
    ASSERT_NE(before.find("ip subnet"), std::string::npos) << before;
    Type("configure terminal");
    // Typed in configuration mode, the line is taken with no answer.
    EXPECT_EQ(Show("ip subnet-zero"), "");
    EXPECT_EQ(Show("ip subnet zero"), "Command Not Found");
    Type("end");
    EXPECT_EQ(AllPages("show running-config"), before);
  }
}

TEST_F(ShowCommandsTest, SavedConfigurationAndLoopback) {
  Lines({"enable", "configure terminal", "enable secret class", "line vty 0 4", "password vty", "end"});
  EXPECT_EQ(Show("show startup-config"), "not set") << "nothing saved yet";
  Type("copy running-config startup-config");
  auto saved = store::RouterVariables(db, s.tables).Get("startup-config", "R1").value_or("");
  // The 32-character heading plus two CRLFs is 36 characters.
  EXPECT_EQ(saved.substr(0, 36), "Current Configuration: 500 bytes" + CRLF + CRLF);
  EXPECT_EQ(saved.find("Building configuration"), std::string::npos) << "the block's first line is left out";
  EXPECT_NE(saved.find(CRLF + "hostname" + CRLF + "R1" + CRLF + "!" + CRLF + "enable secret" + CRLF + "class" + CRLF +
                       "enable password" + CRLF + "!" + CRLF),
            std::string::npos)
      << "an unset enable password leaves its line out";
  // The saved text ends with "end" and CRLF: 5 characters.
  EXPECT_EQ(saved.substr(saved.size() - 5), "end" + CRLF);
  EXPECT_NE(Show("show startup-config").find("enable secret" + CRLF + "class" + CRLF), std::string::npos);

  Lines({"erase startup-config"});
  EXPECT_EQ(Show("show startup-config"), "%% Non-volatile configuration memory is not present");

  // Before any loopback address is set, the command prints only this line.
  EXPECT_EQ(Show("show interfaces loopback 0"), "Loopback Interface");
  Lines({"configure terminal", "interface loopback 0", "ip address 1.1.1.1 255.255.255.255", "end"});
  const std::string loopback = Show("show interfaces loopback 0");
  EXPECT_NE(loopback.find("Interface: Loopback0" + CRLF + "  Hardware is Loopback" + CRLF + "  Line status: up"),
            std::string::npos)
      << loopback;
  EXPECT_EQ(Show("show interfaces loopback 1"), "Loopback Interface") << "a router has one loopback";
}

TEST_F(ShowCommandsTest, SwitchSaveReadsTheSwitchBlockAndThePcShowsItsAddress) {
  MoveTo("2950");
  // write memory saves the switch's configuration, which is read back from its router variables.
  Lines(
      {"enable", "configure terminal", "interface vlan 1", "ip address 10.0.0.5 255.255.255.0", "end", "write memory"});
  auto saved = store::RouterVariables(db, s.tables).Get("startup-config", "2950").value_or("");
  EXPECT_NE(saved.find("interface VLAN1" + CRLF + " ip address" + CRLF + "10.0.0.5" + CRLF + "255.255.255.0"),
            std::string::npos)
      << saved;
  const std::string brief = Show("show ip interface brief");
  EXPECT_NE(brief.find(CRLF + "Vlan1                  10.0.0.5        YES manual up                    up" + CRLF),
            std::string::npos)
      << brief;
  // "Protocol" ends the heading line, 8 characters before its CRLF.
  EXPECT_EQ(brief.find("Protocol"), brief.find(CRLF) - 8) << "the heading's last column";
  // The offset of "OK?" in the heading must equal the offset of the first "YES" within its own
  // row, counted from past the heading's CRLF.
  EXPECT_EQ(brief.find("OK?"), brief.find("YES") - brief.find(CRLF) - 2) << "values stand under their headings";

  MoveTo("PC1");
  // PC1 takes its address as a single typed line, and its brief output uses its own layout.
  Lines({"ip address 10.0.0.20 255.255.255.0"});
  EXPECT_NE(Show("show ip interface brief").find("IP Address. . . . . . . . . . . . : 10.0.0.20"), std::string::npos);
}

}  // namespace
