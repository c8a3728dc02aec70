// Show commands that list what was typed: access lists, NAT, the switch's
// MAC and port-security tables, CDP neighbours and telnet sessions, typed on
// the default network; and no value marker of the store on any screen.
#include <gtest/gtest.h>

#include <regex>

#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"
#include "support/SaveAndLoad.h"
#include "support/TestDb.h"

namespace {

// Fixture for listing shows, built on the console fixture. Each test begins at R1 of the default
// network: lines typed before any MoveTo are R1's, as the check that "the lists are R1's" at R2
// bears out.
class ListingShowsTest : public testsupport::ConsoleWithOutput {
 protected:
  // R1 Serial0 10.1.1.1 - R2 Serial0 10.1.1.2, both up.
  void SerialLink() {
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
           "end"});
    MoveTo("R2");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
           "line vty 0 4", "password vty", "login", "end"});
    // The console ends back at R1's privileged prompt, so callers can Show straight away.
    MoveTo("R1");
    Type("enable");
  }
};

// Access lists are listed by number, so list 1 comes before list 2 although list 2 was typed
// first; entries keep their typed order. The NAT statistics count only the static mapping as an
// active translation.
TEST_F(ListingShowsTest, AccessListsAndNatStatisticsShowWhatWasTyped) {
  Lines({"enable", "configure terminal", "access-list 2 permit any", "access-list 1 permit 10.1.1.0 0.0.0.255",
         "access-list 1 deny 10.1.1.5", "ip nat inside source static 10.0.0.5 172.16.0.5",
         "ip nat pool P1 200.1.1.10 200.1.1.20 netmask 255.255.255.0", "ip nat inside source list 1 pool P1",
         "interface ethernet 0", "ip nat inside", "interface serial 0", "ip nat outside", "end"});
  // "deny" is padded to the width of "permit". Each '|' stands for a line break in the Joined
  // text.
  EXPECT_EQ(Joined(Show("show access-lists")),
            "Standard IP access list 1|    permit 10.1.1.0, wildcard bits 0.0.0.255|    deny   10.1.1.5|"
            "Standard IP access list 2|    permit any");
  EXPECT_EQ(Joined(Show("show ip nat statistics")),
            "Total active translations: 1 (1 static, 0 dynamic; 0 extended)|Outside interfaces:|  Serial0|"
            "Inside interfaces:|  Ethernet0|Hits: 0  Misses: 0|Expired translations: 0|Static mappings:|"
            "-- Inside Source 10.0.0.5 -> 172.16.0.5|Dynamic mappings:|-- Inside Source|"
            "access-list 1 pool P1 refcount 0| pool P1: netmask 255.255.255.0|        start 200.1.1.10 end 200.1.1.20|"
            "        type generic, total addresses 11, allocated 0 (0%), misses 0");

  MoveTo("R2");
  Type("enable");
  // The lists belong to the device they were typed on, so R2 has none and prints nothing at all.
  EXPECT_EQ(Show("show access-lists"), "") << "the lists are R1's";
  // Taking list 1 off at R2 must not touch R1's list 1, which is checked next at R1.
  Lines({"configure terminal", "no access-list 1", "end"});
  MoveTo("R1");
  Type("enable");
  EXPECT_NE(Show("show access-lists").find("access list 1"), std::string::npos);
}

// An entry's address keeps only the bits its wildcard holds, as a router
// stores it; the verdict is the same either way.
TEST_F(ListingShowsTest, AccessListEntriesKeepOnlyTheBitsTheirWildcardHolds) {
  // typed is one global configuration line; shown is the row show access-lists prints for it.
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"access-list 5 deny 172.16.0.100 0.0.0.255", "    deny   172.16.0.0, wildcard bits 0.0.0.255"},
      {"access-l 5 permit 10.1.1.77 0.0.255.255", "    permit 10.1.0.0, wildcard bits 0.0.255.255"},
      {"access-list 5 deny 192.168.5.5 0.0.0.3", "    deny   192.168.5.4, wildcard bits 0.0.0.3"},
      {"access-list 5 permit 10.9.9.9 0.0.0.0", "    permit 10.9.9.9"},
      {"access-list 5 permit 10.9.9.8", "    permit 10.9.9.8"},
  };
  Lines({"enable", "configure terminal"});
  std::string expected = "Standard IP access list 5";
  for (const auto& c : cases) {
    Type(c.typed);
    expected += std::string("|") + c.shown;
  }
  Type("end");
  EXPECT_EQ(Joined(Show("show access-lists")), expected);
}

