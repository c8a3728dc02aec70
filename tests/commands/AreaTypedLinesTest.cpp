// Access-list, NAT, VLAN and switch-port lines typed at the console of the
// default network, through the real interpreter: what the tables hold and
// what the console printed afterwards.
#include "commands/AreaFixture.h"
#include "console/Terminal.h"
#include "support/TypedConsole.h"

namespace {

using namespace areatest;

// Each test types lines into a real Terminal over the fixture's session, then reads the tables
// through the fixture's queries and the console's screen through Printed.
class AreaTypedLinesTest : public AreaTest {
 protected:
  console::FixedClock clock{10, 0};
  // Declared after clock, so the clock is built before the terminal that is handed its address.
  console::Terminal con{s, nullptr, nullptr, &clock};

  // SwitchOnlyMode is set before the console opens; the empty line, enable and configure terminal
  // leave every test at the configuration prompt.
  void Open(bool switchOnly) {
    s.SwitchOnlyMode = switchOnly;
    con.Open();
    Lines({"", "enable", "configure terminal"});
  }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  // Counts how often `text` appears on the console's screen; the tests expect 1, so a message
  // printed twice or not at all fails.
  int Printed(const std::string& text) { return testsupport::CountPrinted(con, text); }
  // Reads a variable of port FastEthernet0/3 on the switch 2950: Port("vlan") reads
  // "FastEthernet0/3_vlan".
  std::string Port(const std::string& name) { return Var("FastEthernet0/3_" + name, "2950"); }
};

TEST_F(AreaTypedLinesTest, AccessListsAndGroupsOnARouter) {
  Open(false);
  Lines({"access-list 1 permit 10.1.1.0 0.0.0.255", "access-list 1 DENY 10.1.2.8", "access-list 1 deny 10.1.2.7",
         "access-list 1 permit an", "access-l 2 deny any", "access-list 3 permit 10.9.9.9", "interface serial 0",
         "ip access-group 1 in", "ip access-group 2 in", "ip access-g 3 out", "exit", "no access-list 3"});
  EXPECT_EQ(Read("SELECT accesslist_num, ip, wildcard_mask, deny, ref_devce FROM access_list ORDER BY rowid"),
            (Rows{"1 10.1.1.0 0.0.0.255 0 1", "1 10.1.2.8 0.0.0.0 1 1", "1 10.1.2.7 0.0.0.0 1 1", "1 any any 0 1",
                  "2 any any 1 1"}));
  // The second inbound group on Serial0 is refused with this message, and list 1 stays.
  EXPECT_EQ(Printed("Another access list is applied on this interface\r\nPlease remove that list"), 1);
  // Routing reads route_ip, ospf_ip and eigrp_ip, hence three equal rows; the outbound 3 is kept
  // though list 3 itself was removed.
  EXPECT_EQ(Routing("in_acl_num || ' ' || out_acl_num", "R1", "Serial0"), Three("1 3"));

  // "no ip access-group 3 in" names a list other than the inbound 1, and the expected "1 -1" shows
  // that only the outbound 3 is cleared to -1.
  Lines({"interface serial 0", "no ip access-group 3 in", "no ip access-group 3 out", "end"});
  EXPECT_EQ(Routing("in_acl_num || ' ' || out_acl_num", "R1", "Serial0"), Three("1 -1"));
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "#");
}

TEST_F(AreaTypedLinesTest, NatMarksTranslationsAndPoolsOnARouter) {
  Open(false);
  Lines({"interface serial 0", "ip nat outside", "exit", "interface ethernet 0", "ip nat inside", "exit",
         "ip nat inside source static 10.0.0.5 200.1.1.5", "ip nat ins so st 10.0.0.6 200.1.1.6",
         "ip nat outside source static 172.16.1.1 10.0.0.100",
         "ip nat pool Out 200.1.1.10 200.1.1.20 netmask 255.255.255.0", "access-list 1 permit 10.0.0.0 0.0.0.255",
         "ip nat inside source list 1 pool Out overload", "end"});
  EXPECT_EQ(Routing("nat_inside_int || ' ' || nat_outside_int", "R1", "Serial0"), Three("0 1"));
  EXPECT_EQ(Routing("nat_inside_int || ' ' || nat_outside_int", "R1", "Ethernet0"), Three("1 0"));
  // An inside static line stores local then global; an outside one stores its first address as
  // outside_global and its second as outside_local; UA fills the unused side.
  EXPECT_EQ(
      Read("SELECT inside_local, inside_global, outside_local, outside_global, ref FROM nat_inout_def ORDER BY rowid"),
      (Rows{"10.0.0.5 200.1.1.5 UA UA 1", "10.0.0.6 200.1.1.6 UA UA 1", "UA UA 10.0.0.100 172.16.1.1 1"}));
  EXPECT_EQ(Read("SELECT * FROM nat_pool"), Rows{"Out 200.1.1.10 200.1.1.20 255.255.255.0 1 1 d 1"});
}

