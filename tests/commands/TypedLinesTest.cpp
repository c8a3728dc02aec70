// Lines typed at the console of the default network, through the real
// interpreter, and what they leave in the tables: the hand-over of variable
// names and keywords from the command tree to the executors.
#include "ExecutorTest.h"
#include "console/Terminal.h"
#include "store/SelectConsoleDevice.h"
#include "support/TypedConsole.h"

namespace {

using commandtest::Rows;

class TypedLinesTest : public testsupport::ConsoleOverShippedDb {
 protected:
  // Sets SwitchOnlyMode before con.Open(), then types one empty line; every test in this file
  // calls it with the default false, so the full network is open.
  void Open(bool switchOnly = false) {
    s.SwitchOnlyMode = switchOnly;
    con.Open();
    Lines({""});
  }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void MoveTo(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }
  std::string Var(const std::string& name, const std::string& device) {
    return store::RouterVariables(db, s.tables).Get(name, device).value_or("<none>");
  }
  Rows Read(const std::string& sql) { return commandtest::ReadRows(db, sql); }
};

}  // namespace

// The accepted lines reach int_det in its own spellings: "encapsulation frame-relay" stores
// encap_short framerelay with frame type cisco, and "no shutdown" stores shutdown as up.
TEST_F(TypedLinesTest, RouterInterfaceLinesReachTheTables) {
  Open();
  Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.252",
         "encapsulation frame-relay", "clock rate 64000", "no shutdown", "exit"});
  EXPECT_EQ(Read("SELECT ip_address, mask_address, encap_short, frame_type, clock_rate, shutdown FROM int_det "
                 "WHERE ref = 1 AND int_name = 'Serial0'"),
            Rows{"10.1.1.1 255.255.255.252 framerelay cisco 64000 up"});
  // The DISTINCT over both routing tables gives a single row only when route_ip_def and
  // eigrp_ip_def hold the same address and status 1 for Serial0.
  EXPECT_EQ(Read("SELECT DISTINCT ip || ' ' || int_status FROM (SELECT * FROM route_ip_def UNION ALL "
                 "SELECT * FROM eigrp_ip_def) WHERE ref = 1 AND int_name = 'Serial0'"),
            Rows{"10.1.1.1 1"});

  // After "no ip address", Serial0's rows in ospf_ip_def hold UA. Typing Ethernet0's address
  // afterwards leaves Serial0 as it is.
  Lines({"interface serial 0", "no ip address", "exit", "interface ethernet 0", "ip address 10.0.0.1 255.255.255.0",
         "end"});
  EXPECT_EQ(Read("SELECT DISTINCT ip FROM ospf_ip_def WHERE ref = 1 AND int_name = 'Serial0'"), Rows{"UA"});
}

// Each setting lands under its own variable key for R1. The banner is stored without its #
// delimiters and keeps the apostrophe. Login and merely entering loopback 0 both store the word
// "enable", and the loopback also gets a route_ip_def row with status 1.
TEST_F(TypedLinesTest, GlobalAndLineVariablesAreStoredUnderTheirKeys) {
  Open();
  Lines({"enable", "configure terminal", "hostname Edge", "enable secret class", "banner motd #it's Edge#",
         "line vty 0 4", "password vty", "login", "exit", "interface loopback 0", "end"});
  EXPECT_EQ(Var("hostname", "R1"), "Edge");
  EXPECT_EQ(Var("secret_password", "R1"), "class");
  EXPECT_EQ(Var("banner_motd", "R1"), "it's Edge");
  EXPECT_EQ(Var("linevty_pass", "R1"), "vty");
  EXPECT_EQ(Var("linevty_login", "R1"), "enable");
  EXPECT_EQ(Var("loopback_int", "R1"), "enable");
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE int_name = 'loopback0' AND ref = 1 AND int_status = 1"),
            Rows{"1"});
}