// One static entry on Fa0/4 in vlan 1, and one sticky secure address on Fa0/3. The port's access
// vlan 5 is the vlan the sticky entry lands in.
TEST_F(ListingShowsTest, SwitchMacTableAndPortSecurityListTheirEntries) {
  MoveTo("2950");
  Lines({"enable", "configure terminal", "mac-address-table static 0000.1111.2222 vlan 1 interface FastEthernet 0/4",
         "interface FastEthernet 0/3", "switchport access vlan 5", "switchport port-security",
         "switchport port-security maximum 2", "switchport port-security violation restrict",
         "switchport port-security mac-address sticky 0000.aaaa.bbbb", "end"});
  const std::string table = Joined(Show("show mac-address-table"));
  EXPECT_NE(table.find("| 1      0000.1111.2222    STATIC      Fa0/4|"), std::string::npos) << table;
  EXPECT_NE(table.find("| 5      0000.aaaa.bbbb    STICKY      Fa0/3"), std::string::npos) << table;
  // Max 2 is the typed maximum, current 1 is the one sticky address, and "Restrict" is the typed
  // violation mode. The table sits between two rules of 75 dashes.
  EXPECT_EQ(Joined(Show("show port-security")),
            "Secure Port  MaxSecureAddr  CurrentAddr  SecurityViolation  Security Action|"
            "                (Count)       (Count)          (Count)|" +
                std::string(75, '-') + "|   Fa0/3            2            1                  0         Restrict|" +
                std::string(75, '-') +
                "|Total Addresses in System : 1| |          Secure Mac Address Table|"
                "Vlan    Mac Address       Type                Ports|"
                "----    -----------       ----                -----|"
                "   5    0000.aaaa.bbbb    SecureSticky        Fa0/3");

  // Turning port security off on Fa0/3 removes both its port-security row and its sticky entry
  // from the MAC table.
  Lines({"configure terminal", "interface FastEthernet 0/3", "no switchport port-security", "end"});
  EXPECT_EQ(Joined(Show("show port-security")).find("Fa0/3"), std::string::npos);
  EXPECT_EQ(Joined(Show("show mac-address-table")).find("STICKY"), std::string::npos);
}

// Fa0/3 and Fa0/4 move to vlan 10, so the default vlan lists the other ten ports in lowercase.
// Vlan 20 has a name but no ports, and the four reserved vlans 1002 to 1005 follow.
TEST_F(ListingShowsTest, VlanBriefListsTheVlansTypedWithTheirPorts) {
  MoveTo("2950");
  Lines({"enable", "configure terminal", "vlan 10 name SALES", "vlan 20 name ADMIN", "interface FastEthernet 0/3",
         "switchport access vlan 10", "interface FastEthernet 0/4", "switchport access vlan 10", "end"});
  EXPECT_EQ(Joined(Show("show vlan brief")),
            "VLAN Name                             Status    Ports|"
            "---- -------------------------------- --------- -------------------------------|"
            "1    default                          active    fa0/1,fa0/2,fa0/5,fa0/6,fa0/7,fa0/8,fa0/9,fa0/10,fa0/11,"
            "fa0/12|"
            "10   SALES                            active    fa0/3,fa0/4|"
            "20   ADMIN                            active|"
            "1002 fddi-default                     active|"
            "1003 token-ring-default               active|"
            "1004 fddinet-default                  active|"
            "1005 trnet-default                    active");
}

