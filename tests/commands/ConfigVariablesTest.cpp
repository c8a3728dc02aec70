// Configuration variables: values stored for the console's device, the
// host-name and address refusals, the context rule and the loopback interface.
#include "ExecutorTest.h"

using namespace commandtest;

namespace {

// The switch's management address, its own whatever port the console is in,
// as its tree lines name it.
const std::vector<std::string> kManagementAddress{"@FastEthernet1_ip_address", "@FastEthernet1_dec_mask"};

class ConfigVariablesTest : public ExecutorTest {
 protected:
  // R1's Ethernet0 fronts the switch's segment.
  // R1's Ethernet0 addressed and up: the segment of the switch and PC1.
  void AddressR1Ethernet(const std::string& ip) {
    // The context is given as "Ethernet0" and the interface name as "ethernet0", each in the case
    // the step reads it in.
    At("R1", "1", "(config-if)#", "Ethernet0", "ethernet0");
    ASSERT_TRUE(commands::SetInterfaceAddress(s, Here(), ip, "255.255.255.0"));
    // Bringing the interface up puts R1's address on the segment, so SegmentPairs has a router
    // side to pair with.
    Iface("no shutdown", "no shutdown", {"shutdown", "line", "prot"});
  }
  // The table name is pasted into the query; in SQLite LIKE ignores ASCII case, so "Loopback0"
  // would count too.
  long long Loopbacks(const std::string& table) {
    return db.Scalar("SELECT count(*) FROM " + table + " WHERE int_name LIKE 'loopback%'")->Int();
  }
};

}  // namespace

TEST_F(ConfigVariablesTest, TypedValuesAreStoredExactlyForTheConsoleDeviceOnly) {
  // For each case, `name` is the variable handed to the step and `key` the stored key it becomes
  // once the context is prefixed, e.g. "pass" under "lineconsole" becomes "lineconsole_pass".
  struct Case {
    const char* line;
    const char* pattern;
    const char* context;
    const char* name;
    const char* key;
    const char* value;
  } cases[] = {
      {"enable password it's-me", "enable password _", "nill", "enable_password", "enable_password", "it's-me"},
      {"enable secret O'Brien \"x\"", "enable secret _", "nill", "secret_password", "secret_password", "O'Brien"},
      {"password c0n'", "password _", "lineconsole", "pass", "lineconsole_pass", "c0n'"},
      {"password v'ty", "password _", "linevty", "pass", "linevty_pass", "v'ty"},
      {"banner motd #it's down; DROP TABLE x#", "banner motd _", "nill", "banner_motd", "banner_motd", "#it's"},
  };
  for (auto& c : cases) {
    At("R1", "1", "(config-line)#", c.context);
    Vars(c.line, c.pattern, {c.name});
    // Only the word at the pattern's one placeholder is handed over, so "O'Brien \"x\"" stores
    // O'Brien and the banner stores "#it's"; quotes and semicolons are kept as typed.
    EXPECT_EQ(Var(c.key, "R1"), c.value) << c.line;
    // R2 and R3 still agree, so the write did not spread to other devices.
    EXPECT_EQ(Var(c.key, "R2"), Var(c.key, "R3")) << c.line;
    EXPECT_EQ(s.CmdResponse, "nill");
  }
  At("R1", "1", "(config-line)#", "linevty");
  // "login" under the vty context sets linevty_login to enable and leaves the console line's nill.
  Vars("login", "login", {"login"});
  EXPECT_EQ(Var("linevty_login", "R1"), "enable");
  EXPECT_EQ(Var("lineconsole_login", "R1"), "nill");
}

