// Configuration commands typed at the console of the default network,
// through the kestrine-script harness, compared with the expected console.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Text.h"
#include "support/ScratchDir.h"

namespace {

// Runs the harness on `script` and returns the console from the last start
// line on, without it. Blank lines are dropped on both sides: whether an
// accepted command leaves one is the interpreter's business, not these
// commands'.
std::string RunHarness(const std::string& name, const std::string& mode, const std::string& script) {
  // The script file sits in a scratch directory held until the function returns, so it still
  // exists while the harness reads it and pclose waits for the harness to finish.
  const testsupport::ScratchDir dir("kestrine-commands");
  // One file per transcript, named after it: the "HostName" entry writes HostName.txt in the
  // scratch directory.
  const auto file = dir / (name + ".txt");
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before popen starts the harness. Binary mode writes each "\n" of the script exactly
  // as given.
  std::ofstream(file, std::ios::binary) << script;
  // Both paths are quoted so a space in either survives the shell. The clock is fixed at 10:00 on
  // every run, and `mode` picks the kind of network. "2>&1" folds the harness's error output into
  // the captured text, so an error message shows up in the comparison and in the failure message.
  std::string command =
      std::string("\"") + KESTRINE_SCRIPT + "\" --time 10:00 --mode " + mode + " \"" + file.string() + "\" 2>&1";
  // Collects every byte the harness prints, in order, across as many reads as it takes.
  std::string out;
  // If popen fails, `out` stays empty, no start line is found, and the test fails with the "no
  // start line" text rather than crashing.
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // The harness's exit status is not checked; only what it printed is judged.
    pclose(p);
  }
  // rfind takes the last start line, not the first. PasswordsAtTheNextStart exits back to the
  // start prompt and returns, and only the console after that last start shows the new passwords
  // at work.
  auto start = out.rfind("Press \"Return\" to start");
  // The whole captured output goes into the returned text, so the failed comparison shows what the
  // harness printed instead.
  if (start == std::string::npos) return "no start line in:\n" + out;
  // Skips past the newline that ends the start line, so the start line itself is never part of the
  // comparison.
  return out.substr(out.find('\n', start) + 1);
}

// Both the harness output and the expected text pass through this, so neither side's blank lines
// can decide the result. For example, "R1#\n\n  \nR1>" gives "R1#\nR1>\n".
std::string WithoutBlankLines(const std::string& text) {
  std::string out;
  // A line counts as blank when trimming leaves nothing. Lines that are kept stay untrimmed, so
  // spaces around the text still have to match.
  for (const auto& line : common::Split(text, '\n'))
    if (!common::Trim(line).empty()) out += line + "\n";
  // Every kept line ends in "\n", the last one included. So whether the expected text ends with a
  // newline, as in "Core#)", has no effect on the result.
  return out;
}

// One console session. Every field points to a string literal with static lifetime, so copying a
// Transcript as a test parameter copies only pointers.
struct Transcript {
  // Also the test's name and the script file's name. Google Test requires parameter names to be
  // unique and made only of letters, digits and underscores.
  const char* name;
  // Passed as --mode; the table uses "router", "switch" and "network".
  const char* mode;
  // The test adds the leading "\n" that answers the start prompt. Later blank lines in a script
  // are Returns too, such as the one that restarts the console in PasswordsAtTheNextStart.
  const char* script;    // after the start Return
  // Compared line by line after blank lines are dropped. Each device prompt is followed by the
  // command the harness echoes after it, so prompt and command share one line.
  const char* expected;  // the console after the start line
};