// The heading is the last fixed line, so the neighbours lambda returns only the rows after it, or
// "" when there are none.
TEST_F(ListingShowsTest, CdpNeighboursAreTheLinkedDevicesWhoseLinksAreUp) {
  const std::string heading = "Device ID        Local Intrfce     Holdtme    Capability  Platform  Port ID";
  Type("enable");
  // This lambda assumes the heading prints. Once "no cdp run" is typed there is no heading, so
  // that case is checked with Show directly.
  auto neighbours = [&] {
    std::string out = Joined(Show("show cdp neighbors"));
    return out.substr(out.find(heading) + heading.size());
  };
  // At first every interface is shut, so no device has a neighbour.
  EXPECT_EQ(neighbours(), "") << "every interface is shut";
  SerialLink();
  Lines({"configure terminal", "interface ethernet 0", "no shutdown", "end"});
  // After SerialLink and R1's Ethernet0 come up, R1 hears the switch on Ethernet0 and R2 on
  // Serial0.
  EXPECT_EQ(neighbours(),
            "|2950             Ethernet0         180        S I         2950      FastEthernet0/1"
            "|R2               Serial0           180        R           2501      Serial0");
  MoveTo("2950");
  Type("enable");
  EXPECT_EQ(neighbours(), "|R1               FastEthernet0/1   180        R           2501      Ethernet0")
      << "the workstation sends no CDP";
  // CDP rides the line protocol: HDLC at one end and PPP at the other
  // carry none.
  MoveTo("R2");
  // With PPP at R2 and HDLC left at R1, the serial line protocol is not up, so R2 drops out of
  // R1's list while the switch stays.
  Lines({"enable", "configure terminal", "interface serial 0", "encapsulation ppp", "end"});
  MoveTo("R1");
  Type("enable");
  EXPECT_EQ(neighbours(), "|2950             Ethernet0         180        S I         2950      FastEthernet0/1");
  MoveTo("R2");
  // Putting HDLC back at R2 matches R1's end again, so R2 returns.
  Lines({"enable", "configure terminal", "interface serial 0", "encapsulation hdlc", "end"});
  MoveTo("R1");
  Type("enable");
  EXPECT_NE(neighbours().find("|R2               Serial0"), std::string::npos);
  Lines({"configure terminal", "no cdp run", "end"});
  EXPECT_EQ(Show("show cdp neighbors"), "% CDP is not enabled");
}

// A switch port's state is its line as the model works it out: down when
// the router at its far end is shut, administratively down when shut
// itself, up on a bare port; the same in every show of the switch.
TEST_F(ListingShowsTest, SwitchPortsShowTheirWorkedOutLine) {
  // R1's Ethernet0 is the far end of the switch's Fa0/1, so raising it makes Fa0/1 up.
  Lines({"enable", "configure terminal", "interface ethernet 0", "no shutdown", "end"});
  MoveTo("2950");
  Lines({"enable", "configure terminal", "interface fastethernet 0/3", "shutdown", "end"});
  // Each port gives its state from show interfaces and its status and protocol from the brief
  // summary, joined as "state/status protocol;".
  auto states = [&] {
    MoveTo("2950");
    Type("enable");
    const std::string table = Joined(Show("show interfaces"));
    const std::string brief = Joined(Show("show ip interface brief"));
    std::string out;
    // "Fa0/3    administratively down 1 auto auto access" and
    // "FastEthernet0/3 unassigned YES unset administratively down down".
    auto row = [](const std::string& text, const std::string& name) {
      // A row is the word list of the line that starts with the port's name, or empty when no such
      // line exists.
      const auto at = text.find("|" + name + " ");
      return at == std::string::npos ? std::vector<std::string>{}
                                     : common::SplitWords(text.substr(at + 1, text.find('|', at + 1) - at - 1));
    };
    for (const char* port : {"1", "3", "4"}) {
      // Worked: "Fa0/3 administratively down 1 auto auto access" has 7 words. Dropping the name
      // and the last four words leaves "administratively down". In the brief row, words 4 up to
      // the last are the status and the last word is the protocol. A row of fewer than 6 words
      // returns both screens, so the failing text shows in the message.
      auto ownRow = row(table, std::string("Fa0/") + port), summary = row(brief, std::string("FastEthernet0/") + port);
      if (ownRow.size() < 6 || summary.size() < 6) return table + "\n" + brief;
      out += common::Join({ownRow.begin() + 1, ownRow.end() - 4}, " ") + "/" +
             common::Join({summary.begin() + 4, summary.end() - 1}, " ") + " " + summary.back() + ";";
    }
    // Only the first line of Fa0/1's own listing, its port status, is kept.
    const std::string detail = Joined(Show("show interfaces fastethernet 0/1"));
    return out + detail.substr(0, detail.find('|'));
  };
  EXPECT_EQ(states(), "up/up up;administratively down/administratively down down;up/up up;Port status: up");
  MoveTo("R1");
  Lines({"enable", "configure terminal", "interface ethernet 0", "shutdown", "end"});
  // With R1's Ethernet0 shut, Fa0/1 is down but not administratively down. Fa0/3 keeps its own
  // shutdown, and Fa0/4 stays up.
  EXPECT_EQ(states(), "down/down down;administratively down/administratively down down;up/up up;Port status: down");
}