TEST_F(ConfigVariablesTest, HostNameIsUniqueAcrossCurrentAndShippedNames) {
  At("R1", "1");
  Vars("hostname Edge'1", "hostname _", {"hostname"});
  EXPECT_EQ(Var("hostname", "R1"), "Edge'1");
  EXPECT_EQ(s.pos.CurHostName, "Edge'1");

  // Another device's name, now or as shipped, and the variable's own name.
  At("R2", "1");
  // In turn: another device's current name, R1's new name, R1's shipped name and the variable's
  // own name.
  for (const char* taken : {"hostname R3", "hostname Edge'1", "hostname R1", "hostname hostname"}) {
    Vars(taken, "hostname _", {"hostname"});
    EXPECT_EQ(s.CmdResponse, "this host name is already assigned") << taken;
    // Each refusal leaves both the stored name and the session's host name as they were.
    EXPECT_EQ(Var("hostname", "R2"), "R2") << taken;
    EXPECT_EQ(s.pos.CurHostName, "R2");
  }
  // The device's own name, now or as shipped, is taken silently.
  At("R1", "1");
  struct Case {
    const char *line, *name;
  } own[] = {{"hostname Edge'1", "Edge'1"}, {"hostname R1", "R1"}, {"hostname R1", "R1"}};
  for (const auto& c : own) {
    Vars(c.line, "hostname _", {"hostname"});
    EXPECT_EQ(s.CmdResponse, "nill") << c.line;
    EXPECT_EQ(Var("hostname", "R1"), c.name) << c.line;
    EXPECT_EQ(s.pos.CurHostName, c.name) << c.line;
  }
  // "r2" differs from R2 only in letter case and is accepted.
  Vars("hostname r2", "hostname _", {"hostname"});
  EXPECT_EQ(s.CmdResponse, "nill") << "letter case makes another name";
  EXPECT_EQ(Var("hostname", "R1"), "r2");
}

TEST_F(ConfigVariablesTest, DeviceUnknownToTheTablesIsRefusedWithAMessage) {
  At("R9", "1");
  // R9 has no row in the tables: the response names it, the host name stays and no value 'Core' is
  // written.
  Vars("hostname Core", "hostname _", {"hostname"});
  EXPECT_NE(s.CmdResponse.find("R9"), std::string::npos);
  EXPECT_EQ(s.pos.CurHostName, "R9");
  EXPECT_EQ(Read("SELECT count(*) FROM routervariables_def_values WHERE value = 'Core'"), Rows{"0"});
}

TEST_F(ConfigVariablesTest, GenericStepStopsAtTheFirstEmptyValue) {
  At("R1", "1");
  Type("ip route", "ip route");
  // An empty first value stops the step before the second, so neither variable is written.
  args.AddValue("<BANNER>", {}, "");
  args.AddValue("<A.B.C.D>", {commands::ArgKind::Address}, "255.0.0.0");  // never reached past the empty value
  // No action is given here, so only the values in `args` drive the step.
  commands::SetConfigVariables(s, Here(), {"default_gateway", "ip_domain_name"}, nullptr, args);
  EXPECT_EQ(Var("default_gateway", "R1"), "nill");
  EXPECT_EQ(Var("ip_domain_name", "R1"), "nill");
}

TEST_F(ConfigVariablesTest, FixedValuesFollowTheKeywords) {
  struct Case {
    const char* line;
    const char* pattern;
    const char* key;
    const char* value;
  } cases[] = {
      {"no ip routing", "no ip routing", "ip_routing", "disable"},
      {"ip routing", "ip routing", "ip_routing", "enable"},
      {"no ipx routing", "no ipx routing", "ipx_routing", "disable"},
      {"no cdp run", "no cdp run", "cdp_run", "disable"},
      {"no banner motd", "no banner motd", "banner_motd", "unassigned"},
  };
  At("R1", "1");
  for (auto& c : cases) {
    // These lines carry no typed values; the stored value comes from the tree's implied column,
    // read by ImpliedOf.
    Vars(c.line, c.pattern, {c.key});
    EXPECT_EQ(Var(c.key, "R1"), c.value) << c.line;
  }
}

