// Every limit README's "What it does not do" tells a learner of, typed as
// the learner meets it through the console harness. Each row holds one
// README item, named by the item's first words, and checks the answers the
// item promises; every item has its row and every answer an item quotes is
// checked by one. A change that lifts a limit fails here until README and
// the row follow it.
//
// A row is typed as a lab walkthrough is (checks "=>" and "=/>" after the
// command whose output they read, "{DEVICE NAME}" to move the console),
// plus lines the console does not echo, written "unechoed: KEYS" in the
// harness's own syntax: a password, Ctrl+^ x ("{CTRL+^}x\", the final
// backslash for no Enter), a blank that turns a --MORE-- page, a bare
// Return that shows the prompt the console stands at. The checks go before
// it, after the command they read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Transcript.h"
#include "common/Text.h"
#include "support/ConsoleHarness.h"

namespace fs = std::filesystem;

namespace {

struct Limit {
  const char* name;  // the test's name
  const char* item;  // the README item's first words
  // "router", "switch" or "network" (the default network), a lab's name, a
  // file under labs/, or a designer export by its full path.
  const char* start;
  const char* answers;  // to the console's questions, in order ("no": reload without saving)
  std::string typed;
};

// R1 and R2 joined on their Serial0, 10.1.1.1 and 10.1.1.2, R2's telnet lines
// and privileged mode asking for "cisco"; the console ends on R1, privileged.
const std::string kSerialLink = R"(
{DEVICE R2}
enable
configure terminal
enable password cisco
interface serial 0
ip address 10.1.1.2 255.255.255.0
no shutdown
line vty 0 4
password cisco
login
end
{DEVICE R1}
enable
configure terminal
interface serial 0
ip address 10.1.1.1 255.255.255.0
no shutdown
end
)";

// The NAT lab routed by RIP, R1's Ethernet0 inside and Serial0 outside; the
// console ends on R1 in global configuration.
const std::string kNatInsideAndOutside = R"(
{DEVICE ISP}
enable
configure terminal
router rip
network 200.1.1.0
network 172.16.1.0
end
{DEVICE R1}
enable
configure terminal
router rip
network 200.1.1.0
exit
interface ethernet 0
ip nat inside
interface serial 0
ip nat outside
exit
)";

// A failing row is named by its README item.
void PrintTo(const Limit& limit, std::ostream* os) { *os << limit.item; }