// show interfaces trunk lists a trunk port only while its line is up: not
// when it is shut, nor when the router at its far end (Fa0/1: R1's
// Ethernet0) shuts its side.
TEST_F(ListingShowsTest, TrunkPortsAreListedWhileTheirLineIsUp) {
  Lines({"enable", "configure terminal", "interface ethernet 0", "no shutdown", "end"});
  MoveTo("2950");
  Lines({"enable", "configure terminal"});
  // Three ports are made trunks. Fa0/3 is then shut, so at first only Fa0/1 and Fa0/4 have an up
  // line.
  for (const char* port : {"0/1", "0/3", "0/4"}) {
    Type(std::string("interface fastethernet ") + port);
    Type("switchport mode trunk");
  }
  Lines({"interface fastethernet 0/3", "shutdown", "end"});
  auto trunks = [&] {
    MoveTo("2950");
    Type("enable");
    std::string ports;
    // A trunk's row is a line containing "trunking", and its first word is the port name.
    for (const auto& line : common::Split(Joined(Show("show interfaces trunk")), '|'))
      if (line.find("trunking") != std::string::npos) ports += common::SplitWords(line)[0] + ";";
    return ports;
  };
  EXPECT_EQ(trunks(), "fa0/1;fa0/4;");
  MoveTo("R1");
  Lines({"enable", "configure terminal", "interface ethernet 0", "shutdown", "end"});
  EXPECT_EQ(trunks(), "fa0/4;");
  MoveTo("2950");
  // Unshutting Fa0/3 lists it again, since a bare port's line is up. Fa0/1 stays off the list
  // while R1's side is shut.
  Lines({"enable", "configure terminal", "interface fastethernet 0/3", "no shutdown", "end"});
  EXPECT_EQ(trunks(), "fa0/3;fa0/4;");
}