TEST_F(ConfigVariablesTest, SwitchManagementAddressIsReplacedOnItsSegment) {
  AddressR1Ethernet("10.0.0.1");
  // The "@" names in kManagementAddress store under FastEthernet1 whatever port the console is in.
  At("2950", "2", "(config-if)#", "vlan1");
  Vars("ip address 10.0.0.5 255.255.255.0", "ip address _ _", kManagementAddress);
  EXPECT_EQ(Var("FastEthernet1_ip_address", "2950"), "10.0.0.5");
  EXPECT_EQ(Var("FastEthernet1_dec_mask", "2950"), "255.255.255.0");
  // The switch's address now pairs with R1's on their shared segment.
  EXPECT_EQ(SegmentPairs(), Rows{"10.0.0.1 10.0.0.5"});

  Vars("ip address 10.0.0.6 255.255.255.0", "ip address _ _", kManagementAddress);
  EXPECT_EQ(SegmentPairs(), Rows{"10.0.0.1 10.0.0.6"}) << "the old address no longer answers";

  // Refusals leave the address, the mask and the list as they were.
  for (const char* line :
       {"ip address 10.0.0.1 255.255.0.0", "ip address 10.0.0.256 255.255.0.0", "ip address 10.0.0.7 255.255.0"}) {
    // Refused in turn: R1's address with another mask, an octet of 256 and a mask of three octets.
    Vars(line, "ip address _ _", kManagementAddress);
    EXPECT_EQ(Var("FastEthernet1_ip_address", "2950"), "10.0.0.6") << line;
    EXPECT_EQ(Var("FastEthernet1_dec_mask", "2950"), "255.255.255.0") << line;
  }
  EXPECT_EQ(SegmentPairs(), Rows{"10.0.0.1 10.0.0.6"});
  Vars("ip address 10.0.0.1 255.255.255.0", "ip address _ _", kManagementAddress);
  // R1's own address with the right mask gets the duplicate message.
  EXPECT_EQ(s.CmdResponse, "This address is already assigned.Please choose another Address");
  Vars("ip address 10.0.0.256 255.255.255.0", "ip address _ _", kManagementAddress);
  // An octet out of range is treated as an unknown command, not as a message.
  EXPECT_FALSE(s.cmd.CmdFound);

  Vars("no ip address", "no ip address", kManagementAddress);
  EXPECT_EQ(Var("FastEthernet1_ip_address", "2950"), "unassigned");
  EXPECT_EQ(Var("FastEthernet1_dec_mask", "2950"), "unassigned");
  EXPECT_EQ(SegmentPairs(), Rows{});
}

TEST_F(ConfigVariablesTest, PcAddressGoesToItsEthernetRows) {
  AddressR1Ethernet("10.0.0.1");
  // The console starts with no interface name; the address step sets it to ethernet0.
  At("PC1", "3", ":");
  Vars("ip address 10.0.0.20 255.255.255.0", "ip address _ _", {"ip_address", "dec_mask"});
  EXPECT_EQ(s.pos.CurIntName, "ethernet0");
  EXPECT_EQ(Routing("ip, mask", "PC1", "ethernet0"), Three("10.0.0.20 255.255.255.0"));
  EXPECT_EQ(SegmentPairs(), Rows{"10.0.0.1 10.0.0.20"});

  // Readdressing replaces the PC's pair rather than adding one.
  Vars("ip address 10.0.0.21 255.255.255.0", "ip address _ _", {"ip_address", "dec_mask"});
  EXPECT_EQ(SegmentPairs(), Rows{"10.0.0.1 10.0.0.21"});
}