const Limit kLimits[] = {
    {"NoExtendedListsNorController", "The command tree has no commands of the controller", "router", "", R"(
enable
configure terminal
controller t1 0
=> Command Not Found
ip access-list extended WEB
=> Command Not Found
access-list 100 permit ip any any
=> Command Not Found
access-list 1 permit 10.1.1.0 0.0.0.255
=/> Command Not Found
)"},

    {"PermitAndDenyTypedWhole", "In an `access-list` line, `permit` and `deny` are typed whole", "router", "", R"(
enable
configure terminal
access-list 1 per any
=> Command Not Found
access-list 1 d 10.1.1.5
=> Command Not Found
acc 1 permit an
=/> Command Not Found
end
show access-lists
=> permit any
)"},

    {"AnyByItsWildcardShownAsTyped", "`show access-lists` prints an entry typed as", "router", "", R"(
enable
configure terminal
access-list 2 permit 0.0.0.0 255.255.255.255
access-list 3 permit any
end
show access-lists
=> Standard IP access list 2
=> permit 0.0.0.0, wildcard bits 255.255.255.255
=> permit any
)"},

    {"SecondAccessGroupRefused", "An interface keeps the first list applied", "router", "", R"(
enable
configure terminal
interface serial 0
ip access-group 1 in
=/> Another access list
ip access-group 2 in
=> Another access list is applied on this interface
=> Please remove that list
no ip access-group 1 in
ip access-group 2 in
=/> Another access list
)"},

    {"RealFormsLacking", "It lacks commands of real forms", "network", "", R"(
{DEVICE 2950}
enable
configure terminal
vtp mode server
=> Command Not Found
vtp server
=/> Command Not Found
vlan 10
=> VLAN 10 added:
name SALES
=> Command Not Found
vlan 20 name ADMIN
=> Name: ADMIN
interface fastethernet 0/2
switchport mode access
=> Command Not Found
end
vlan database
vtp client
=/> Command Not Found
{DEVICE R1}
enable
configure terminal
access-list 1 permit host 10.1.1.1
=> Command Not Found
access-list 1 permit 10.1.1.1 0.0.0.0
=/> Command Not Found
interface serial 0
ip ospf priority 0
=> Command Not Found
exit
router ospf 1
passive-interface serial 0
=> Command Not Found
)"},

    {"CommandsOutsideTheHelpPage", "Most commands outside Help > Supported Commands", "network", "", R"(
{DEVICE R1}
enable
debug ip rip
=> Command Not Found
undebug all
=> Command Not Found
debug
=> command is disabled
clear ip route *
=> Command Not Found
show ip route rip
=> Command Not Found
show running-config | include hostname
=> Command Not Found
copy startup-config running-config
=> Command Not Found
copy running-config tftp
=> Command Not Found
copy tftp running-config
=> Command Not Found
enable
=> Command Not Found
ping
=> incomplete command
configure terminal
username R2 password cisco
=> Command Not Found
service password-encryption
=> Command Not Found
ip access-list standard OFFICE
=> Command Not Found
access-list 1 remark office
=> Command Not Found
config-register 0x2142
=> Command Not Found
interface serial 0
encapsulation ppp
ppp authentication chap
=> Command Not Found
ip ospf cost 10
=> Command Not Found
ip ospf hello-interval 5
=> Command Not Found
ip summary-address eigrp 1 10.0.0.0 255.0.0.0
=> Command Not Found
ip helper-address 10.1.1.2
=> Command Not Found
encapsulation frame-relay
frame-relay lmi-type an
=> Command Not Found
frame-relay lmi-type ansi
=/> Command Not Found
exit
line vty 0 4
access-class 1 in
=> Command Not Found
logging synchronous
=> Command Not Found
exit
router ospf 1
router-id 1.1.1.1
=> Command Not Found
default-information originate
=> Command Not Found
exit
router eigrp 1
variance 2
=> Command Not Found
exit
router rip
timers basic 30 180 180 240
=> Command Not Found
end
{DEVICE 2950}
enable
show spanning-tree
=> Command Not Found
configure terminal
interface range fastethernet 0/1 - 5
=> Command Not Found
interface fastethernet 0/2
spanning-tree portfast
=> Command Not Found
switchport trunk native vlan 99
=> Command Not Found
switchport trunk allowed vlan 10
=> Command Not Found
switchport port-security violation shut
=> Command Not Found
switchport port-security violation shutdown
=/> Command Not Found
duplex ful
=> Command Not Found
duplex full
=/> Command Not Found
)"},

    {"OnlyFiveTelnetLines", "The telnet lines are taken as `line vty 0 4` only", "router", "", R"(
enable
configure terminal
line vty 0 15
=> Command Not Found
line vty 0 3
=> Command Not Found
line vty 0 4
=/> Command Not Found
)"},

    {"IncompleteShortForms", "A few forms met elsewhere are refused", "router", "", R"(
enable
configure terminal
router eigrp 1
network 10.0.0.0 0.0.0.255
=> Command Not Found
network 10.0.0.0
=/> Command Not Found
exit
line console 0
exec-timeout 5
=> incomplete command
exec-timeout 5 0
=/> incomplete command
end
write
=> incomplete command
wr
=> incomplete command
wr mem
=> Building configuration...[OK]
)"},

    {"ResumeNeedsTheSessionNumber", "`resume` needs the session's number", "network", "", kSerialLink + R"(
telnet 10.1.1.2
unechoed: cisco
unechoed: {CTRL+^}x\
show sessions
=> 1 R2 10.1.1.2
resume
=> incomplete command
resume 1
=> R2>
)"},

    {"StaticRoutesUnused", "Static and default routes (`ip route`) are accepted and never used", "network", "",
     R"(
{DEVICE R3}
enable
configure terminal
interface serial 0
ip address 10.2.2.2 255.255.255.0
no shutdown
end
{DEVICE R2}
enable
configure terminal
interface serial 1
ip address 10.2.2.1 255.255.255.0
no shutdown
end
ping 10.2.2.2
=> Success rate is 100 percent (5/5)
)" + kSerialLink +
         R"(
configure terminal
ip route 10.2.2.0 255.255.255.0 10.1.1.2
=/> Command Not Found
ip route 0.0.0.0 0.0.0.0 serial 0
=> Command Not Found
end
show ip route
=> C 10.1.1.0 is directly connected, Serial0
=/> 10.2.2.0
ping 10.2.2.1
=> % Destination unreachable
)"},

    {"OutsideStaticUnused", "An outside static translation is stored and listed, never used",
     "NAT: static, pool and overload", "", kNatInsideAndOutside + R"(
ip nat inside source static 192.168.1.10 200.1.1.10
ip nat outside source static 172.16.1.10 172.16.1.99
end
show ip nat translations
=> --- --- --- 172.16.1.99 172.16.1.10
{DEVICE PC1}
ping 172.16.1.10
=> Success rate is 100 percent (5/5)
ping 172.16.1.99
=> % Destination unreachable; gateway or host down
)"},

    {"NoAdministrativeDistance", "A static route takes no administrative distance", "router", "", R"(
enable
configure terminal
ip route 10.5.0.0 255.255.0.0 192.168.1.2 130
=> Command Not Found
ip route 10.5.0.0 255.255.0.0 192.168.1.2
=/> Command Not Found
)"},

    {"TraceroutePingsEachAddress", "`traceroute` prints a ping of each address on the way", "network", "",
     kSerialLink + R"(
traceroute 10.1.1.2
=> Sending 5,100-byte ICMP Echos to 10.1.1.1
=> Sending 5,100-byte ICMP Echos to 10.1.1.2
=> Success rate is 100 percent (5/5)
=/> Tracing the route
)"},

    {"OneLoopbackPerRouter", "A router takes one loopback interface", "router", "", R"(
enable
configure terminal
interface loopback 0
=/> Only one Loopback
ip address 10.255.255.1 255.255.255.255
exit
interface loopback 1
=> Only one Loopback Interface is supported
=> R1(config)#
unechoed:
)"},

    {"AddressOfAnotherDeviceRefused", "An address that an interface of another device holds is refused", "network", "",
     R"(
{DEVICE R1}
enable
configure terminal
interface serial 0
ip address 10.1.1.1 255.255.255.0
end
{DEVICE R2}
enable
configure terminal
interface serial 0
ip address 10.1.1.1 255.255.255.0
=> This address is already assigned.Please choose another Address
ip address 10.1.1.2 255.255.255.0
=/> already assigned
)"},

    {"RunningConfigHostNameAndInterfaces", "`show running-config` shows the host name and the interfaces only",
     "router", "", R"(
enable
configure terminal
enable secret s3cret
line vty 0 4
password telnet
login
exit
router rip
network 10.0.0.0
exit
access-list 1 permit any
end
show running-config
=> hostname
=> interface Serial1
=> End
=/> s3cret
=/> telnet
=/> line
=/> router
=/> access-list
unechoed:    \
)"},

    {"OneInterfaceShowsMissing", "Some shows do not take one interface", "network", "", R"(
{DEVICE 2950}
show ip interface brief
=> Command Not Found
enable
show ip interface brief
=> Vlan1 unassigned
{DEVICE R3}
show ip interface brief
=> Serial1 unassigned
{DEVICE R1}
enable
configure terminal
interface serial 0.1 point-to-point
end
show interfaces serial 0.1
=> Command Not Found
show ip interface serial 1
=> Command Not Found
show interfaces serial 0
=> interface Serial0.1 Point-to-Point
)"},

    // Goes with the item when the enable password is asked each time.
    {"ReloadBringsBackTheLoadedNetwork", "`reload` answered No to saving brings back", "router", "no", R"(
enable
configure terminal
hostname Saved
end
copy running-config startup-config
=> [OK]
reload
=> R1>
=/> Saved
)"},

    {"NatPoolsByNetmaskNeverRunOut", "NAT pools are given with a netmask", "NAT: static, pool and overload", "",
     kNatInsideAndOutside + R"(
access-list 1 permit 192.168.1.0 0.0.0.255
ip nat pool ONE 200.1.1.20 200.1.1.20 prefix-length 24
=> Command Not Found
ip nat pool ONE 200.1.1.20 200.1.1.20 netmask 255.255.255.0
=/> Command Not Found
ip nat inside source list 1 pool ONE
end
{DEVICE PC1}
ping 172.16.1.10
=> Success rate is 100 percent (5/5)
{DEVICE PC2}
ping 172.16.1.10
=> Success rate is 100 percent (5/5)
)"},

    {"NamesOfLettersAndDigits", "Names, passwords, pool names and domain names take 1 to 40 letters", "router", "",
     R"(
enable
configure terminal
hostname Branch-1
=> Command Not Found
ip domain-name cisco.com
=> Command Not Found
enable secret p@ss
=> Command Not Found
ip nat pool PUB-1 200.1.1.1 200.1.1.10 netmask 255.255.255.0
=> Command Not Found
line console 0
password con-sole
=> Command Not Found
exit
hostname Branch1
=/> Command Not Found
ip domain-name cisco
=/> Command Not Found
)"},

    {"NoHostnameGivesTheLoadedName", "`no hostname` gives a device back the name it has in the network", "router", "",
     R"(
enable
configure terminal
hostname Edge
no hostname
=> R1(config)#
=/> Router
=/> Command Not Found
unechoed:
)"},

    {"ProcessOneOnly", "OSPF runs as process 1 and EIGRP as autonomous system 1 only", "router", "", R"(
enable
configure terminal
router ospf 2
=> only process no 1 is supported
router eigrp 100
=> only autonomus no 1 is supported
)"},

    {"RipVersionOneWithSummaries", "RIP runs version 1 only", "router", "", R"(
enable
configure terminal
router rip
network 10.0.0.0
=/> Command Not Found
version 2
=> Command Not Found
no auto-summary
=> Command Not Found
exit
router eigrp 1
network 10.0.0.0
=/> Command Not Found
no auto-summary
=> Command Not Found
)"},

    {"NothingRedistributed", "Nothing is redistributed", "RIP on three routers", "", R"(
{DEVICE R3}
enable
configure terminal
router rip
network 192.168.3.0
network 10.0.0.0
end
{DEVICE R1}
enable
configure terminal
router rip
network 192.168.1.0
network 10.0.0.0
router eigrp 1
network 192.168.1.0
network 10.0.0.0
redistribute rip
=> Command Not Found
end
{DEVICE R2}
enable
configure terminal
router eigrp 1
network 192.168.2.0
network 10.0.0.0
router rip
network 192.168.2.0
network 10.0.0.0
redistribute eigrp 1
=> Command Not Found
end
show ip route
=> D 192.168.1.0/24 [90/2195456] via 10.1.1.1, 00:00:08, Serial0
{DEVICE R3}
show ip route
=> R 192.168.2.0/24 [120/1] via 10.2.2.1, 00:00:08, Serial0
=/> 192.168.1.0
)"},

    {"AreasAsNumbers", "OSPF areas are given as numbers", "router", "", R"(
enable
configure terminal
router ospf 1
network 10.0.0.0 0.255.255.255 area 0.0.0.0
=> Command Not Found
area 0.0.0.1 stub
=> Command Not Found
network 10.0.0.0 0.255.255.255 area 0
=/> Command Not Found
area 1 stub
=/> Command Not Found
)"},

    {"SubInterfacesPointToPointWithoutLists", "Sub-interfaces are point-to-point only", "router", "", R"(
enable
configure terminal
interface serial 0.1 multipoint
=> Command Not Found
interface serial 0
ip access-group 1 in
=/> Command Not Found
ip nat inside
=/> Command Not Found
ip nat outside
=/> Command Not Found
bandwidth 64
=/> Command Not Found
cdp enable
=/> Command Not Found
no cdp enable
=/> Command Not Found
interface serial 0.1 point-to-point
ip access-group 1 in
=> Command Not Found
ip nat inside
=> Command Not Found
ip nat outside
=> Command Not Found
bandwidth 64
=> Command Not Found
cdp enable
=> Command Not Found
no cdp enable
=> Command Not Found
ip address 10.1.1.1 255.255.255.252
=/> Command Not Found
description uplink
=/> Command Not Found
encapsulation frame-relay
=/> Command Not Found
frame-relay interface-dlci 100
=/> Command Not Found
frame-relay map ip 10.1.1.2 100 broadcast
=/> Command Not Found
shutdown
=/> Command Not Found
)"},

    {"PortSecurityNotEnforced", "Port security is stored and shown, never enforced",
     "The switch: VLANs, VTP, port security", "", R"(
{DEVICE SW1}
enable
configure terminal
interface fastethernet 0/2
switchport port-security
switchport port-security maximum 1
switchport port-security violation shutdown
switchport port-security mac-address 0000.1111.2222
=> Command Not Found
switchport port-security mac-address sticky 0000.1111.2222
=/> Command Not Found
end
show port-security interface fastethernet 0/2
=> Command Not Found
{DEVICE PC1}
ping 192.168.1.1
=> Success rate is 100 percent (5/5)
{DEVICE SW1}
enable
show port-security
=> Fa0/2 1 1 0 Shutdown
show ip interface brief
=> FastEthernet0/2 unassigned YES unset up up
)"},

    {"VlansBelongToTheNetwork", "VLANs belong to the whole network", "two-switches.exp", "", R"(
{DEVICE SW1}
enable
configure terminal
vtp transparent
vtp domain EAST
vlan 10 name SALES
end
show vtp status
=> Configuration Revision : 0
=> Number of existing VLANs : 5
{DEVICE SW2}
enable
configure terminal
vtp client
vtp domain WEST
end
show vlan brief
=> 10 SALES active
show vtp status
=> Configuration Revision : 0
=> VTP Operating Mode : client
=> VTP Domain Name : WEST
)"},

    {"CdpDetailListsNoNeighbour", "`show cdp neighbors detail` lists no neighbour", "network", "", kSerialLink + R"(
show cdp neighbors
=> R2 Serial0 180 R 2501 Serial0
show cdp neighbors detail
=> CDP is running: enable
=/> R2
)"},

    {"TrunkAdministrativeModeDynamic", "`show interfaces fastethernet 0/1 switchport` still says", "switch", "", R"(
enable
configure terminal
interface fastethernet 0/1
switchport mode trunk
end
show interfaces fastethernet 0/1 switchport
=> Administrative Mode: dynamic
=> Operational Mode: trunk
)"},

    {"TwoDefaultPortsStayAccess", "A 2950's port left in its default mode", "two-switches.exp", "", R"(
{DEVICE SW1}
enable
configure terminal
vlan 10 name SALES
interface vlan 10
ip address 10.10.10.1 255.255.255.0
no shutdown
end
{DEVICE SW2}
enable
configure terminal
interface vlan 10
ip address 10.10.10.2 255.255.255.0
no shutdown
end
show interfaces fastethernet 0/1 switchport
=> Administrative Mode: dynamic
=> Operational Mode: access
show interfaces trunk
=/> fa0/1
ping 10.10.10.1
=> % Destination unreachable
)"},

    {"A1912TakesThe2950sLines", "A 1912 takes the lines of the simulator's other switch", "a-1912.exp", "", R"(
{DEVICE SW1}
enable
configure terminal
vlan 2
interface ethernet 0/2
vlan-membership static 2
=> Command Not Found
switchport access vlan 2
end
show vlan-membership
=> Command Not Found
show vlan brief
=> 2 VLAN0002 active et0/2
{DEVICE PC1}
ping 192.168.1.20
=> % Destination unreachable
)"},

    {"NatTranslationsStaticOnly", "`show ip nat translations` lists static translations only",
     "NAT: static, pool and overload", "", kNatInsideAndOutside + R"(
ip nat inside source static 192.168.1.10 200.1.1.10
access-list 1 permit 192.168.1.0 0.0.0.255
ip nat pool PUBLIC 200.1.1.20 200.1.1.30 netmask 255.255.255.0
ip nat inside source list 1 pool PUBLIC overload
end
{DEVICE PC2}
ping 172.16.1.10
=> Success rate is 100 percent (5/5)
{DEVICE R1}
show ip nat translations
=> 200.1.1.10 192.168.1.10
=/> 192.168.1.11
)"},

    {"DescriptionOneWordOrBetweenHashes", "`description` takes one word", "router", "", R"(
enable
configure terminal
interface serial 0
description link to R2
=> Command Not Found
description #link to R2#
=/> Command Not Found
end
show interfaces serial 0
=> Description: link to R2
)"},

    {"ReloadInTelnetReloadsTheNetwork", "`reload` typed in a telnet session", "network", "no", kSerialLink + R"(
telnet 10.1.1.2
unechoed: cisco
enable
unechoed: cisco
reload
=> R1>
unechoed:
show ip interface brief
=> Serial0 unassigned
{DEVICE R2}
show ip interface brief
=> Serial0 unassigned
)"},

    {"BareEthernetComesUp", "An Ethernet interface with nothing connected to it comes up", "RIP on three routers", "",
     R"(
{DEVICE R3}
enable
configure terminal
interface ethernet 0
no shutdown
interface serial 1
no shutdown
end
show ip interface brief
=> Ethernet0 192.168.3.1 YES Manual up up
=> Serial1 unassigned YES Manual down down
)"},

    {"NoCableEnds", "The simulator models no cable ends", "network", "", kSerialLink + R"(
show controllers serial 0
=> Serial controller 0
=> V.35 DTE cable
=> Clock rate: Not Set
=/> DCE
ping 10.1.1.2
=> Success rate is 100 percent (5/5)
configure terminal
interface serial 0
clock rate 64000
end
show controllers serial 0
=> Clock rate: 64000
=> V.35 DTE cable
{DEVICE R2}
show controllers serial 0
=> V.35 DTE cable
=/> DCE
)"},

    {"FrameRelayCableJoinsAnyDlcis", "Frame relay has no switch to configure", "Frame relay sub-interfaces", "", R"(
{DEVICE Branch}
enable
configure terminal
interface serial 0/0
encapsulation frame-relay
no shutdown
exit
interface serial 0/0.100 point-to-point
ip address 172.16.1.1 255.255.255.252
frame-relay interface-dlci 100
end
{DEVICE Core}
enable
configure terminal
interface serial 0/0
encapsulation frame-relay
no shutdown
exit
interface serial 0/0.200 point-to-point
ip address 172.16.1.2 255.255.255.252
frame-relay interface-dlci 200
end
ping 172.16.1.1
=> Success rate is 100 percent (5/5)
)"},

    // The cloud sees only the access lines: Core's sub-interface shut leaves
    // Branch's end up, with nothing crossing; Core's main interface back on
    // HDLC takes the circuit down at Branch, not Branch's access line.
    {"FrameRelayCloudSeesOnlyTheAccessLines", "Frame relay has no switch to configure", "Frame relay sub-interfaces",
     "", R"(
{DEVICE Branch}
enable
configure terminal
interface serial 0/0
encapsulation frame-relay
no shutdown
exit
interface serial 0/0.100 point-to-point
ip address 172.16.1.1 255.255.255.252
frame-relay interface-dlci 100
end
{DEVICE Core}
enable
configure terminal
interface serial 0/0
encapsulation frame-relay
no shutdown
exit
interface serial 0/0.100 point-to-point
ip address 172.16.1.2 255.255.255.252
frame-relay interface-dlci 100
shutdown
end
{DEVICE Branch}
show ip interface brief
=> Serial0/0.100 172.16.1.1 YES Manual up up
show frame-relay pvc
=> PVC STATUS = ACTIVE
ping 172.16.1.2
=/> Success rate is 100 percent
{DEVICE Core}
enable
configure terminal
interface serial 0/0
encapsulation hdlc
end
{DEVICE Branch}
show ip interface brief
=> Serial0/0 unassigned YES Manual up up
=> Serial0/0.100 172.16.1.1 YES Manual up down
show frame-relay pvc
=> PVC STATUS = INACTIVE
)"},

    // A drawn circuit lives on in the far end's sub-interface while one end
    // is removed; with both removed nothing holds it.
    {"DrawnFrameRelayCircuitRemovedAtBothEndsIsLost", "Frame relay has no switch to configure",
     DESIGNER_EXPORTS_DIR "/frame-relay-pair.exp", "", R"(
{DEVICE R1}
enable
configure terminal
interface serial 0
encapsulation frame-relay
no shutdown
interface serial 0.1 point-to-point
ip address 172.16.1.1 255.255.255.252
frame-relay interface-dlci 100
end
{DEVICE R2}
enable
configure terminal
interface serial 0
encapsulation frame-relay
no shutdown
interface serial 0.1 point-to-point
ip address 172.16.1.2 255.255.255.252
frame-relay interface-dlci 100
end
ping 172.16.1.1
=> Success rate is 100 percent (5/5)
configure terminal
no interface serial 0.1
end
{DEVICE R1}
enable
configure terminal
no interface serial 0.1
interface serial 0.1 point-to-point
ip address 172.16.1.1 255.255.255.252
frame-relay interface-dlci 100
end
{DEVICE R2}
enable
configure terminal
interface serial 0.1 point-to-point
ip address 172.16.1.2 255.255.255.252
frame-relay interface-dlci 100
end
show ip interface brief
=> Serial0 unassigned YES Manual down down
=> Serial0.1 172.16.1.2 YES Manual down down
ping 172.16.1.1
=/> Success rate is 100 percent
)"},

    {"OspfOverFrameRelayPointToPoint", "OSPF over a frame relay main interface", "Frame relay sub-interfaces", "", R"(
{DEVICE Branch}
enable
configure terminal
interface serial 0/0
encapsulation frame-relay
ip address 172.16.1.1 255.255.255.0
frame-relay map ip 172.16.1.2 100
no shutdown
exit
router ospf 1
network 172.16.1.0 0.0.0.255 area 0
end
{DEVICE Core}
enable
configure terminal
interface serial 0/0
encapsulation frame-relay
ip address 172.16.1.2 255.255.255.0
frame-relay map ip 172.16.1.1 100
no shutdown
ip ospf network non-broadcast
=> Command Not Found
exit
router ospf 1
neighbor 172.16.1.1
=> Command Not Found
network 172.16.1.0 0.0.0.255 area 0
end
show ip ospf interface serial 0/0
=> Network Type POINT_TO_POINT
show ip ospf neighbor
=> FULL/ -
)"},
};

