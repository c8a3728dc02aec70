// Lines resolved against the shipped command tree: abbreviations, ambiguity,
// placeholders, mode changes, hand-over of variables and dispatch.
#include "InterpreterFixture.h"
#include "store/RouterVariables.h"

namespace interpretertest {
namespace {

struct Case {
  const char* device;
  const char* mode;
  const char* line;
  const char* verdict;
  const char* modeAfter;  // nullptr: unchanged
  const char* calls;      // what the line reached, in order (InterpreterTest::Calls)
};

const Case kCases[] = {
    // one word
    {"R1", ">", "en", "ok", "#", ""},
    {"R1", "#", "sh", "incomplete", nullptr, ""},
    {"R1", "#", "c", "ambiguous", nullptr, ""},
    {"R1", "#", "xyz", "not found", nullptr, ""},
    {"R1", "#", "setup", "disabled", nullptr, ""},
    {"R1", "#", "disable", "ok", ">", ""},
    {"R1", "(config-if)#", "dial", "disabled", nullptr, ""},
    {"R1", "(config)#", "i", "ambiguous", nullptr, ""},
    {"R1", "(config)#", "ip ro", "ambiguous", nullptr, ""},
    // abbreviations and exact keywords
    {"R1", "#", "conf t", "ok", "(config)#", ""},
    {"R1", "(config)#", "ip routing", "ok", nullptr, "vars[ip_routing|ip routing]"},
    {"R1", "(config)#", "IP ROUTING", "ok", nullptr, "vars[ip_routing|ip routing]"},
    {"R1", "(config)#", "no ip routing", "ok", nullptr, "vars[ip_routing|no ip routing]"},
    {"R1", "(config)#", "no ipx routing", "ok", nullptr, "vars[ipx_routing|no ipx routing]"},
    {"R1", "(config-if)#", "dialer string 5551234", "ok", nullptr, "int[d_string]"},
    {"R1", "(config-if)#", "dialer-group 1", "ok", nullptr, "int[d_group_num]"},
    {"R1", "#", "show i", "ambiguous", nullptr, ""},
    {"R1", "#", "show ip route", "ok", nullptr, "show"},
    {"R1", "#", "sh ip int b", "ok", nullptr, "show"},
    {"R1", "#", "show clock", "ok", nullptr, "show"},
    {"R1", "#", "show interfaces serial 0", "ok", nullptr, "show"},
    {"R1", "(config)#", "show ip route", "not found", nullptr, ""},
    // incomplete and not found
    {"R1", "(config)#", "ip route", "incomplete", nullptr, ""},
    {"R1", "(config)#", "ip route 10.0.0.0 255.0.0.0", "incomplete", nullptr, ""},
    {"R1", "#", "show clock now", "not found", nullptr, ""},
    {"R1", "#", "xyz abc", "not found", nullptr, ""},
    {"R1", "(config)#", "router eigrp 2", "not found", nullptr, ""},
    // end_cmd endings
    {"R1", "(config)#", "encapsulation frame-relay", "not found", nullptr, ""},
    {"R1", "(config-if)#", "encapsulation frame-relay", "ok", nullptr, "int[encap_short,frame_type]"},
    {"R1", "(config-if)#", "encap frame-relay ietf", "ok", nullptr, "int[encap_short,frame_type]"},
    {"2950", "(config-if)#", "switchport port-security", "ok", nullptr, "vars[security|switchport port-security]"},
    {"2950", "(config-if)#", "switchport port-security mac-address sticky", "ok", nullptr, ""},
    {"2950", "(config-if)#", "switchport port-security mac-address sticky 0000.1111.2222", "ok", nullptr,
     "switch.sticky-mac"},
    // variables: global, interface, switch, PC
    {"R1", "(config)#", "hostname Lab1", "ok", nullptr, "vars[hostname|hostname]"},
    {"R1", "(config)#", "hostname lab-1", "not found", nullptr, ""},
    {"R1", "(config)#", "ip route 10.0.0.0 255.0.0.0 10.1.1.2", "ok", nullptr,
     "vars[ip_route,ip_route_mask,ip_route_next_hop|ip route  ]"},
    {"R1", "(config-if)#", "ip address 10.1.1.1 255.255.255.0", "ok", nullptr,
     "int[ip_address,mask_address]; address.set"},
    {"R1", "(config-if)#", "no shut", "ok", nullptr, "int[shutdown,line,prot]"},
    {"2950", "(config-if)#", "no shut", "ok", nullptr, "vars[shutdown,line,prot|no shutdown]"},
    {"PC1", ":", "ip address 10.1.1.5 255.0.0.0", "ok", nullptr, "vars[ip_address,dec_mask|ip address ]; address.set"},
    {"PC1", ":", "no ip address", "ok", nullptr, "vars[ip_address,dec_mask|no ip address]; address.remove"},
    {"R1", "(config-line)#", "password cisco", "ok", nullptr, "vars[pass|password]"},
    // mode changes into each configuration mode
    {"R1", "(config)#", "int e 0", "ok", "(config-if)#", "interface.enter"},
    {"R1", "(config)#", "interface serial 0.1 point-to-point", "ok", "(config-subif)#", "interface.enter"},
    {"R1", "(config)#", "int lo 0", "ok", "(config-if)#", "vars[loopback_int|interface loopback]; interface.loopback"},
    {"R1", "(config)#", "interface serial 7", "not found", nullptr, ""},
    {"R1", "(config)#", "router rip", "ok", "(config-router)#", ""},
    {"R1", "(config)#", "router ospf 1", "ok", "(config-router)#", ""},
    {"R1", "(config)#", "line vty 0 4", "ok", "(config-line)#", ""},
    {"2950", "#", "vlan database", "ok", "(vlan)#", ""},
    {"2950", "(config)#", "interface FastEthernet 0/5", "ok", "(config-if)#", "interface.enter"},
    {"2950", "(config)#", "interface vlan 1", "ok", "(config-if)#", "interface.enter"},
    // dispatch
    {"R1", "#", "copy run start", "ok", nullptr, "config.save"},
    {"R1", "#", "write terminal", "ok", nullptr, "show.write-terminal"},
    {"R1", "#", "ping 10.1.1.1", "ok", nullptr, "reach.ping"},
    {"R1", ">", "telnet R2", "ok", nullptr, "reach.telnet"},
    {"R1", "#", "ping", "incomplete", nullptr, ""},
    {"R1", "(config)#", "access-list 1 permit any", "ok", nullptr, "acl.add"},
    {"R1", "(config)#", "access-list 1 deny 10.1.1.0 0.0.0.255", "ok", nullptr, "acl.add"},
    {"R1", "(config)#", "no access-list 1", "ok", nullptr, "acl.delete"},
    {"R1", "(config)#", "no router ospf 1", "ok", nullptr, "router.remove"},
    {"R1", "(config)#", "ip nat inside source static 10.1.1.2 200.1.1.2", "ok", nullptr, "nat.rule"},
    {"R1", "(config)#", "ip nat pool P1 200.1.1.10 200.1.1.20 netmask 255.255.255.0", "ok", nullptr, "nat.pool"},
    {"R1", "(config)#", "ip nat inside source list 1 pool P1 overload", "ok", nullptr, "nat.pool"},
    {"R1", "(config-router)#", "area 1 stub no-summary", "ok", nullptr, "ospf.area"},
    {"R1", "(config-router)#", "area 2 virtual-link 2.2.2.2", "ok", nullptr, "ospf.area"},
    {"R1", "(config-router)#", "area 40000 stub", "not found", nullptr, ""},
    {"2950", "(config)#", "vtp client", "ok", nullptr, "vtp.mode"},
    {"2950", "(config)#", "mac-address-table static 0000.1111.2222 vlan 1 interface FastEthernet 0/3", "ok", nullptr,
     "switch.static-mac"},
    // ten words complete at the tenth; eleven are too many
    {"R1", "(config)#", "no ip nat inside source list 1 pool P1 overload", "ok", nullptr, ""},
    {"R1", "(config)#", "no ip nat inside source list 1 pool P1 overload now", "not found", nullptr, ""},
    // typed words are plain text, never SQL
    {"R1", "(config)#", "hostname o'brien", "not found", nullptr, ""},
    {"R1", "#", "s%", "not found", nullptr, ""},
    {"R1", "#", "sh_", "not found", nullptr, ""},
    {"R1", "#", "show %", "not found", nullptr, ""},
    {"R1", "#", "'; drop table tblsublabcmds; --", "not found", nullptr, ""},
};

class WalkTable : public InterpreterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WalkTable, ResolvesTheLine) {
  const Case& c = GetParam();
  On(c.device, c.mode);
  s.CurIntName = "serial0";  // an interface mode works on a serial interface
  if (std::string(c.line).rfind("network", 0) == 0) s.CurRouterProtocol = "r";
  EXPECT_EQ(Enter(c.line), c.verdict) << c.mode << " " << c.line;
  EXPECT_EQ(store::PromptOf(s.Mode), c.modeAfter ? c.modeAfter : c.mode) << c.line;
  EXPECT_EQ(Calls(), c.calls) << c.line;
}

INSTANTIATE_TEST_SUITE_P(ShippedTree, WalkTable, ::testing::ValuesIn(kCases));

TEST_F(InterpreterTest, KeywordsAreSpelledOutAndPlaceholdersLeaveTheirPositionEmpty) {
  On("R1", "(config)#");
  EXPECT_EQ(Enter("ip route 10.0.0.0 255.0.0.0 10.1.1.2"), "ok");  // "route", not "routing"
  EXPECT_EQ(s.cmd.CmdKeywords[0], "ip");
  EXPECT_EQ(s.cmd.CmdKeywords[1], "route");
  EXPECT_EQ(s.cmd.CmdKeywords[2], "");
  EXPECT_EQ(s.cmd.CmdParamCount, 3);
  EXPECT_EQ(s.cmd.CmdParams[2], "10.1.1.2");
  EXPECT_EQ(Enter("no ip nat inside source list 1 pool P1 overload"), "ok");
  EXPECT_EQ(s.cmd.CmdKeywords[9], "overload");
}

TEST_F(InterpreterTest, EveryLineStartsFromAnEmptyRecord) {
  On("R1", "(config)#");
  Enter("ip route 10.0.0.0 255.0.0.0 10.1.1.2");
  EXPECT_EQ(Enter("xyz"), "not found");
  EXPECT_EQ(s.cmd.CmdParamCount, 0);
  for (auto& p : s.cmd.CmdParams) EXPECT_EQ(p, "");
  // A word refused by "<WORD>" records nothing either.
  EXPECT_EQ(Enter("hostname bad.name"), "not found");
  EXPECT_EQ(s.cmd.CmdParams[0], "");
}

TEST_F(InterpreterTest, BannerOfSeveralWordsCompletesAtItsThirdWord) {
  On("R1", "(config)#");
  EXPECT_EQ(Enter("banner motd #Authorised access only, all others keep out#"), "ok");
  EXPECT_EQ(Calls(), "vars[banner_motd|banner motd]");
  EXPECT_EQ(s.cmd.CmdParams[0], "Authorised access only, all others keep out");
  EXPECT_EQ(Enter("banner motd #no closing delimiter"), "not found");
}

TEST_F(InterpreterTest, ConfigureTerminalPrintsTheTreeResponse) {
  Enter("configure terminal");
  EXPECT_EQ(s.CmdResponse, "Enter configuration commands, one per line.  End with CNTL/Z.");
  EXPECT_EQ(s.CurIntContext, "nill");
}

TEST_F(InterpreterTest, InterfaceCommandsNameTheInterfaceBeingConfigured) {
  On("R1", "(config)#");
  Enter("interface serial 0");
  EXPECT_EQ(s.CurIntName, "serial0");
  EXPECT_EQ(s.CurIntContext, "serial0");
  EXPECT_EQ(s.CurSubIntNum, -1);

  On("R1", "(config)#");
  Enter("interface serial 1.7 point-to-point");
  EXPECT_EQ(s.CurIntName, "serial1");
  EXPECT_EQ(s.CurIntContext, "serial1");
  EXPECT_EQ(s.CurSubIntNum, 7);
  EXPECT_EQ(s.CurPortNum, 1);

  // The interface's rows take the mode back: an addressed serial interface
  // takes no sub-interface. One with sub-interfaces is still entered.
  MakeChanges();
  On("R1", "(config)#");
  Enter("interface serial 0");
  EXPECT_EQ(Enter("ip address 10.1.1.1 255.255.255.252"), "ok");
  On("R1", "(config)#");
  Enter("interface serial 0.1 point-to-point");
  EXPECT_EQ(store::PromptOf(s.Mode), "(config)#");
  EXPECT_EQ(s.CurIntContext, "nill");
  EXPECT_EQ(s.CmdResponse,
            "Please remove the IP address and manual resolution for the interface to configure subinterface");

  On("R1", "(config)#");
  Enter("interface serial 1.1 point-to-point");
  EXPECT_EQ(store::PromptOf(s.Mode), "(config-subif)#");
  On("R1", "(config)#");
  Enter("interface serial 1");
  EXPECT_EQ(store::PromptOf(s.Mode), "(config-if)#");
  EXPECT_EQ(s.CurIntName, "serial1");
  EXPECT_EQ(s.CurSubIntNum, -1);

  On("2950", "(config)#");
  Enter("int FastEthernet 0/5");
  EXPECT_EQ(s.CurIntContext, "FastEthernet0/5");
  EXPECT_EQ(s.CurSwitchPort, "0/5");

  On("R1", "(config)#");
  Enter("line console 0");
  EXPECT_EQ(s.CurIntContext, "lineconsole");
}

TEST_F(InterpreterTest, LargeSubInterfaceAndAreaNumbersAreRefused) {
  On("R1", "(config)#");
  EXPECT_EQ(Enter("interface serial 0.32768 point-to-point"), "not found");
  EXPECT_EQ(Enter("interface serial 0.99999999999 point-to-point"), "not found");
  EXPECT_EQ(Enter("interface serial 0.32767 point-to-point"), "ok");
  calls.clear();
  On("R1", "(config-router)#");
  s.CurRouterProtocol = "o";
  EXPECT_EQ(Enter("network 10.0.0.0 0.255.255.255 area 70000"), "not found");
  EXPECT_EQ(Enter("network 10.0.0.0 0.255.255.255 area 3"), "ok");
  EXPECT_EQ(Calls(), "router.network");
}

TEST_F(InterpreterTest, NetworkFollowsTheRoutingProcess) {
  On("R1", "(config)#");
  Enter("router rip");
  EXPECT_EQ(s.CurRouterProtocol, "r");
  EXPECT_EQ(Enter("network 10.0.0.0"), "ok");
  EXPECT_EQ(Enter("network 10.0.0.0 0.255.255.255 area 0"), "not found");
  EXPECT_EQ(Calls(), "router.network");
}

TEST_F(InterpreterTest, SubInterfaceCommands) {
  On("R1", "(config-subif)#");
  s.CurIntName = "serial0";
  EXPECT_EQ(Enter("ip address 10.1.1.1 255.255.255.252"), "ok");
  EXPECT_EQ(Enter("frame-relay interface-dlci 102"), "ok");
  EXPECT_EQ(Enter("no ip address"), "ok");
  EXPECT_EQ(Calls(), "address.set; frame-relay.dlci; address.remove");
  s.CurIntName = "ethernet0";
  EXPECT_EQ(Enter("frame-relay interface-dlci 102"), "not found");
}

TEST_F(InterpreterTest, SubInterfaceAddressTakenIsRefused) {
  MakeChanges();
  On("R1", "(config)#");
  ASSERT_EQ(Enter("interface serial 0.1 point-to-point"), "ok");
  EXPECT_EQ(Enter("ip address 10.1.1.1 255.255.255.252"), "ok");
  On("R1", "(config)#");
  ASSERT_EQ(Enter("interface serial 0.2 point-to-point"), "ok");
  EXPECT_EQ(Enter("ip address 10.1.1.1 255.255.255.252"), "ok");
  // On the same router the subnet overlaps before the address is found taken.
  EXPECT_EQ(s.CmdResponse, "% 10.1.1.0 overlaps with Serial0.1");
}

TEST_F(InterpreterTest, VlanNeedsServerOrTransparentMode) {
  MakeChanges();
  On("2950", "(config)#");
  EXPECT_EQ(Enter("vtp client"), "ok");
  EXPECT_EQ(Enter("vlan 5"), "ok");
  EXPECT_EQ(s.CmdResponse, "switch should be either in server or transparent mode to configure vlan");
}

TEST_F(InterpreterTest, EraseClearsTheSavedConfiguration) {
  MakeChanges();
  EXPECT_EQ(Enter("erase startup-config"), "ok");
  EXPECT_EQ(store::RouterVariables(db, s.tables).Get("startup-config", "R1"),
            "%% Non-volatile configuration memory is not present");
}

TEST_F(InterpreterTest, ResumeTakesOnlyAnOpenSessionNumber) {
  EXPECT_EQ(Enter("resume 1"), "not found");
  store::RouterVariables(db, s.tables).Set("telnetsession_id", "R2", "1");
  EXPECT_EQ(Enter("resume 1"), "ok");
  EXPECT_EQ(Calls(), "telnet.resume");
}

TEST_F(InterpreterTest, OspfAreaZeroCannotBeStub) {
  MakeChanges();
  On("R1", "(config)#");
  EXPECT_EQ(Enter("router ospf 1"), "ok");
  EXPECT_EQ(Enter("area 0 stub"), "ok");
  EXPECT_EQ(s.CmdResponse, "Backbone area(Area 0) cannot be set as stub type");
}

TEST_F(InterpreterTest, TrimExtraSpaces) {
  using interpreter::ModRoutSim::TrimExtraSpaces;
  EXPECT_EQ(TrimExtraSpaces(""), "");
  EXPECT_EQ(TrimExtraSpaces("show   ip  route"), "show ip route");
  EXPECT_EQ(TrimExtraSpaces("show   "), "show");
  EXPECT_EQ(TrimExtraSpaces("   show"), " show");
  EXPECT_EQ(TrimExtraSpaces("  a  b "), " a b");
}

}  // namespace
}  // namespace interpretertest