// A router keeps a translation once: typed again, in full or shortened, it
// writes nothing, and a second global address for an inside host that has
// one is refused.
TEST_F(AreaTypedLinesTest, AStaticTranslationTypedAgainIsKeptOnce) {
  Open(false);
  Lines({"ip nat inside source static 192.168.1.10 200.1.1.20", "ip nat ins so st 192.168.1.10 200.1.1.20",
         "ip nat inside source static 192.168.1.10 200.1.1.21", "ip nat outside source static 172.16.1.1 10.0.0.100",
         "ip nat outside source static 172.16.1.1 10.0.0.100", "end", "show ip nat translations"});
  EXPECT_EQ(Read("SELECT inside_local, inside_global, outside_local, outside_global FROM nat_inout_def ORDER BY rowid"),
            (Rows{"192.168.1.10 200.1.1.20 UA UA", "UA UA 10.0.0.100 172.16.1.1"}));
  // The refusal is followed straight by the configuration prompt, so the console stays in that
  // mode.
  EXPECT_EQ(Printed("% 192.168.1.10 already mapped (192.168.1.10 -> 200.1.1.20)\r\nR1(config)#"), 1);
  // Listed once, global address then local.
  EXPECT_EQ(Printed("200.1.1.20    192.168.1.10"), 1);
}

TEST_F(AreaTypedLinesTest, VlansVtpAndSwitchPorts) {
  Open(true);
  // vlan 5 takes the default name VLAN0005, vlan 12's second name modifies it, and vlan 6 after
  // "vtp client" is refused.
  Lines({"vlan 5", "vlan 12 name Sales", "vlan 12 name Other", "no vlan 5", "vtp client", "vlan 6"});
  EXPECT_EQ(Printed("VLAN  5  added:\r\n    Name:  VLAN0005"), 1);
  EXPECT_EQ(Printed("VLAN  12  added:\r\n    Name:  Sales"), 1);
  EXPECT_EQ(Printed("VLAN  12  modified:\r\n    Name:  Other"), 1);
  EXPECT_EQ(Printed("switch should be either in server or transparent mode to configure vlan"), 1);
  EXPECT_EQ(Read("SELECT vlan_num, vlan_name FROM vlan_info"), Rows{"12 Other"});
  EXPECT_EQ(Var("vtp_mode", "2950"), "client");

  // After "vtp transparent" vlan 6 is added, behind 12 in table order.
  Lines({"vtp transparent", "vlan 6", "interface FastEthernet 0/3", "switchport access vlan 12",
         "switchport mode trunk", "switchport port-security", "switchport port-security maximum 2",
         "switchport port-security mac-address sticky 0000.aaaa.bbbb", "exit",
         "mac-address-table static 0000.1111.2222 vlan 12 interface FastEthernet 0/4", "end"});
  EXPECT_EQ(Read("SELECT vlan_num FROM vlan_info ORDER BY rowid"), (Rows{"12", "6"}));
  EXPECT_EQ(Port("vlan") + " " + Port("trunk_opmode") + " " + Port("security") + " " + Port("secmax"),
            "12 trunk enable 2");
  // The port is stored without its interface type, as "0/3".
  EXPECT_EQ(Read("SELECT * FROM port_security"), Rows{"0/3 0000.aaaa.bbbb"});
  EXPECT_EQ(Read("SELECT * FROM mac_addr"), Rows{"12 0000.1111.2222 static 0/4"});

  // The earlier "end" left configuration mode, so "configure terminal" is typed again before the
  // interface.
  Lines({"configure terminal", "interface FastEthernet 0/3", "no switchport port-security", "end"});
  // Turning port security off also puts the maximum back to 1.
  EXPECT_EQ(Port("security") + " " + Port("secmax"), "disable 1");
  EXPECT_EQ(Read("SELECT count(*) FROM port_security"), Rows{"0"});
}

TEST_F(AreaTypedLinesTest, VlanDatabaseModeKeepsTheSameTable) {
  Open(true);
  // In vlan database mode "vtp client" keeps vlan 20 from removal; "vtp server" then lets vlan 21
  // in with its default name.
  Lines({"end", "vlan database", "vlan 20 name Eng", "vtp client", "no vlan 20", "vtp server", "vlan 21"});
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(vlan)#");
  EXPECT_EQ(Printed("switch should be either in server or transparent mode to configure vlan"), 1);
  EXPECT_EQ(Read("SELECT vlan_num, vlan_name FROM vlan_info ORDER BY rowid"), (Rows{"20 Eng", "21 VLAN0021"}));
}

}  // namespace
