// Access-list, NAT, VLAN and switch-port lines typed at the console of the
// default network, through the real interpreter: what the tables hold and
// what the console printed afterwards.
#include <gtest/gtest.h>

#include "../commands/ExecutorTest.h"
#include "console/frmRoutSim.h"

namespace {

using commandtest::Rows;
using commandtest::Three;

// Each test gets a fresh copy of the shipped database, a session over it, a fixed clock and a
// console form driving that session; members are built in the order declared, so db must stay
// above s and s above con.
class SwitchAclTypedLinesTest : public ::testing::Test {
 protected:
  common::Db db = testsupport::ShippedDb();
  shell::Session s{db};
  console::FixedClock clock{10, 0};
  console::frmRoutSim con{s, nullptr, nullptr, &clock};

  // switchOnly picks the kind of device the session runs as before the form loads; an empty line,
  // then enable and configure terminal, leave every test typing in global configuration.
  void Open(bool switchOnly) {
    s.SwitchOnlyMode = switchOnly;
    con.Form_Load();
    Lines({"", "enable", "configure terminal"});
  }
  // Each character goes in as its own key and Enter closes the line, so the lines take the same
  // path as typing; an empty string sends Enter alone.
  void Lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      for (const char* c = line; *c; ++c) con.Type(console::Key::Char(std::string(1, *c)));
      con.Type(console::Key::Of(console::KeyCode::Enter));
    }
  }
  // How often the console has printed `text` so far.
  int Printed(const std::string& text) {
    const std::string& all = con.tctConsole().Text();
    int n = 0;
    // The search restarts one past each hit, so overlapping copies count: "aa" in "aaa" is 2. The
    // text is the whole console, so counts add up over the test.
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  }
  std::string Var(const std::string& name) { return shell::RouterVariables(db, s.tables).Get(name, "2950").value_or("<none>"); }
  Rows Read(const std::string& sql) { return commandtest::ReadRows(db, sql); }
  Rows R1Serial0(const std::string& columns) {
    Rows out;
    // The same columns of ref 1's Serial0 come from all three interface tables in this order, so
    // Three expects the one answer in each.
    for (const char* t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def"})
      for (auto& r : Read("SELECT " + columns + " FROM " + t + " WHERE ref = 1 AND int_name = 'Serial0'")) out.push_back(r);
    return out;
  }
};

TEST_F(SwitchAclTypedLinesTest, AccessListsAndGroupsOnARouter) {
  Open(false);
  Lines({"access-list 1 permit 10.1.1.0 0.0.0.255", "access-list 1 DENY host", "access-list 1 deny 10.1.2.7",
         "access-list 1 permit an", "access-l 2 deny any", "access-list 3 permit 10.9.9.9",
         "interface serial 0", "ip access-group 1 in", "ip access-group 2 in", "ip access-g 3 out", "exit",
         "no access-list 3"});
  // "permit an" is taken as any and "access-l" as access-list, while "no access-list 3" drops list
  // 3's row, which leaves four rows; a single address gets the wildcard 0.0.0.0.
  EXPECT_EQ(Read("SELECT accesslist_num, ip, wildcard_mask, deny, ref_devce FROM access_list ORDER BY rowid"),
            (Rows{"1 10.1.1.0 0.0.0.255 0 1", "1 10.1.2.7 0.0.0.0 1 1", "1 any any 0 1", "2 any any 1 1"}))
      << "\"host\" is not an address, so that line is refused";
  // The second inbound group on Serial0 is refused once, because list 1 already holds that
  // direction.
  EXPECT_EQ(Printed("Another access list is applied on this interface\r\nPlease remove that list"), 1);
  // Deleting list 3 does not clear its use: the outbound column still holds 3.
  EXPECT_EQ(R1Serial0("in_acl_num || ' ' || out_acl_num"), Three("1 3"));

  Lines({"interface serial 0", "no ip access-group 3 in", "no ip access-group 3 out", "end"});
  // Only the outbound group is taken back, because the inbound removal names 3 while 1 is applied
  // there.
  EXPECT_EQ(R1Serial0("in_acl_num || ' ' || out_acl_num"), Three("1 -1"));
  EXPECT_EQ(s.ModePrompt, "#");
}