// show ip interface gives each interface the access lists applied to it and
// its side of NAT, as the model holds them, before and after a save and load.
TEST_F(ListingShowsTest, IpInterfaceGivesTheListsAndNatSideOfEachInterface) {
  Lines({"enable", "configure terminal", "access-list 1 permit any", "access-list 2 permit any", "interface ethernet 0",
         "ip access-group 1 in", "ip nat inside", "interface serial 0", "ip access-group 2 out", "ip nat outside",
         "end"});
  // The text is cut into one block per "Interface: " heading. The block runs to the next heading,
  // or to the end for the last one, and the interface name is its first line.
  auto shown = [&] {
    std::string out;
    const std::string text = Joined(AllPages("show ip interface"));
    const std::string heading = "Interface: ";
    for (auto at = text.find(heading); at != std::string::npos; at = text.find(heading, at + 1)) {
      const std::string block = text.substr(at + heading.size(), text.find(heading, at + 1) - at - heading.size());
      const std::string name = block.substr(0, block.find('|'));
      // The label's value runs to the end of its line. A missing label gives "?", so an absent
      // line shows in the comparison rather than passing as empty.
      auto after = [&](const std::string& label) {
        auto at = block.find(label);
        return at == std::string::npos ? std::string("?")
                                       : block.substr(at + label.size(), block.find('|', at) - at - label.size());
      };
      out += name + " in " + after("Inbound  access list is ") + " out " + after("Outgoing access list is ") +
             ", NAT " + after("Network address translation is ") + ";";
    }
    return out;
  };
  // Serial1 has no list and no NAT side, so it reads "not set" twice and NAT disabled.
  const std::string applied =
      "Ethernet0 in 1 out not set, NAT enabled, interface in domain inside;"
      "Serial0 in not set out 2, NAT enabled, interface in domain outside;"
      "Serial1 in not set out not set, NAT disabled;";
  EXPECT_EQ(shown(), applied);
  testsupport::SaveAndLoadBack(s, con);
  // enable is typed again after the load so the show runs at the privileged prompt.
  Type("enable");
  EXPECT_EQ(shown(), applied);
  // Removing the inbound group leaves Ethernet0's NAT side unchanged. Only its block, up to the
  // first ';', is compared.
  Lines({"configure terminal", "interface ethernet 0", "no ip access-group 1 in", "end"});
  EXPECT_EQ(shown().substr(0, shown().find(';')),
            "Ethernet0 in not set out not set, NAT enabled, interface in domain inside");
}

TEST_F(ListingShowsTest, SessionsListTheOpenTelnetConnections) {
  SerialLink();
  EXPECT_EQ(Show("show sessions"), "% No connections open");
  // "vty" is R2's vty password, set by SerialLink.
  Lines({"telnet 10.1.1.2", "vty"});
  ASSERT_EQ(s.pos.CurDeviceColumn, "R2");
  // Ctrl-^ followed by x suspends the telnet session and returns the console to R1 with the
  // session still open, which is what show sessions then lists as connection 1.
  con.Type(console::Key::Of(console::KeyCode::CtrlCaret));
  con.Type(console::Key::Char("x"));
  ASSERT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_EQ(Joined(Show("show sessions")),
            "Conn Host                Address             Byte  Idle Conn Name|"
            "   1 R2                  10.1.1.2               0     0 R2");
  // "y" answers the disconnect's confirmation. With the only session closed, the empty-list
  // message comes back.
  Lines({"disconnect 1", "y"});
  EXPECT_EQ(Show("show sessions"), "% No connections open");
}

// show users marks the line the console types on: the console line of the
// device it is cabled to, or the vty line its telnet took, with the address
// the telnet came from; a device's console line stays listed while the
// console telnets back into it.
TEST_F(ListingShowsTest, UsersMarkTheLineTheConsoleTypesOn) {
  SerialLink();
  const std::string heading = "    Line       User       Host(s)              Idle       Location|";
  const std::string console = "*  0 con 0                idle                 00:00:00";
  EXPECT_EQ(Joined(Show("show users")), heading + console);
  // R1's own vty password "r1" is set for the telnet back later. "vty" logs in to R2.
  Lines({"configure terminal", "line vty 0 4", "password r1", "login", "end", "telnet 10.1.1.2", "vty"});
  ASSERT_EQ(s.pos.CurDeviceColumn, "R2");
  // At R2 the marked line is its vty 0. It is numbered 2, after con 0 and the auxiliary line, with
  // the address the telnet came from.
  EXPECT_EQ(Joined(Show("show users")), heading + "*  2 vty 0                idle                 00:00:00 10.1.1.1");
  Lines({"telnet 10.1.1.1", "r1"});
  ASSERT_EQ(s.pos.CurDeviceColumn, "R1");
  // Telnetting back into R1 leaves R1's con 0 listed unmarked and marks its vty 0, reached from
  // R2's 10.1.1.2.
  EXPECT_EQ(Joined(Show("show users")), heading + "   0 con 0                idle                 00:00:00|" +
                                            "*  2 vty 0                idle                 00:00:00 10.1.1.2");
  // Two exits close the telnet back to R1 and then the one to R2, leaving the console at R1 with
  // no sessions.
  Lines({"exit", "exit"});
  ASSERT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_EQ(Joined(Show("show users")), heading + console) << "the sessions are closed";

  // A switch numbers its vty lines from 1: it has no auxiliary line.
  Lines({"configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown", "end"});
  MoveTo("2950");
  Lines({"enable", "configure terminal", "interface vlan 1", "ip address 192.168.1.2 255.255.255.0", "no shutdown",
         "exit", "line vty 0 4", "password sw", "login", "end"});
  EXPECT_EQ(Joined(Show("show users")), heading + console);
  MoveTo("R1");
  Lines({"telnet 192.168.1.2", "sw"});
  ASSERT_EQ(s.pos.CurDeviceColumn, "2950");
  EXPECT_EQ(Joined(Show("show users")),
            heading + "*  1 vty 0                idle                 00:00:00 192.168.1.1");
}