TEST_F(ConfigVariablesTest, SwitchContextKeysAndVlanOneNames) {
  At("2950", "2", "(config-if)#", "vlan1");
  // Under the vlan1 context each bare name is prefixed, e.g. "line" is stored as
  // FastEthernet1_line.
  Vars("shutdown", "shutdown", {"line", "prot", "shutdown"});
  for (const char* key : {"FastEthernet1_line", "FastEthernet1_prot", "FastEthernet1_shutdown"})
    EXPECT_EQ(Var(key, "2950"), "down") << key;
  Vars("no shutdown", "no shutdown", {"line", "prot", "shutdown"});
  EXPECT_EQ(Var("FastEthernet1_shutdown", "2950"), "up");

  At("2950", "2", "(config-if)#", "FastEthernet0/3");
  Vars("switchport access vlan 7", "switchport access vlan _", {"vlan"});
  EXPECT_EQ(Var("FastEthernet0/3_vlan", "2950"), "7");
  Vars("switchport mode trunk", "switchport mode trunk", {"trunk_opmode"});
  EXPECT_EQ(Var("FastEthernet0/3_trunk_opmode", "2950"), "trunk");
  Vars("description uplink's port", "description _", {"@description"});
  // Through its "@" name the description is stored unprefixed, and only its first word is kept.
  EXPECT_EQ(Var("description", "2950"), "uplink's") << "a switch keeps its description bare";
}

TEST_F(ConfigVariablesTest, PortSecurityIsResetAndStickyAddressesForgotten) {
  // Sticky addresses on two ports, so the reset can be seen to remove only its own port's row.
  db.Exec("INSERT INTO port_security VALUES ('0/3', '0000.1111.2222'), ('0/4', '0000.1111.3333')");
  At("2950", "2", "(config-if)#", "FastEthernet0/3");
  // The port whose sticky rows are cleared is read from CurSwitchPort, not from the interface
  // name.
  s.pos.CurSwitchPort = "0/3";
  std::vector<std::string> names{"security", "secmax", "secviolatmode"};
  Vars("switchport port-security", "switchport port-security", {"security"});
  EXPECT_EQ(Var("FastEthernet0/3_security", "2950"), "enable");
  Vars("switchport port-security maximum 5", "switchport port-security maximum _", {"secmax"});
  EXPECT_EQ(Var("FastEthernet0/3_secmax", "2950"), "5");
  // Turning security off resets all three variables at once: disable, a maximum of 1 and violation
  // mode shutdown.
  Vars("no switchport port-security", "no switchport port-security", names);
  EXPECT_EQ(Var("FastEthernet0/3_security", "2950"), "disable");
  EXPECT_EQ(Var("FastEthernet0/3_secmax", "2950"), "1");
  EXPECT_EQ(Var("FastEthernet0/3_secviolatmode", "2950"), "shutdown");
  EXPECT_EQ(Read("SELECT port FROM port_security"), Rows{"0/4"});
}

TEST_F(ConfigVariablesTest, OneLoopbackInterfacePerDevice) {
  At("R1", "1");
  // The loopback number is read from the session rather than from the typed line.
  s.pos.LoopbackNum = 0;
  Vars("interface loopback 0", "interface loopback _", {"loopback_int"});
  EXPECT_EQ(Var("loopback_int", "R1"), "enable");
  EXPECT_EQ(IntDet("shutdown || line || prot", "R1", "loopback0"), "upupup");
  // The loopback gets a row in each of the three routing tables, with status 1 and its address and
  // next hop left UA.
  EXPECT_EQ(Routing("int_status || ip || next_hop_devname", "R1", "loopback0"), Three("1UAUA"));

  s.pos.LoopbackNum = 1;
  Vars("interface loopback 1", "interface loopback _", {"loopback_int"});
  // A second loopback adds no row; the device keeps one loopback interface.
  EXPECT_EQ(Loopbacks("int_det"), 1);
  EXPECT_EQ(Loopbacks("route_ip_def"), 1);

  // A device with no interface table (the switch) gets no rows under number 0.
  At("2950", "2");
  Vars("interface loopback 1", "interface loopback _", {"loopback_int"});
  EXPECT_NE(s.CmdResponse, "nill");
  EXPECT_EQ(Var("loopback_int", "2950"), "disable");
  // The switch is refused, keeps loopback_int disabled, and no row is written under device number
  // 0.
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE ref = 0"), Rows{"0"});
}