TEST_F(TypedLinesTest, SwitchAndPcAddressesJoinTheRoutersSegment) {
  Open();
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 10.0.0.1 255.255.255.0", "no shutdown",
         "end"});

  MoveTo("2950");
  Lines({"enable", "configure terminal", "interface vlan 1", "ip address 10.0.0.5 255.255.255.0", "exit",
         "interface FastEthernet 0/3", "switchport access vlan 7", "end"});
  EXPECT_EQ(Var("FastEthernet1_ip_address", "2950"), "10.0.0.5");
  EXPECT_EQ(Var("FastEthernet0/3_vlan", "2950"), "7");

  MoveTo("PC1");
  Lines({"ip address 10.0.0.20 255.255.255.0", "ip address 10.0.0.5 255.255.255.0"});
  EXPECT_EQ(Read("SELECT DISTINCT ip FROM route_ip_def WHERE ref = 4"), Rows{"10.0.0.20"});
  EXPECT_EQ(commandtest::SegmentPairs(s), (Rows{"10.0.0.1 10.0.0.20", "10.0.0.1 10.0.0.5"}));

  // Removing PC1's address sets its rows to UA and drops its pair with R1. The switch's pair
  // stays.
  Lines({"no ip address"});
  EXPECT_EQ(Read("SELECT DISTINCT ip FROM route_ip_def WHERE ref = 4"), Rows{"UA"});
  EXPECT_EQ(commandtest::SegmentPairs(s), Rows{"10.0.0.1 10.0.0.5"});
}

// An interface, line or router command typed inside another sub-mode switches straight to the new
// one without an exit. The final end reaches the privileged "#" prompt, not a config prompt.
TEST_F(TypedLinesTest, SubModesMoveStraightOnToAnotherInterfaceOrLine) {
  Open();
  Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 10.0.0.1 255.255.255.0",
         "interface serial 1", "ip address 10.1.2.1 255.255.255.0", "line vty 0 4", "password vty", "line console 0",
         "password con", "interface serial 0", "description #uplink#", "router rip", "interface serial 1", "end"});
  EXPECT_EQ(
      Read("SELECT int_name || ' ' || ip_address FROM int_det WHERE ref = 1 AND ip_address <> 'UA' ORDER BY int_name"),
      (Rows{"Ethernet0 10.0.0.1", "Serial1 10.1.2.1"}));
  EXPECT_EQ(Read("SELECT description FROM int_det WHERE ref = 1 AND int_name = 'Serial0'"), Rows{"uplink"});
  EXPECT_EQ(Var("linevty_pass", "R1"), "vty");
  EXPECT_EQ(Var("lineconsole_pass", "R1"), "con");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "#");
}

// The gateway is kept under the PC's own key. It survives "no ip address", which sets the address
// key to "unassigned" instead of deleting it.
TEST_F(TypedLinesTest, APcKeepsItsGatewayUnderTheDeviceKeyAfterAnAddress) {
  Open();
  MoveTo("PC1");
  Lines({"ip address 10.0.0.9 255.255.255.0", "ip default-gateway 10.0.0.1"});
  EXPECT_EQ(Var("default_gateway", "PC1"), "10.0.0.1");
  EXPECT_EQ(Var("ethernet0_ip_address", "PC1"), "10.0.0.9");
  Lines({"no ip address"});
  EXPECT_EQ(Var("ethernet0_ip_address", "PC1"), "unassigned");
  EXPECT_EQ(Var("default_gateway", "PC1"), "10.0.0.1");
}