// The routing table lists a neighbour's network where a ping can follow it:
// area 2 (R2 - R3) does not touch the backbone until a virtual link across
// area 1 (R1 - R2) joins it; R1's LAN is area 0. R2's process started
// before R3's end of their link came up: its id is 10.1.1.2, which R1's
// virtual link names.
TEST_F(ListingShowsTest, OspfRoutesFollowTheAreaRulesOfAPing) {
  // R1's LAN goes in area 0 and its serial link to R2 in area 1. R2 adds area 2 toward R3, so R3
  // reaches the backbone only through R2.
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
         "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "router ospf 1",
         "network 192.168.1.0 0.0.0.255 area 0", "network 10.1.1.0 0.0.0.255 area 1", "end"});
  MoveTo("R2");
  Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
         "interface serial 1", "ip address 10.2.2.1 255.255.255.0", "no shutdown", "router ospf 1",
         "network 10.1.1.0 0.0.0.255 area 1", "network 10.2.2.0 0.0.0.255 area 2", "end"});
  MoveTo("R3");
  Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown",
         "router ospf 1", "network 10.2.2.0 0.0.0.255 area 2", "end"});
  struct Case {
    const char* at;
    const char* route;  // the route line's start
    const char* ping;   // an address of that network
  };
  // The route line being listed and a 100 percent ping must agree with reached. A route that shows
  // without forwarding, or the other way round, fails one of the two.
  auto check = [&](const Case& c, bool reached) {
    SCOPED_TRACE(std::string(c.at) + " " + c.route + (reached ? " listed" : " not listed"));
    MoveTo(c.at);
    Type("enable");
    EXPECT_EQ(AllPages("show ip route").find(c.route) != std::string::npos, reached);
    EXPECT_EQ(Show(std::string("ping ") + c.ping).find("Success rate is 100 percent") != std::string::npos, reached);
  };
  // R2 learns R1's LAN from another area, through R1, and later, over the
  // virtual link, as a backbone route of its own.
  const Case intoBackbone{"R2", "192.168.1.0/24 [110/74] via 10.1.1.1", "192.168.1.1"};
  // Cost 128 is two serial links of 64. R3 should not get this inter-area route while area 2 has
  // no path to the backbone.
  const Case acrossArea1{"R3", "O IA    10.1.1.0 [110/128] via 10.2.2.1", "10.1.1.2"};
  check(intoBackbone, true);
  check(acrossArea1, false);

  MoveTo("R2");
  Lines({"enable", "configure terminal", "router ospf 1", "area 1 virtual-link 192.168.1.1", "end"});
  MoveTo("R1");
  Lines({"enable", "configure terminal", "router ospf 1", "area 1 virtual-link 10.1.1.2", "end"});
  check(intoBackbone, true);
  check(acrossArea1, true);
}