constexpr std::string_view kUnechoed = "unechoed:";

// The items of README's "What it does not do", each on one line.
std::vector<std::string> ReadmeLimits() {
  std::ifstream in(README_FILE);
  std::vector<std::string> items;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) {
      inSection = line == "## What it does not do";
      continue;
    }
    if (!inSection) continue;
    if (line.starts_with("- "))
      items.push_back(common::Trim(line.substr(2)));
    else if (!items.empty() && !common::Trim(line).empty())
      items.back() += " " + common::Trim(line);
  }
  return items;
}

// The texts an item quotes, outside its code spans: answers the console gives
// and names the learner sees.
std::vector<std::string> Quoted(const std::string& item) {
  static const std::regex codeSpan("`[^`]*`"), quote("\"([^\"]+)\"");
  std::string prose = std::regex_replace(item, codeSpan, "");
  std::vector<std::string> out;
  for (auto q = std::sregex_iterator(prose.begin(), prose.end(), quote); q != std::sregex_iterator(); ++q)
    out.push_back(q->str(1));
  return out;
}

walkthrough::Transcript TranscriptOf(const Limit& limit) {
  // The parser wants a lab line; the row's start stands in for it.
  return walkthrough::ParseTranscript(std::string("lab ") + limit.start + "\n" + limit.typed);
}

