// Lines resolved against the shipped command tree: abbreviations, ambiguity,
// placeholders, mode changes, hand-over of variables and dispatch.
#include "InterpreterFixture.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/RouterVariables.h"

namespace interpretertest {
namespace {

// One line entered on a device in a mode, with the expected verdict, prompt afterwards and reached
// calls.
struct Case {
  const char* device;
  const char* mode;
  const char* line;
  const char* verdict;
  const char* modeAfter;  // nullptr: unchanged
  const char* calls;      // what the line reached, in order (InterpreterTest::Calls)
};

// Rows are grouped by what they exercise. The same line can differ by mode or device: "show ip
// route" is found only in "#", and "encapsulation frame-relay" only in an interface mode. "no
// shut" hands interface variables ("int[...]") to a router but configuration variables
// ("vars[...]") to the switch. The expected call texts are compared exactly, trailing spaces
// inside the keywords included (e.g. "ip route  "). "sh" is incomplete and "c" ambiguous in "#";
// "setup" is found but disabled.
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
    {"R1", "#", "show ip route", "ok", nullptr, "show.ip-route"},
    {"R1", "#", "sh ip int b", "ok", nullptr, "show.ip-interface-brief"},
    {"R1", "#", "show clock", "ok", nullptr, "show.clock"},
    {"R1", "#", "show interfaces serial 0", "ok", nullptr, "show.interfaces-serial"},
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
    {"R1", "(config)#", "no ip nat inside source list 1 pool P1 overload", "ok", nullptr, "nat.remove-pool"},
    {"R1", "(config)#", "no ip nat inside source list 1 pool P1 overload now", "not found", nullptr, ""},
    // typed words are plain text, never SQL
    {"R1", "(config)#", "hostname o'brien", "not found", nullptr, ""},
    {"R1", "#", "s%", "not found", nullptr, ""},
    {"R1", "#", "sh_", "not found", nullptr, ""},
    {"R1", "#", "show %", "not found", nullptr, ""},
    {"R1", "#", "'; drop table tblsublabcmds; --", "not found", nullptr, ""},
};

// Fixture plus one Case per instance.
class WalkTable : public InterpreterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WalkTable, ResolvesTheLine) {
  const Case& c = GetParam();
  On(c.device, c.mode);
  s.pos.CurIntName = "serial0";  // an interface mode works on a serial interface
  if (std::string(c.line).rfind("network", 0) == 0) s.pos.CurRouterProtocol = store::Protocol::Rip;
  // The verdict is checked first, then the prompt (modeAfter, or the starting mode when null),
  // then the recorded calls.
  EXPECT_EQ(Enter(c.line), c.verdict) << c.mode << " " << c.line;
  // PromptOf turns the mode back into its prompt text, so the row's mode strings can be compared
  // directly.
  EXPECT_EQ(store::PromptOf(s.pos.Mode), c.modeAfter ? c.modeAfter : c.mode) << c.line;
  EXPECT_EQ(Calls(), c.calls) << c.line;
}

INSTANTIATE_TEST_SUITE_P(ShippedTree, WalkTable, ::testing::ValuesIn(kCases));

// The keywords an action is given, then each value as its kind reads it
// (A: the address written back from its number, N: the number, W: the text).
std::string Describe(const commands::Args& args) {
  std::string out = common::Join(args.Keywords(), " ") + " |";
  for (const auto& a : args.Values()) {
    switch (a.kind) {
      case commands::ArgKind::Address:
        // An Address or Number value with no parsed content prints "none" instead of being
        // dereferenced.
        out += " A:" + (a.address ? common::FormatIpv4(*a.address) : "none");
        break;
      case commands::ArgKind::Number:
        out += " N:" + (a.number ? std::to_string(*a.number) : "none");
        break;
      case commands::ArgKind::Word:
        out += " W:" + a.text;
        break;
    }
  }
  return out;
}

// One line that must answer "ok", with the Describe text of what its action is given.
struct ArgsCase {
  const char* device;
  const char* mode;
  const char* line;
  const char* args;  // Describe of what the action is given
};