// Both serials go through the same sequence, once typed in full and once abbreviated. For example,
// "no clock r" leaves clock_rate "Not Set" and "no cdp en" leaves "disabled". The expected row is
// therefore framerelay ietf Not Set disabled 56 up up, and Serial1 must equal Serial0.
TEST_F(TypedLinesTest, InterfaceSettingsReadTheSameAbbreviatedAsTypedInFull) {
  Open();
  Lines({"enable",
         "configure terminal",
         "interface serial 0",
         "encapsulation frame-relay ietf",
         "clock rate 64000",
         "no clock rate",
         "cdp enable",
         "no cdp enable",
         "bandwidth 56",
         "shutdown",
         "no shutdown",
         "exit",
         "int s1",
         "enc f ietf",
         "clock r 64000",
         "no clock r",
         "cdp en",
         "no cdp en",
         "band 56",
         "sh",
         "no sh",
         "end"});
  const std::string settings =
      "SELECT encap_short, frame_type, clock_rate, cdp_enable, bandwidth, shutdown, line FROM int_det "
      "WHERE ref = 1 AND int_name = ";
  EXPECT_EQ(Read(settings + "'Serial0'"), Rows{"framerelay ietf Not Set disabled 56 up up"});
  EXPECT_EQ(Read(settings + "'Serial1'"), Read(settings + "'Serial0'"));
  EXPECT_EQ(Read("SELECT DISTINCT int_status FROM route_ip_def WHERE ref = 1 AND int_name LIKE 'Serial%'"), Rows{"1"});

  // Frame relay and ISDN settings belong to the interfaces that carry them.
  const auto before = Read("SELECT encap_short || frame_type || lmi_type || isdn_spid1 FROM int_det WHERE ref = 1");
  // Ethernet0 carries no frame relay or ISDN settings, so the concatenation over all of R1's
  // interfaces must read exactly as before these lines.
  Lines({"configure terminal", "interface ethernet 0", "encapsulation frame-relay", "frame-relay lmi-type ansi",
         "isdn spid1 123", "end"});
  EXPECT_EQ(Read("SELECT encap_short || frame_type || lmi_type || isdn_spid1 FROM int_det WHERE ref = 1"), before);
}

// A switch port's settings are the port's; its description is the switch's
// own, typed from any port; its VLAN 1 interface is the management
// interface, which holds the address a port refuses.
TEST_F(TypedLinesTest, SwitchPortLinesKeepToThePortAndTheSwitchItsOwn) {
  Open();
  MoveTo("2950");
  // Fa0/4 is given an address a port refuses. The description is typed on Fa0/3 and again as "desc
  // mgmt" on Vlan1, both into one switch-wide key.
  Lines({"enable", "configure terminal", "interface FastEthernet 0/3", "description uplink", "duplex full",
         "switchport port-security", "switchport port-security maximum 4",
         "switchport port-security violation restrict", "switchport port-security mac-address sticky 0000.1111.2222",
         "exit", "int fa 0/4", "ip address 10.0.0.5 255.255.255.0", "sw port-sec mac sticky 0000.1111.3333", "exit",
         "interface vlan 1", "ip address 10.0.0.6 255.255.255.0", "shutdown", "desc mgmt", "end"});
  // One description key serves the whole switch, so the last one typed, on Vlan1, wins over
  // "uplink".
  EXPECT_EQ(Var("description", "2950"), "mgmt");
  EXPECT_EQ(Var("FastEthernet0/3_duplex", "2950"), "full");
  EXPECT_EQ(Var("FastEthernet1_ip_address", "2950"), "10.0.0.6");
  EXPECT_EQ(Var("FastEthernet1_dec_mask", "2950"), "255.255.255.0");
  // Shutting Vlan1 sets all three of its state keys, shutdown, line and protocol, to down.
  for (const char* key : {"FastEthernet1_shutdown", "FastEthernet1_line", "FastEthernet1_prot"})
    EXPECT_EQ(Var(key, "2950"), "down") << key;
  EXPECT_EQ(Var("FastEthernet0/3_security", "2950"), "enable");
  EXPECT_EQ(Var("FastEthernet0/3_secmax", "2950"), "4");
  EXPECT_EQ(Var("FastEthernet0/3_secviolatmode", "2950"), "restrict");

  // Port security off: the port's settings back to where every port starts,
  // its sticky addresses forgotten, another port's kept.
  Lines({"configure terminal", "int fa 0/3", "no sw port-sec", "end"});
  // "no sw port-sec" returns Fa0/3 to the starting values: security disabled, maximum 1 and
  // violation shutdown.
  EXPECT_EQ(Var("FastEthernet0/3_security", "2950"), "disable");
  EXPECT_EQ(Var("FastEthernet0/3_secmax", "2950"), "1");
  EXPECT_EQ(Var("FastEthernet0/3_secviolatmode", "2950"), "shutdown");
  // Only Fa0/3's sticky address is removed from port_security; Fa0/4's row remains.
  EXPECT_EQ(Read("SELECT port || ' ' || mac_addr FROM port_security"), Rows{"0/4 0000.1111.3333"});

  Lines({"configure terminal", "interface vlan 1", "no ip address", "end"});
  EXPECT_EQ(Var("FastEthernet1_ip_address", "2950"), "unassigned");
}