// The area count names how many of the router's areas are of each type.
TEST_F(ListingShowsTest, OspfCountsTheAreasOfEachType) {
  // Only the serial link's network is in area 0 to start, so R1 has one normal area.
  SerialLink();
  Lines({"configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
         "router ospf 1", "network 10.1.1.0 0.0.0.255 area 0", "end"});
  struct Case {
    const char* typed;
    const char* count;
    const char* area1;  // what the area 1 section says, when there is one
  } cases[] = {
      {"", "Number of areas in this router is 1.   1 normal 0 stub 0 nssa", nullptr},
      {"network 192.168.1.0 0.0.0.255 area 1", "Number of areas in this router is 2.   2 normal 0 stub 0 nssa",
       "It is a Normal area"},
      {"area 1 stub", "Number of areas in this router is 2.   1 normal 1 stub 0 nssa", "It is a Stub area"},
      {"area 1 stub no-summary", "Number of areas in this router is 2.   1 normal 1 stub 0 nssa",
       "It is a Totally Stub area"},
  };
  // The cases build on each other: area 1 gains Ethernet0, then becomes a stub, then a totally
  // stubby area. The no-summary form still counts as a stub in the area totals.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The first case types nothing and checks the count as SerialLink left it.
    if (*c.typed) Lines({"configure terminal", "router ospf 1", c.typed, "end"});
    const std::string shown = Joined(Show("show ip ospf"));
    EXPECT_NE(shown.find("|" + std::string(c.count) + "|    Area 0|"), std::string::npos) << shown;
    if (c.area1) {
      EXPECT_NE(shown.find("|    Area 1|        Number of interfaces in this area is 1|        " +
                           std::string(c.area1) + "|"),
                std::string::npos)
          << shown;
    }
  }
}

// A lab's network comes without router ids: each router goes by its highest
// address, in every OSPF show and in a virtual link.
TEST_F(ListingShowsTest, RoutersOfALabGoByTheirHighestAddress) {
  configfiles::LoadLabFile(s, testsupport::DataDir() + "/labs/ospf-area0.exp");
  MoveTo("R2");
  Lines({"enable", "configure terminal", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "end"});
  MoveTo("R1");
  Lines({"enable", "configure terminal", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0",
         "network 192.168.1.0 0.0.0.255 area 0", "end"});
  EXPECT_EQ(Show("show ip ospf").find("Routing Process \"OSPF 1\" with ID 192.168.1.1" + CRLF), 0u);
  EXPECT_NE(Show("show ip ospf neighbor").find(CRLF + "192.168.2.1       1    FULL"), std::string::npos);
  EXPECT_NE(Show("show ip ospf database").find("OSPF Router with ID (192.168.1.1)"), std::string::npos);
  EXPECT_NE(AllPages("show ip ospf interface").find("Process ID 1, Router ID 192.168.1.1, "), std::string::npos);
}

// "show frame-relay pvc" lists the circuits that exist, each by its own
// DLCI; with a DLCI, that circuit alone.
TEST_F(ListingShowsTest, FrameRelayPvcListsTheCircuitsThatExist) {
  configfiles::LoadLabFile(s, testsupport::DataDir() + "/labs/frame-relay.exp");
  MoveTo("Branch");
  Lines({"enable", "configure terminal"});
  // Each pass adds sub-interface 0/0.100 or 0/0.200 with the matching DLCI. exit returns to global
  // configuration before the next one.
  for (const std::string dlci : {"100", "200"})
    for (const std::string& line :
         {"interface serial 0/0." + dlci + " point-to-point", std::string("encapsulation frame-relay"),
          "frame-relay interface-dlci " + dlci, std::string("exit")})
      Type(line);
  Lines({"end"});
  // Returns the DLCIs in the order the pvc blocks print them, each followed by a space. "" means
  // no block printed.
  auto circuits = [](const std::string& shown) {
    static const std::regex dlci("DLCI = (\\d+) +, DLCI USAGE");
    std::string found;
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), dlci); it != std::sregex_iterator(); ++it)
      found += (*it)[1].str() + " ";
    return found;
  };
  struct Case {
    const char* command;
    const char* circuits;
  } cases[] = {
      {"show frame-relay pvc", "100 200 "},
      {"show frame-relay pvc 100", "100 "},
      {"show frame-relay pvc 200", "200 "},
      {"show frame-relay pvc 300", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string shown = AllPages(c.command);
    EXPECT_EQ(circuits(shown), c.circuits);
    // No such circuit: nothing, not even a heading.
    EXPECT_EQ(shown.find("PVC Statistics for interface Serial0/0 ") != std::string::npos, *c.circuits != '\0');
  }
}