// Each entry becomes its own test case. In AddressRefusals, a "{DEVICE name}" line followed by a
// blank line moves the console to that device, as the expected "R2>", "2950>" and "PC1:" lines
// show. Refused addresses leave earlier settings in place, as "show ip interface brief" confirms.
const Transcript kTranscripts[] = {
    {"HostName", "router", R"(enable
configure terminal
hostname R1
hostname Edge
hostname R2
hostname Edge
hostname edge
hostname R1
hostname Core
end
)",
     R"(R1>enable
R1#configure terminal
Enter configuration commands, one per line.  End with CNTL/Z.
R1(config)#hostname R1
R1(config)#hostname Edge
Edge(config)#hostname R2
this host name is already assigned
Edge(config)#hostname Edge
Edge(config)#hostname edge
edge(config)#hostname R1
R1(config)#hostname Core
Core(config)#end
Core#)"},

    // The passwords take effect at the next start: the console line asks for
    // its password, and the first command after it for the enable secret,
    // which wins over the enable password.
    {"PasswordsAtTheNextStart", "router", R"(enable
configure terminal
enable password cisco
enable secret class
banner motd #Authorised use only, it's logged#
line console 0
password con
login
exit
line vty 0 4
password vty
login
end
exit
exit

xyz
con
enable
cisco
class
)",
     R"(password:***
wrong Password
password:***
R1>enable
password:*****
wrong Password
password:*****
R1#)"},

    {"InterfaceCommands", "router", R"(enable
configure terminal
interface ethernet 0
ip address 10.0.0.1 255.255.255.0
no shutdown
description LAN
bandwidth 10000
encapsulation frame-relay
exit
interface serial 0
ip address 10.1.1.1 255.255.255.252
clock rate 64000
bandwidth 64
encapsulation ppp
encapsulation frame-relay ietf
no clock rate
no bandwidth
shutdown
no shutdown
exit
interface serial 1
ip address 10.0.0.1 255.255.255.0
ip address 10.1.1.1 255.255.255.252
ip address 10.1.1.1 255.255.255.256
ip address 10.2.2.1 255.255.255.252
ip address 10.2.2.1 255.255.255.252
no ip address
ip address 10.1.1.2 255.255.255.252
end
)",
     R"(R1>enable
R1#configure terminal
Enter configuration commands, one per line.  End with CNTL/Z.
R1(config)#interface ethernet 0
R1(config-if)#ip address 10.0.0.1 255.255.255.0
R1(config-if)#no shutdown
R1(config-if)#description LAN
R1(config-if)#bandwidth 10000
R1(config-if)#encapsulation frame-relay
Command Not Found
R1(config-if)#exit
R1(config)#interface serial 0
R1(config-if)#ip address 10.1.1.1 255.255.255.252
R1(config-if)#clock rate 64000
R1(config-if)#bandwidth 64
R1(config-if)#encapsulation ppp
R1(config-if)#encapsulation frame-relay ietf
R1(config-if)#no clock rate
R1(config-if)#no bandwidth
R1(config-if)#shutdown
R1(config-if)#no shutdown
R1(config-if)#exit
R1(config)#interface serial 1
R1(config-if)#ip address 10.0.0.1 255.255.255.0
% 10.0.0.0 overlaps with Ethernet0
R1(config-if)#ip address 10.1.1.1 255.255.255.252
% 10.1.1.0 overlaps with Serial0
R1(config-if)#ip address 10.1.1.1 255.255.255.256
Command Not Found
R1(config-if)#ip address 10.2.2.1 255.255.255.252
R1(config-if)#ip address 10.2.2.1 255.255.255.252
R1(config-if)#no ip address
R1(config-if)#ip address 10.1.1.2 255.255.255.252
% 10.1.1.0 overlaps with Serial0
R1(config-if)#end
R1#)"},

    {"LoopbackInterface", "router", R"(enable
configure terminal
interface loopback 0
ip address 1.1.1.1 255.255.255.255
shutdown
no shutdown
exit
interface loopback 1
interface loopback 0
exit
interface serial 1
ip address 1.1.1.1 255.255.255.0
end
)",
     R"(R1>enable
R1#configure terminal
Enter configuration commands, one per line.  End with CNTL/Z.
R1(config)#interface loopback 0
R1(config-if)#ip address 1.1.1.1 255.255.255.255
R1(config-if)#shutdown
R1(config-if)#no shutdown
R1(config-if)#exit
R1(config)#interface loopback 1
Only one Loopback Interface is supported
R1(config)#interface loopback 0
R1(config-if)#exit
R1(config)#interface serial 1
R1(config-if)#ip address 1.1.1.1 255.255.255.0
% 1.1.1.0 overlaps with Loopback0
R1(config-if)#end
R1#)"},

    {"SwitchAddressAndPorts", "switch", R"(enable
configure terminal
hostname Access1
interface vlan 1
ip address 10.0.0.5 255.255.255.0
ip address 10.0.0.5 255.255.255.0
shutdown
no shutdown
exit
interface FastEthernet 0/3
switchport mode trunk
switchport access vlan 2
switchport port-security
switchport port-security maximum 2
switchport port-security violation restrict
no switchport port-security
duplex full
speed 100
description uplink
shutdown
no shutdown
end
)",
     R"(2950>enable
2950#configure terminal
Enter configuration commands, one per line.  End with CNTL/Z.
2950(config)#hostname Access1
Access1(config)#interface vlan 1
Access1(config-if)#ip address 10.0.0.5 255.255.255.0
Access1(config-if)#ip address 10.0.0.5 255.255.255.0
Access1(config-if)#shutdown
Access1(config-if)#no shutdown
Access1(config-if)#exit
Access1(config)#interface FastEthernet 0/3
Access1(config-if)#switchport mode trunk
Access1(config-if)#switchport access vlan 2
% Access VLAN does not exist. Creating vlan 2
Access1(config-if)#switchport port-security
Access1(config-if)#switchport port-security maximum 2
Access1(config-if)#switchport port-security violation restrict
Access1(config-if)#no switchport port-security
Access1(config-if)#duplex full
Access1(config-if)#speed 100
Access1(config-if)#description uplink
Access1(config-if)#shutdown
Access1(config-if)#no shutdown
Access1(config-if)#end
Access1#)"},
    // Addresses a router refuses, in its own words, with nothing stored: an
    // address of no single host (0.0.0.0/8, multicast, the loopback range,
    // class E), a mask of scattered bits, the subnet's own network or
    // broadcast address, a /32 on an Ethernet interface (a loopback takes
    // one), a subnet overlapping another interface's (sub-interfaces and
    // loopbacks included). A switch's VLAN 1 takes the first three only, a
    // PC's Ethernet the /32 too; an address held by another device keeps its
    // own message.
    {"AddressRefusals", "network", R"(enable
configure terminal
interface ethernet 0
ip address 0.1.2.3 255.255.255.0
ip address 0.0.0.0 255.255.255.0
exit
interface serial 0
ip address 10.9.9.5 255.0.255.0
ip address 10.9.9.5 0.0.0.0
ip address 172.16.4.0 255.255.255.0
ip address 172.16.4.255 255.255.255.0
ip address 192.168.7.1 255.255.255.0
exit
interface serial 1
ip address 192.168.7.2 255.255.255.0
ip address 192.168.0.1 255.255.0.0
ip address 192.168.7.130 255.255.255.128
ip address 192.168.8.1 255.255.255.0
ip address 192.168.8.0 255.255.255.0
ip address 192.168.8.1 255.255.255.0
ip address 192.168.8.1 255.255.255.252
exit
interface loopback 0
ip address 192.168.7.9 255.255.255.255
ip address 9.9.9.9 255.255.255.255
end
show ip interface brief
{DEVICE R2}

enable
configure terminal
interface ethernet 0
ip address 10.20.0.1 255.255.255.0
ip address 224.0.0.1 255.255.255.0
ip address 239.255.255.254 255.255.255.0
ip address 127.0.0.1 255.0.0.0
ip address 240.0.0.1 255.255.255.0
ip address 255.255.255.254 255.255.255.0
ip address 10.20.0.9 255.255.255.255
exit
interface serial 0.1 point-to-point
ip address 10.20.0.2 255.255.255.0
ip address 10.30.0.0 255.255.255.0
ip address 10.30.0.1 255.0.255.0
ip address 10.30.0.1 255.255.255.0
exit
interface ethernet 0
ip address 10.30.0.9 255.255.0.0
ip address 192.168.7.1 255.255.255.0
end
show ip interface brief
{DEVICE 2950}

enable
configure terminal
interface vlan 1
ip address 127.0.0.1 255.255.255.0
ip address 0.40.0.5 255.255.255.0
ip address 10.40.0.0 255.255.255.0
ip address 10.40.0.5 255.0.255.0
ip address 10.40.0.5 255.255.255.0
end
{DEVICE PC1}

ip address 224.0.0.5 255.255.255.0
ip address 0.50.0.5 255.255.255.0
ip address 10.50.0.5 255.255.255.255
ip address 10.50.0.255 255.255.255.0
ip address 10.50.0.5 255.255.0.255
ip address 10.50.0.5 255.255.255.0
)",
     R"(R1>enable
R1#configure terminal
Enter configuration commands, one per line.  End with CNTL/Z.
R1(config)#interface ethernet 0
R1(config-if)#ip address 0.1.2.3 255.255.255.0
Not a valid host address - 0.1.2.3
R1(config-if)#ip address 0.0.0.0 255.255.255.0
Not a valid host address - 0.0.0.0
R1(config-if)#exit
R1(config)#interface serial 0
R1(config-if)#ip address 10.9.9.5 255.0.255.0
Bad mask 0xFF00FF00 for address 10.9.9.5
R1(config-if)#ip address 10.9.9.5 0.0.0.0
Bad mask 0x0 for address 10.9.9.5
R1(config-if)#ip address 172.16.4.0 255.255.255.0
Bad mask /24 for address 172.16.4.0
R1(config-if)#ip address 172.16.4.255 255.255.255.0
Bad mask /24 for address 172.16.4.255
R1(config-if)#ip address 192.168.7.1 255.255.255.0
R1(config-if)#exit
R1(config)#interface serial 1
R1(config-if)#ip address 192.168.7.2 255.255.255.0
% 192.168.7.0 overlaps with Serial0
R1(config-if)#ip address 192.168.0.1 255.255.0.0
% 192.168.0.0 overlaps with Serial0
R1(config-if)#ip address 192.168.7.130 255.255.255.128
% 192.168.7.128 overlaps with Serial0
R1(config-if)#ip address 192.168.8.1 255.255.255.0
R1(config-if)#ip address 192.168.8.0 255.255.255.0
Bad mask /24 for address 192.168.8.0
R1(config-if)#ip address 192.168.8.1 255.255.255.0
R1(config-if)#ip address 192.168.8.1 255.255.255.252
R1(config-if)#exit
R1(config)#interface loopback 0
R1(config-if)#ip address 192.168.7.9 255.255.255.255
% 192.168.7.9 overlaps with Serial0
R1(config-if)#ip address 9.9.9.9 255.255.255.255
R1(config-if)#end
R1#show ip interface brief
Interface                   IP-Address     OK?   Method     Status    Protocol
Ethernet0    unassigned      YES  Manual   administratively down   down
Serial0    192.168.7.1      YES  Manual   administratively down   down
Serial1    192.168.8.1      YES  Manual   administratively down   down
Loopback0    9.9.9.9      YES  Manual   up   up
R1#
R2>
R2>enable
R2#configure terminal
Enter configuration commands, one per line.  End with CNTL/Z.
R2(config)#interface ethernet 0
R2(config-if)#ip address 10.20.0.1 255.255.255.0
R2(config-if)#ip address 224.0.0.1 255.255.255.0
Not a valid host address - 224.0.0.1
R2(config-if)#ip address 239.255.255.254 255.255.255.0
Not a valid host address - 239.255.255.254
R2(config-if)#ip address 127.0.0.1 255.0.0.0
Not a valid host address - 127.0.0.1
R2(config-if)#ip address 240.0.0.1 255.255.255.0
Not a valid host address - 240.0.0.1
R2(config-if)#ip address 255.255.255.254 255.255.255.0
Not a valid host address - 255.255.255.254
R2(config-if)#ip address 10.20.0.9 255.255.255.255
Bad mask /32 for address 10.20.0.9
R2(config-if)#exit
R2(config)#interface serial 0.1 point-to-point
R2(config-subif)#ip address 10.20.0.2 255.255.255.0
% 10.20.0.0 overlaps with Ethernet0
R2(config-subif)#ip address 10.30.0.0 255.255.255.0
Bad mask /24 for address 10.30.0.0
R2(config-subif)#ip address 10.30.0.1 255.0.255.0
Bad mask 0xFF00FF00 for address 10.30.0.1
R2(config-subif)#ip address 10.30.0.1 255.255.255.0
R2(config-subif)#exit
R2(config)#interface ethernet 0
R2(config-if)#ip address 10.30.0.9 255.255.0.0
% 10.30.0.0 overlaps with Serial0.1
R2(config-if)#ip address 192.168.7.1 255.255.255.0
This address is already assigned.Please choose another Address
R2(config-if)#end
R2#show ip interface brief
Interface                   IP-Address     OK?   Method     Status    Protocol
Ethernet0    10.20.0.1      YES  Manual   administratively down   down
Serial0    unassigned      YES  Manual   administratively down   down
Serial0.1    10.30.0.1      YES  Manual   down   down
Serial1    unassigned      YES  Manual   administratively down   down
R2#
2950>
2950>enable
2950#configure terminal
Enter configuration commands, one per line.  End with CNTL/Z.
2950(config)#interface vlan 1
2950(config-if)#ip address 127.0.0.1 255.255.255.0
Not a valid host address - 127.0.0.1
2950(config-if)#ip address 0.40.0.5 255.255.255.0
Not a valid host address - 0.40.0.5
2950(config-if)#ip address 10.40.0.0 255.255.255.0
Bad mask /24 for address 10.40.0.0
2950(config-if)#ip address 10.40.0.5 255.0.255.0
Bad mask 0xFF00FF00 for address 10.40.0.5
2950(config-if)#ip address 10.40.0.5 255.255.255.0
2950(config-if)#end
2950#
PC1:
PC1:ip address 224.0.0.5 255.255.255.0
Not a valid host address - 224.0.0.5
PC1:ip address 0.50.0.5 255.255.255.0
Not a valid host address - 0.50.0.5
PC1:ip address 10.50.0.5 255.255.255.255
Bad mask /32 for address 10.50.0.5
PC1:ip address 10.50.0.255 255.255.255.0
Bad mask /24 for address 10.50.0.255
PC1:ip address 10.50.0.5 255.255.0.255
Bad mask 0xFFFF00FF for address 10.50.0.5
PC1:ip address 10.50.0.5 255.255.255.0
PC1:)"},
};

// An empty fixture. It exists only to give TEST_P a parameter type, and it holds no state between
// cases.
class TranscriptTest : public ::testing::TestWithParam<Transcript> {};

}  // namespace

// Each case runs the harness once, as a fresh process, so no device state carries over from one
// transcript to the next.
TEST_P(TranscriptTest, ConsoleShowsTheExpectedLines) {
  // A reference to the entry in kTranscripts, which lives for the whole program.
  const auto& t = GetParam();
  // Both sides are normalised the same way. On a mismatch, EXPECT_EQ prints the two full consoles,
  // and a missing start line shows up here as the "no start line" text.
  EXPECT_EQ(WithoutBlankLines(RunHarness(t.name, t.mode, std::string("\n") + t.script)), WithoutBlankLines(t.expected));
}

// The generator names each case after its entry, such as
// DefaultNetwork/TranscriptTest.ConsoleShowsTheExpectedLines/HostName, so a single transcript can
// be picked out with a Google Test filter.
INSTANTIATE_TEST_SUITE_P(DefaultNetwork, TranscriptTest, ::testing::ValuesIn(kTranscripts),
                         [](const auto& info) { return std::string(info.param.name); });