// Abbreviated and joined lines give the same arguments as the full ones.
const ArgsCase kArgsCases[] = {
    {"R1", "(config)#", "ip nat pool P1 10.0.0.1 10.0.0.9 netmask 255.255.255.0",
     "ip nat pool netmask | W:P1 A:10.0.0.1 A:10.0.0.9 A:255.255.255.0"},
    {"R1", "(config)#", "ip nat poo P1 10.0.0.1 10.0.0.9 net 255.255.255.0",
     "ip nat pool netmask | W:P1 A:10.0.0.1 A:10.0.0.9 A:255.255.255.0"},
    {"R1", "(config)#", "ip nat inside source list 7 pool P1 overload",
     "ip nat inside source list pool overload | N:7 W:P1"},
    {"R1", "(config)#", "ip nat outside source static 1.1.1.1 2.2.2.2",
     "ip nat outside source static | A:1.1.1.1 A:2.2.2.2"},
    {"R1", "(config)#", "access-list 12 deny 10.0.0.0 0.0.0.255", "access-list | N:12 W:deny A:10.0.0.0 A:0.0.0.255"},
    {"R1", "(config-router)#", "network 10.0.0.0 0.0.0.255 area 3", "network area | A:10.0.0.0 A:0.0.0.255 N:3"},
    {"R1", "(config-router)#", "area 2 virtual-link 9.9.9.9", "area virtual-link | N:2 A:9.9.9.9"},
    {"R1", "(config-router)#", "area 2 stub no-summary", "area stub no-summary | N:2"},
    {"R1", "(config-if)#", "ip address 10.1.1.1 255.255.255.252", "ip address | A:10.1.1.1 A:255.255.255.252"},
    {"R1", "(config-if)#", "ip access-group 5 in", "ip access-group in | N:5"},
    {"R1", "(config-if)#", "frame-relay map ip 10.1.1.2 102 broadcast",
     "frame-relay map broadcast | W:ip A:10.1.1.2 N:102"},
    {"R1", "(config-if)#", "frame-relay interface-dlci 110", "frame-relay interface-dlci | N:110"},
    {"R1", "#", "show interfaces serial 0", "show interfaces serial | W:0"},
    {"R1", "#", "sh int s0", "show interfaces serial | W:0"},
    {"R1", "#", "show frame-relay pvc 102", "show frame-relay pvc | N:102"},
    {"R1", "#", "ping 10.1.1.2", "ping | A:10.1.1.2"},
    {"R1", "#", "ping R2", "ping | W:R2"},
    {"2950", "#", "show interfaces FastEthernet 0/2 switchport", "show interfaces FastEthernet switchport | W:0/2"},
    {"2950", "(config)#", "vlan 20 name Sales", "vlan name | N:20 W:Sales"},
    {"2950", "(config)#", "mac-address-table static 0001.0002.0003 vlan 1 interface FastEthernet 0/4",
     "mac-address-table static vlan interface FastEthernet | W:0001.0002.0003 N:1 W:0/4"},
};

class ArgsTable : public InterpreterTest, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(ArgsTable, TheActionIsGivenItsKeywordsAndTypedValues) {
  const ArgsCase& c = GetParam();
  On(c.device, c.mode);
  // Interface-mode rows then work on serial0, and router-mode rows take the OSPF forms, e.g.
  // "network ... area 3".
  s.pos.CurIntName = "serial0";
  s.pos.CurRouterProtocol = store::Protocol::Ospf;
  // ASSERT, so Describe is not compared for a line that never reached its action.
  ASSERT_EQ(Enter(c.line), "ok") << c.line;
  EXPECT_EQ(Describe(args), c.args) << c.line;
}

INSTANTIATE_TEST_SUITE_P(ShippedTree, ArgsTable, ::testing::ValuesIn(kArgsCases));

TEST_F(InterpreterTest, ArgsCountEachKindOnItsOwn) {
  On("R1", "(config)#");
  ASSERT_EQ(Enter("ip nat pool P1 10.0.0.1 10.0.0.9 netmask 255.255.255.0"), "ok");
  EXPECT_EQ(args.AddressText(1), "10.0.0.9");
  EXPECT_EQ(args.Address(2), 0xFFFFFF00u);
  EXPECT_EQ(args.Address(3), std::nullopt);
  EXPECT_EQ(args.Word(0), "P1");
  EXPECT_EQ(args.Number(0), std::nullopt);
  EXPECT_TRUE(args.Has("netmask"));
  EXPECT_FALSE(args.Has("net"));  // the keyword as the tree spells it, not as typed
}