// The store's markers: "nill" (unset), "UA" (no address), -1 (no area, no
// list). None of them is anything a device prints.
std::string StoreMarkers(const std::string& text) {
  static const std::regex marker("(^|[^A-Za-z0-9_.-])(nill|UA|-1)([^A-Za-z0-9_.]|$)");
  std::string found;
  // Each match is kept with its surrounding characters in brackets, so a failure shows where the
  // marker stood.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
    found += "[" + (*it)[0].str() + "] ";
  return found;
}

TEST_F(ListingShowsTest, NoStoreMarkerReachesTheScreen) {
  // The router sweep covers R1 and R3.
  const std::vector<std::string> router = {"show sessions",
                                           "show users",
                                           "show terminal",
                                           "show cdp neighbors",
                                           "show cdp neighbors detail",
                                           "show cdp entry R2",
                                           "show ip route",
                                           "show ip interface",
                                           "show ip interface brief",
                                           "show ip protocols",
                                           "show ip ospf",
                                           "show ip ospf neighbor",
                                           "show ip ospf database",
                                           "show ip ospf interface",
                                           "show ip ospf virtual-links",
                                           "show ip eigrp neighbors",
                                           "show ip eigrp topology",
                                           "show ip eigrp interfaces",
                                           "show ip nat translations",
                                           "show ip nat statistics",
                                           "show ip rip database",
                                           "show protocols",
                                           "show interfaces",
                                           "show interfaces serial 0",
                                           "show interfaces ethernet 0",
                                           "show controllers serial 0",
                                           "show cdp interface",
                                           "show frame-relay map",
                                           "show frame-relay pvc",
                                           "show frame-relay lmi",
                                           "show isdn status",
                                           "show dialer",
                                           "show access-lists",
                                           "show running-config",
                                           "show startup-config",
                                           "write terminal",
                                           "show version"};
  // The switch's shows.
  const std::vector<std::string> sw = {"show sessions",
                                       "show cdp neighbors",
                                       "show running-config",
                                       "show startup-config",
                                       "show vlan",
                                       "show vlan brief",
                                       "show vtp status",
                                       "show interfaces",
                                       "show interfaces trunk",
                                       "show interfaces FastEthernet 0/1",
                                       "show interfaces FastEthernet 0/1 switchport",
                                       "show interfaces vlan 1",
                                       "show mac-address-table",
                                       "show port-security",
                                       "show ip interface brief"};
  // Each show is paged through whole, so text on later pages is checked too.
  auto sweep = [&](const std::string& device, const std::vector<std::string>& shows) {
    MoveTo(device);
    Type("enable");
    for (const auto& show : shows) EXPECT_EQ(StoreMarkers(AllPages(show)), "") << device << ": " << show;
  };
  // The switch is 2950 in the default network. The lab loaded last names its switch SW1.
  auto all = [&](const char* when, const char* theSwitch = "2950") {
    SCOPED_TRACE(when);
    sweep("R1", router);
    sweep("R3", router);
    sweep(theSwitch, sw);
    // PC1 only gets its interface summary checked.
    MoveTo("PC1");
    EXPECT_EQ(StoreMarkers(AllPages("show ip interface brief")), "");
  };
  all("the default network as it opens");

  SerialLink();
  // This state adds addresses, OSPF and a suspended telnet session to R2, so the session, user and
  // OSPF shows have rows to check.
  Lines({"configure terminal", "router ospf 1", "network 10.1.1.0 0.0.0.255 area 0", "end", "telnet 10.1.1.2", "vty"});
  con.Type(console::Key::Of(console::KeyCode::CtrlCaret));
  con.Type(console::Key::Char("x"));
  all("with addresses, OSPF and a telnet session");

  // A lab's network is checked as well, with its own router ids and switch.
  configfiles::OpenExportedFile(s, testsupport::DataDir() + "/labs/ospf-area0.exp");
  all("after a lab's network is loaded", "SW1");
}

}  // namespace