TEST_F(SwitchAclTypedLinesTest, NatMarksTranslationsAndPoolsOnARouter) {
  Open(false);
  Lines({"interface serial 0", "ip nat outside", "exit", "interface ethernet 0", "ip nat inside", "exit",
         "ip nat inside source static 10.0.0.5 200.1.1.5", "ip nat ins so st 10.0.0.6 200.1.1.6",
         "ip nat outside source static 172.16.1.1 10.0.0.100", "ip nat pool Out 200.1.1.10 200.1.1.20 netmask 255.255.255.0",
         "access-list 1 permit 10.0.0.0 0.0.0.255", "ip nat inside source list 1 pool out overload", "end"});
  // Serial0 was marked outside, so inside is 0 and outside 1 in all three tables.
  EXPECT_EQ(R1Serial0("nat_inside_int || ' ' || nat_outside_int"), Three("0 1"));
  EXPECT_EQ(Read("SELECT DISTINCT nat_inside_int || ' ' || nat_outside_int FROM route_ip_def WHERE ref = 1 AND "
                 "int_name = 'Ethernet0'"),
            Rows{"1 0"});
  // The abbreviated line is stored like the full one; "UA" fills the side a static translation
  // does not give.
  EXPECT_EQ(Read("SELECT inside_local, inside_global, outside_local, outside_global, ref FROM nat_inout_def ORDER BY rowid"),
            (Rows{"10.0.0.5 200.1.1.5 UA UA 1", "10.0.0.6 200.1.1.6 UA UA 1", "UA UA 172.16.1.1 10.0.0.100 1"}));
  // The pool keeps its name as typed, "Out", and the overload line referring to "out" adds no
  // second pool row.
  EXPECT_EQ(Read("SELECT * FROM nat_pool"), Rows{"Out 200.1.1.10 200.1.1.20 255.255.255.0 1 d 1"});
  EXPECT_EQ(Read("SELECT nat_status FROM nat_dev_def WHERE dev_name = 'R1'"), Rows{"1"});
}

TEST_F(SwitchAclTypedLinesTest, VlansVtpAndSwitchPorts) {
  Open(true);
  // The second name for vlan 12 does not replace "Sales", and vlan 6 typed as a VTP client is
  // refused, so only vlan 12 is left.
  Lines({"vlan 5", "vlan 12 name Sales", "vlan 12 name Other", "no vlan 5", "vtp client", "vlan 6"});
  EXPECT_EQ(Printed("VLAN  5  added:\r\n    Name:  VLAN0005"), 1);
  EXPECT_EQ(Printed("VLAN  12  added:\r\n    Name:  Sales"), 1);
  EXPECT_EQ(Printed("switch should be either in server or transparent mode to configure vlan"), 1);
  EXPECT_EQ(Read("SELECT vlan_num, vlan_name FROM vlan_info"), Rows{"12 Sales"});
  EXPECT_EQ(Var("vtp_mode"), "client");

  Lines({"vtp transparent", "vlan 6", "interface FastEthernet 0/3", "switchport access vlan 12",
         "switchport mode trunk", "switchport port-security", "switchport port-security maximum 2",
         "switchport port-security mac-address sticky 0000.aaaa.bbbb", "exit",
         "mac-address-table static 0000.1111.2222 vlan 12 interface FastEthernet 0/4", "end"});
  // As transparent, the same vlan 6 line is now stored, after 12.
  EXPECT_EQ(Read("SELECT vlan_num FROM vlan_info ORDER BY rowid"), (Rows{"12", "6"}));
  EXPECT_EQ(Var("FastEthernet0/3_vlan") + " " + Var("FastEthernet0/3_trunk_opmode") + " " +
                Var("FastEthernet0/3_security") + " " + Var("FastEthernet0/3_secmax"),
            "12 trunk enable 2");
  EXPECT_EQ(Read("SELECT * FROM port_security"), Rows{"0/3 0000.aaaa.bbbb"});
  EXPECT_EQ(Read("SELECT * FROM mac_addr"), Rows{"12 0000.1111.2222 static 0/4"});

  // "end" left configuration mode, so it is entered again here.
  Lines({"configure terminal", "interface FastEthernet 0/3", "no switchport port-security", "end"});
  // Taking port security off also sets the maximum back to 1 and empties the sticky addresses.
  EXPECT_EQ(Var("FastEthernet0/3_security") + " " + Var("FastEthernet0/3_secmax"), "disable 1");
  EXPECT_EQ(Read("SELECT count(*) FROM port_security"), Rows{"0"});
}

TEST_F(SwitchAclTypedLinesTest, VlanDatabaseModeKeepsTheSameTable) {
  Open(true);
  // vlan database mode shares vlan_info: the client refuses "no vlan 20", and as server vlan 21
  // gets the default name VLAN0021.
  Lines({"end", "vlan database", "vlan 20 name Eng", "vtp client", "no vlan 20", "vtp server", "vlan 21"});
  EXPECT_EQ(s.ModePrompt, "(vlan)#");
  EXPECT_EQ(Printed("switch should be either in server or transparent mode to configure vlan"), 1);
  EXPECT_EQ(Read("SELECT vlan_num, vlan_name FROM vlan_info ORDER BY rowid"), (Rows{"20 Eng", "21 VLAN0021"}));
}

}  // namespace