// The full "ip route" line fills parameters first. The following unknown line must show
// CmdParamCount 0 and all parameters empty, so values never carry over between lines.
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

// The text between the two "#" delimiters becomes one value, without the delimiters, however many
// words it has. Without a closing "#" the line is not found.
TEST_F(InterpreterTest, BannerOfSeveralWordsCompletesAtItsThirdWord) {
  On("R1", "(config)#");
  EXPECT_EQ(Enter("banner motd #Authorised access only, all others keep out#"), "ok");
  EXPECT_EQ(Calls(), "vars[banner_motd|banner motd]");
  EXPECT_EQ(s.cmd.CmdParams[0], "Authorised access only, all others keep out");
  EXPECT_EQ(Enter("banner motd #no closing delimiter"), "not found");
}

// The fixture starts on R1 in "#". Entering configuration mode sets the response text and leaves
// the interface context at "nill".
TEST_F(InterpreterTest, ConfigureTerminalPrintsTheTreeResponse) {
  Enter("configure terminal");
  EXPECT_EQ(s.CmdResponse, "Enter configuration commands, one per line.  End with CNTL/Z.");
  EXPECT_EQ(s.pos.CurIntContext, "nill");
}

// A plain interface gets sub-interface number -1. "serial 1.7" sets name "serial1", sub-interface
// 7 and port 1.
TEST_F(InterpreterTest, InterfaceCommandsNameTheInterfaceBeingConfigured) {
  On("R1", "(config)#");
  Enter("interface serial 0");
  EXPECT_EQ(s.pos.CurIntName, "serial0");
  EXPECT_EQ(s.pos.CurIntContext, "serial0");
  EXPECT_EQ(s.pos.CurSubIntNum, -1);

  On("R1", "(config)#");
  Enter("interface serial 1.7 point-to-point");
  EXPECT_EQ(s.pos.CurIntName, "serial1");
  EXPECT_EQ(s.pos.CurIntContext, "serial1");
  EXPECT_EQ(s.pos.CurSubIntNum, 7);
  EXPECT_EQ(s.pos.CurPortNum, 1);

  // The interface's rows take the mode back: an addressed serial interface
  // takes no sub-interface. One with sub-interfaces is still entered.
  MakeChanges();
  On("R1", "(config)#");
  Enter("interface serial 0");
  EXPECT_EQ(Enter("ip address 10.1.1.1 255.255.255.252"), "ok");
  On("R1", "(config)#");
  Enter("interface serial 0.1 point-to-point");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
  EXPECT_EQ(s.pos.CurIntContext, "nill");
  EXPECT_EQ(s.CmdResponse,
            "Please remove the IP address and manual resolution for the interface to configure subinterface");

  On("R1", "(config)#");
  Enter("interface serial 1.1 point-to-point");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config-subif)#");
  On("R1", "(config)#");
  Enter("interface serial 1");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config-if)#");
  EXPECT_EQ(s.pos.CurIntName, "serial1");
  EXPECT_EQ(s.pos.CurSubIntNum, -1);

  // A switch port's context joins type and port ("FastEthernet0/5"), and the port alone goes to
  // CurSwitchPort.
  On("2950", "(config)#");
  Enter("int FastEthernet 0/5");
  EXPECT_EQ(s.pos.CurIntContext, "FastEthernet0/5");
  EXPECT_EQ(s.pos.CurSwitchPort, "0/5");

  On("R1", "(config)#");
  // A line mode sets the context to the line name without its number.
  Enter("line console 0");
  EXPECT_EQ(s.pos.CurIntContext, "lineconsole");
}

// 32767 is the largest sub-interface accepted. 32768 and an 11-digit number, too large for a
// 32-bit int, are refused instead of wrapping.
TEST_F(InterpreterTest, LargeSubInterfaceAndAreaNumbersAreRefused) {
  On("R1", "(config)#");
  EXPECT_EQ(Enter("interface serial 0.32768 point-to-point"), "not found");
  EXPECT_EQ(Enter("interface serial 0.99999999999 point-to-point"), "not found");
  EXPECT_EQ(Enter("interface serial 0.32767 point-to-point"), "ok");
  // calls is cleared so that only the router-mode lines below are checked. Area 70000 is refused
  // and area 3 accepted.
  calls.clear();
  On("R1", "(config-router)#");
  s.pos.CurRouterProtocol = store::Protocol::Ospf;
  EXPECT_EQ(Enter("network 10.0.0.0 0.255.255.255 area 70000"), "not found");
  EXPECT_EQ(Enter("network 10.0.0.0 0.255.255.255 area 3"), "ok");
  EXPECT_EQ(Calls(), "router.network");
}