std::string StartOptions(const Limit& limit) {
  std::string start = limit.start;
  if (start == "router" || start == "switch" || start == "network") return "--mode " + start;
  if (start.ends_with(".exp")) return "--load '" + (fs::path(TEST_LAB_DIR) / start).string() + "'";
  return "--lab '" + start + "'";
}

class KnownLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(KnownLimit, AnswersAsReadmeSays) {
  const Limit& limit = GetParam();
  walkthrough::Transcript t = TranscriptOf(limit);
  ASSERT_EQ(t.error, "");
  // The script as the harness reads it; an unechoed line goes to it as
  // written and leaves no echo to split the console at.
  std::string script = "\n";
  for (auto& step : t.steps) {
    if (!step.device.empty()) {
      script += "{DEVICE " + step.device + "}\n";
    } else if (step.typed.starts_with(kUnechoed)) {
      ASSERT_TRUE(step.expect.empty()) << "line " << step.line << ": the checks go after the command they read";
      std::string keys = step.typed.substr(kUnechoed.size());
      script += (keys.starts_with(' ') ? keys.substr(1) : keys) + "\n";
      step.typed.clear();
    } else {
      for (char c : step.typed) script += c == '{' ? std::string("{{}") : std::string(1, c);
      script += "\n";
    }
  }
  auto r = testsupport::RunConsoleHarness(
      limit.name, StartOptions(limit) + (*limit.answers ? std::string(" --answers ") + limit.answers : ""), script);
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  std::string error;
  auto outputs = walkthrough::OutputsOf(t, r.out, error);
  ASSERT_EQ(error, "") << r.out;
  for (std::size_t i = 0; i < t.steps.size(); ++i)
    for (const auto& e : t.steps[i].expect) {
      bool found = common::CollapseBlanks(outputs[i]).find(common::CollapseBlanks(e.text)) != std::string::npos;
      EXPECT_EQ(found, e.present) << "\"" << t.steps[i].typed << "\" should " << (e.present ? "" : "not ") << "print \""
                                  << e.text << "\"; it printed:\n"
                                  << outputs[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Readme, KnownLimit, ::testing::ValuesIn(kLimits),
                         [](const ::testing::TestParamInfo<Limit>& info) { return std::string(info.param.name); });

// Each row names one item, each item has its row, and every answer an item
// quotes is one its rows check (or the lab a row starts from).
TEST(KnownLimits, EveryReadmeItemIsHeldByARow) {
  auto items = ReadmeLimits();
  ASSERT_FALSE(items.empty()) << README_FILE << " has no \"What it does not do\" items";
  std::vector<std::vector<const Limit*>> rowsOf(items.size());
  for (const auto& limit : kLimits) {
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].starts_with(limit.item)) named.push_back(i);
    ASSERT_EQ(named.size(), 1u) << limit.name << " should name one README item by its first words: " << limit.item;
    rowsOf[named[0]].push_back(&limit);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i]);
    EXPECT_FALSE(rowsOf[i].empty()) << "no row types this README item";
    for (const auto& said : Quoted(items[i])) {
      bool checked = std::any_of(rowsOf[i].begin(), rowsOf[i].end(), [&](const Limit* limit) {
        if (said == limit->start) return true;
        for (const auto& step : TranscriptOf(*limit).steps)
          for (const auto& e : step.expect)
            if (e.present && common::CollapseBlanks(e.text).find(common::CollapseBlanks(said)) != std::string::npos)
              return true;
        return false;
      });
      EXPECT_TRUE(checked) << "the item quotes \"" << said << "\", which no row of it checks";
    }
  }
}

}  // namespace