// Under RIP, network takes one address, and the OSPF form with wildcard and area is not found. So
// only one router.network call is recorded.
TEST_F(InterpreterTest, NetworkFollowsTheRoutingProcess) {
  On("R1", "(config)#");
  Enter("router rip");
  EXPECT_EQ(s.pos.CurRouterProtocol, store::Protocol::Rip);
  EXPECT_EQ(Enter("network 10.0.0.0"), "ok");
  EXPECT_EQ(Enter("network 10.0.0.0 0.255.255.255 area 0"), "not found");
  EXPECT_EQ(Calls(), "router.network");
}

// The sub-interface lines are checked for their actions in order. frame-relay interface-dlci is
// not found once the interface is ethernet0 instead of serial0.
TEST_F(InterpreterTest, SubInterfaceCommands) {
  On("R1", "(config-subif)#");
  s.pos.CurIntName = "serial0";
  EXPECT_EQ(Enter("ip address 10.1.1.1 255.255.255.252"), "ok");
  EXPECT_EQ(Enter("frame-relay interface-dlci 102"), "ok");
  EXPECT_EQ(Enter("no ip address"), "ok");
  EXPECT_EQ(Calls(), "address.set; frame-relay.dlci; address.remove");
  s.pos.CurIntName = "ethernet0";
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

// The vlan line itself answers "ok"; the refusal arrives only as response text once the switch is
// a VTP client.
TEST_F(InterpreterTest, VlanNeedsServerOrTransparentMode) {
  MakeChanges();
  On("2950", "(config)#");
  EXPECT_EQ(Enter("vtp client"), "ok");
  EXPECT_EQ(Enter("vlan 5"), "ok");
  EXPECT_EQ(s.CmdResponse, "switch should be either in server or transparent mode to configure vlan");
}

// Runs on R1 in "#", as set by the constructor. Erasing stores the non-volatile-memory message as
// R1's startup-config.
TEST_F(InterpreterTest, EraseClearsTheSavedConfiguration) {
  MakeChanges();
  EXPECT_EQ(Enter("erase startup-config"), "ok");
  EXPECT_EQ(store::RouterVariables(db, s.tables).Get("startup-config", "R1"),
            "%% Non-volatile configuration memory is not present");
}

// "resume 1" is not found until some device holds telnet session number 1.
TEST_F(InterpreterTest, ResumeTakesOnlyAnOpenSessionNumber) {
  EXPECT_EQ(Enter("resume 1"), "not found");
  store::RouterVariables(db, s.tables).Set("telnetsession_id", "R2", "1");
  EXPECT_EQ(Enter("resume 1"), "ok");
  EXPECT_EQ(Calls(), "telnet.resume");
}

// The line is accepted, and the refusal comes back as the response text.
TEST_F(InterpreterTest, OspfAreaZeroCannotBeStub) {
  MakeChanges();
  On("R1", "(config)#");
  EXPECT_EQ(Enter("router ospf 1"), "ok");
  EXPECT_EQ(Enter("area 0 stub"), "ok");
  EXPECT_EQ(s.CmdResponse, "Backbone area(Area 0) cannot be set as stub type");
}

// Runs of spaces collapse to one and trailing spaces are dropped. A leading run becomes a single
// space rather than being removed: "  a  b " gives " a b". Empty input stays empty.
TEST_F(InterpreterTest, TrimExtraSpaces) {
  using interpreter::TrimExtraSpaces;
  EXPECT_EQ(TrimExtraSpaces(""), "");
  EXPECT_EQ(TrimExtraSpaces("show   ip  route"), "show ip route");
  EXPECT_EQ(TrimExtraSpaces("show   "), "show");
  EXPECT_EQ(TrimExtraSpaces("   show"), " show");
  EXPECT_EQ(TrimExtraSpaces("  a  b "), " a b");
}

}  // namespace
}  // namespace interpretertest
