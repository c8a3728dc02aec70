// Ping, traceroute and telnet as a learner meets them on the default
// network (R1, R2, R3, the switch 2950, PC1): addresses, RIP, OSPF and NAT
// typed at the consoles, the console moved between the devices.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Paths.h"
#include "configfiles/NetworkLoads.h"
#include "support/TypedConsole.h"

namespace {

const char* const kReached = "Success rate is 100 percent (5/5)";
const char* const kUnreachable = "% Destination unreachable; gateway or host down";
const char* const kNoTelnet = "% Unrecognized host or address, or protocol not running.";

class TypedReachTest : public testsupport::ConsoleOverShippedDb {
 protected:
  void SetUp() override {
    con.Open();
    Lines({""});
    clock_ = Answer("show clock");
    clock_ = clock_.substr(0, clock_.find('\n') + 1);
  }
  std::string clock_;  // the line "show clock" prints

  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void At(const std::string& device) { testsupport::MoveConsoleTo(s, con, device); }

  // The console text with plain line breaks.
  std::string Screen() const { return testsupport::Screen(con); }
  // Types one line at the current prompt; returns what follows it, the next
  // prompt included.
  std::string Answer(const std::string& line) {
    const std::string typed = s.pos.CurHostName + store::PromptOf(s.pos.Mode) + line + "\n";
    Lines({line});
    std::string screen = Screen();
    auto at = screen.rfind(typed);
    return at == std::string::npos ? "<no line " + typed + ">" : screen.substr(at + typed.size());
  }
  // A telnet, with the vty password Addresses() gives the routers and the
  // switch typed when the far device asks it; returns what follows the line.
  std::string Telnet(const std::string& target) {
    std::string answer = Answer("telnet " + target);
    if (answer != "password:\n") return answer;
    Lines({"vty"});
    return LastLine() + "\n";
  }
  bool Reaches(const std::string& command) { return Answer(command).find(kReached) != std::string::npos; }
  // Whether a trace's last block, its target's, was answered: the hops
  // before it print as far as the probes went whether it was or not.
  bool TraceReaches(const std::string& target) {
    const std::string answer = Answer("traceroute " + target);
    const auto last = answer.rfind("Echos to ");
    return last != std::string::npos && answer.find(kReached, last) != std::string::npos;
  }
  std::string LastLine() const {
    std::string t = Screen();
    while (t.ends_with("\n")) t.pop_back();
    return t.substr(t.rfind('\n') + 1);
  }

  // Addresses of the default network: R1 E0 192.168.1.1 towards the switch
  // and PC1, R1 S0 10.1.1.1 - R2 S0 10.1.1.2, R2 S1 10.2.2.1 - R3 S0 10.2.2.2.
  // The routers and the switch take telnets with the vty password "vty".
  void Addresses() {
    for (const char* device : {"R1", "R2", "R3", "2950"}) {
      At(device);
      Lines({"enable", "configure terminal", "line vty 0 4", "password vty", "login", "end"});
    }
    At("R1");
    Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0",
           "no shutdown", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "end"});
    At("R2");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
           "interface serial 1", "ip address 10.2.2.1 255.255.255.0", "no shutdown", "end"});
    At("R3");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown",
           "end"});
    At("PC1");
    Lines({"ip address 192.168.1.10 255.255.255.0", "ip default-gateway 192.168.1.1"});
    At("2950");
    Lines({"enable", "configure terminal", "interface vlan 1", "ip address 192.168.1.2 255.255.255.0", "exit",
           "ip default-gateway 192.168.1.1", "end"});
  }
  // RIP on the three routers, each network by its subnet.
  void Rip() {
    At("R1");
    Lines({"enable", "configure terminal", "router rip", "network 192.168.1.0", "network 10.1.1.0", "end"});
    At("R2");
    Lines({"enable", "configure terminal", "router rip", "network 10.1.1.0", "network 10.2.2.0", "end"});
    At("R3");
    Lines({"enable", "configure terminal", "router rip", "network 10.2.2.0", "end"});
  }
  // OSPF on the three routers, every network in area 0.
  void Ospf() {
    At("R1");
    Lines({"enable", "configure terminal", "router ospf 1", "network 192.168.1.0 0.0.0.255 area 0",
           "network 10.1.1.0 0.0.0.255 area 0", "end"});
    At("R2");
    Lines({"enable", "configure terminal", "router ospf 1", "network 10.1.1.0 0.0.0.255 area 0",
           "network 10.2.2.0 0.0.0.255 area 0", "end"});
    At("R3");
    Lines({"enable", "configure terminal", "router ospf 1", "network 10.2.2.0 0.0.0.255 area 0", "end"});
  }
};

TEST_F(TypedReachTest, AFailedTelnetLeavesTheConsoleInItsMode) {
  Addresses();
  for (const char* device : {"R1", "2950"})
    for (bool privileged : {false, true}) {
      SCOPED_TRACE(std::string(device) + (privileged ? " #" : " >"));
      At(device);
      if (privileged) Lines({"enable"});
      const std::string prompt = std::string(device) + (privileged ? "#" : ">");
      EXPECT_EQ(Telnet("9.9.9.9"), std::string(kNoTelnet) + "\n" + prompt + "\n");
      EXPECT_EQ(s.pos.CurDeviceColumn, device);
    }
  At("PC1");
  EXPECT_EQ(Telnet("9.9.9.9"), std::string(kNoTelnet) + "\nPC1:\n");
}

TEST_F(TypedReachTest, ATelnetLandsInUserModeOnARouterOrSwitchAndAtTheColonOnAPc) {
  Addresses();
  Rip();
  struct Case {
    std::string from, target, lands;
  } cases[] = {
      {"R1", "10.1.1.2", "R2>"},        // router to router, typed at "#"
      {"R3", "10.1.1.1", "R1>"},        // over two links
      {"PC1", "192.168.1.1", "R1>"},    // PC to router
      {"PC1", "192.168.1.2", "2950>"},  // PC to switch
      {"R1", "192.168.1.10", "PC1:"},   // router to PC
      {"R2", "R3", "R3>"},              // by host name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from + " to " + c.target);
    At(c.from);
    if (c.from != "PC1") Lines({"enable"});
    EXPECT_EQ(Telnet(c.target), c.lands + "\n");
    // Commands now run on the far device, and its first answer has a line of its own.
    EXPECT_EQ(Answer("show clock"), clock_ + c.lands + "\n");
    EXPECT_EQ(Answer("xyz"), "Command Not Found\n" + c.lands + "\n");
  }
}

// Leaving the far device closes the session and brings the console home,
// in the mode the telnet was typed in; only then does exit log out.
TEST_F(TypedReachTest, ExitOrLogoutOnTheFarDeviceEndsTheSessionOnly) {
  Addresses();
  Rip();
  struct Case {
    std::string from, target, far, leave;
    bool privileged;
    std::string home;
  } cases[] = {
      {"R1", "10.1.1.2", "R2>", "exit", true, "R1#"},
      {"R1", "10.1.1.2", "R2>", "logout", false, "R1>"},
      {"PC1", "192.168.1.1", "R1>", "exit", false, "PC1:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from + " " + c.leave);
    At(c.from);
    if (c.privileged) Lines({"enable"});
    ASSERT_EQ(Telnet(c.target), c.far + "\n");
    EXPECT_EQ(Answer(c.leave), c.home + "\n");
    EXPECT_EQ(s.pos.CurDeviceColumn, c.from);
    EXPECT_EQ(Answer("show clock"), clock_ + c.home + "\n");
  }
  // Without a session, exit at ">" logs out as before.
  At("R1");
  Lines({"exit"});
  EXPECT_TRUE(Screen().ends_with("Press \"Return\" to start\n")) << Screen();
}

TEST_F(TypedReachTest, EnableOnTheFarDeviceAsksItsOwnPassword) {
  Addresses();
  At("R2");
  Lines({"enable", "configure terminal", "enable secret sesame", "end"});
  At("R1");
  Lines({"enable", "configure terminal", "enable password r1pass", "end"});
  At("PC1");
  EXPECT_EQ(Telnet("192.168.1.1"), "R1>\n");
  EXPECT_EQ(Answer("enable"), "password:\n");
  Lines({"r1pass"});
  EXPECT_EQ(LastLine(), "R1#");
  EXPECT_EQ(Telnet("10.1.1.2"), "R2>\n");
  EXPECT_EQ(Answer("enable"), "password:\n");
  Lines({"r1pass"});  // the home device's password opens nothing here
  EXPECT_TRUE(Screen().ends_with("wrong Password\npassword:\n"));
  Lines({"sesame"});
  EXPECT_EQ(LastLine(), "R2#");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R2");
}

TEST_F(TypedReachTest, ATranslatedAddressThatNoDeviceOwnsOpensNoSession) {
  Addresses();
  Rip();
  // R1 shows the outside host 192.168.1.10 to its inside as 10.1.1.50
  // (outside global 192.168.1.10, outside local 10.1.1.50).
  At("R1");
  Lines({"enable", "configure terminal", "ip nat outside source static 192.168.1.10 10.1.1.50", "interface ethernet 0",
         "ip nat inside", "interface serial 0", "ip nat outside", "end"});
  At("R3");
  Lines({"enable"});
  // The outside-source translation changes what inside hosts see of an
  // outside host; it gives R3 no way to 10.1.1.50.
  EXPECT_FALSE(Reaches("ping 10.1.1.50"));
  EXPECT_EQ(Telnet("10.1.1.50"), std::string(kNoTelnet) + "\nR3#\n");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3");
  EXPECT_EQ(Telnet("10.1.1.1"), "R1>\n") << "an owned address still opens one";
}

TEST_F(TypedReachTest, PcAndSwitchReachWhatTheirOspfRouterReaches) {
  Addresses();
  Ospf();
  At("R1");
  EXPECT_TRUE(Reaches("ping 10.2.2.2"));
  for (const char* device : {"PC1", "2950"}) {
    SCOPED_TRACE(device);
    At(device);
    EXPECT_TRUE(Reaches("ping 10.2.2.2"));
    EXPECT_TRUE(Reaches("ping 10.1.1.2"));
    EXPECT_TRUE(Reaches("traceroute 10.2.2.2"));
    EXPECT_TRUE(Reaches("ping 192.168.1.1"));
  }
}

TEST_F(TypedReachTest, ANatRoutersOwnInterfacesStayReachableFromOutside) {
  Addresses();
  Rip();
  At("R1");
  Lines({"enable", "configure terminal", "ip nat inside source static 192.168.1.10 10.1.1.100", "interface ethernet 0",
         "ip nat inside", "interface serial 0", "ip nat outside", "end"});
  At("R3");
  Lines({"enable"});
  EXPECT_TRUE(Reaches("ping 192.168.1.1"));
  EXPECT_TRUE(Reaches("ping 10.1.1.1"));
  EXPECT_TRUE(Reaches("traceroute 192.168.1.1"));
  EXPECT_EQ(Telnet("192.168.1.1"), "R1>\n");
}

// The switch answers at its management address only while it has one.
TEST_F(TypedReachTest, TheSwitchAnswersOnlyAtAManagementAddress) {
  Addresses();
  Rip();
  auto reachedFrom = [&](bool expected) {
    for (const char* from : {"R1", "R3", "PC1"}) {
      SCOPED_TRACE(from);
      At(from);
      EXPECT_EQ(Reaches("ping 192.168.1.2"), expected);
    }
  };
  reachedFrom(true);
  At("2950");
  Lines({"enable", "configure terminal", "interface vlan 1", "no ip address", "end"});
  reachedFrom(false);
  At("2950");
  Lines({"enable", "configure terminal", "interface vlan 1", "ip address 192.168.1.3 255.255.255.0", "end"});
  reachedFrom(false);  // the old address is gone for good
  At("R1");
  EXPECT_TRUE(Reaches("ping 192.168.1.3"));
}

// A switch's VLAN 1 interface shut down takes its management address off
// the network: nothing reaches it, and it reaches nothing, until no shutdown.
TEST_F(TypedReachTest, AShutVlanOneInterfaceNeitherAnswersNorSends) {
  Addresses();
  Rip();
  for (bool shut : {true, false}) {
    SCOPED_TRACE(shut ? "shutdown" : "no shutdown");
    At("2950");
    Lines({"enable", "configure terminal", "interface vlan 1", shut ? "shutdown" : "no shutdown", "end"});
    for (const char* from : {"R1", "R3", "PC1"}) {
      SCOPED_TRACE(from);
      At(from);
      EXPECT_EQ(Reaches("ping 192.168.1.2"), !shut);
    }
    At("PC1");
    EXPECT_EQ(Telnet("192.168.1.2"), shut ? std::string(kNoTelnet) + "\nPC1:\n" : "2950>\n");
    if (!shut) Lines({"exit"});
    At("2950");
    EXPECT_EQ(Reaches("ping 192.168.1.1"), !shut);
    EXPECT_EQ(Reaches("ping 10.2.2.2"), !shut);
  }
}

// Traceroute and telnet from a switch or PC are filtered by the console's
// own address, whatever address the last ping went out from.
TEST_F(TypedReachTest, TraceAndTelnetFromASwitchOrPcAreFilteredByTheirOwnAddress) {
  Addresses();
  Rip();
  At("R1");
  Lines({"enable", "configure terminal", "access-list 5 permit 192.168.1.10", "interface ethernet 0",
         "ip access-group 5 in", "end"});
  struct Case {
    const char* pinger;  // pings just before, from the address R1 lets in or from the one it does not
    const char* from;
    bool let;
  } cases[] = {
      {"PC1", "2950", false},
      {"2950", "PC1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " after a ping from " + c.pinger);
    At(c.pinger);
    EXPECT_EQ(Reaches("ping 10.1.1.2"), !c.let);
    At(c.from);
    EXPECT_EQ(Reaches("traceroute 10.1.1.2"), c.let);
    At(c.pinger);
    Reaches("ping 10.1.1.2");
    At(c.from);
    EXPECT_EQ(Telnet("10.1.1.2") == "R2>\n", c.let);
    if (c.let) Lines({"exit"});
  }
}

// A static inside translation answers from outside for its inside host.
TEST_F(TypedReachTest, AStaticInsideGlobalAddressReachesTheInsideHostFromOutside) {
  Addresses();
  Rip();
  At("R1");
  Lines({"enable", "configure terminal", "ip nat inside source static 192.168.1.10 10.1.1.100",
         "ip nat inside source static 192.168.1.77 10.1.1.101", "interface ethernet 0", "ip nat inside",
         "interface serial 0", "ip nat outside", "end"});
  struct Case {
    const char* from;
    const char* target;
    bool reached;
  } cases[] = {
      {"R3", "10.1.1.100", true},     // PC1 under its global address, two links away
      {"R2", "10.1.1.100", true},     // from the far end of R1's outside link
      {"R3", "192.168.1.10", false},  // its inside address stays hidden
      {"R3", "10.1.1.101", false},    // a translation for a host that is not there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.target);
    At(c.from);
    EXPECT_EQ(Reaches(std::string("ping ") + c.target), c.reached);
    EXPECT_EQ(TraceReaches(c.target), c.reached) << Answer(std::string("traceroute ") + c.target);
  }
  // With the inside interface shut, the host is out of reach.
  At("R1");
  Lines({"enable", "configure terminal", "interface ethernet 0", "shutdown", "end"});
  At("R3");
  EXPECT_FALSE(Reaches("ping 10.1.1.100"));
}

// Telnet takes the same translation as ping: a static global address opens
// the inside device behind it, which asks its own vty password; a global
// address with nobody behind it, or none translated, opens nothing.
TEST_F(TypedReachTest, TelnetToAStaticGlobalAddressOpensTheInsideDevice) {
  Addresses();
  Rip();
  At("R1");
  Lines({"enable", "configure terminal", "ip nat inside source static 192.168.1.2 10.1.1.102",
         "ip nat inside source static 192.168.1.77 10.1.1.101", "interface ethernet 0", "ip nat inside",
         "interface serial 0", "ip nat outside", "end"});
  struct Case {
    const char* from;
    const char* target;
    const char* lands;  // empty: no session
  } cases[] = {
      {"R3", "10.1.1.102", "2950>"},    // the switch under its global address, two links away
      {"R2", "10.1.1.102", "2950>"},    // from the far end of R1's outside link
      {"R3", "10.1.1.101", ""},         // a translation for a host that is not there
      {"R3", "10.1.1.103", ""},         // no translation at all
      {"R3", "192.168.1.2", ""},        // the inside address stays hidden
      {"PC1", "192.168.1.2", "2950>"},  // from inside, the switch's own address
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.target);
    At(c.from);
    const std::string home = s.pos.CurHostName + store::PromptOf(s.pos.Mode);
    std::string answer = Answer(std::string("telnet ") + c.target);
    if (*c.lands) {
      EXPECT_EQ(answer, "password:\n") << "the switch's vty password is asked";
      Lines({"vty"});
      EXPECT_EQ(LastLine(), c.lands);
      EXPECT_EQ(s.pos.CurDeviceColumn, "2950");
      Lines({"exit"});
    } else {
      EXPECT_EQ(answer, std::string(kNoTelnet) + "\n" + home + "\n");
    }
    EXPECT_EQ(s.pos.CurDeviceColumn, c.from);
    // Ping agrees with telnet.
    EXPECT_EQ(Reaches(std::string("ping ") + c.target), *c.lands != 0);
  }
}

// A router's pool names are case-sensitive: a list bound to a pool named in
// other letters names a pool that holds no addresses, and nothing is
// translated through it. R3 knows the way back to R1's outside network
// only, so PC1 reaches it only under a translated address.
TEST_F(TypedReachTest, APoolNamedInOtherLettersTranslatesNothing) {
  Addresses();
  At("R1");
  Lines({"enable", "configure terminal", "router rip", "network 10.0.0.0", "exit",
         "access-list 1 permit 192.168.1.0 0.0.0.255", "ip nat pool Outside 10.1.1.50 10.1.1.60 netmask 255.255.255.0",
         "interface ethernet 0", "ip nat inside", "interface serial 0", "ip nat outside", "end"});
  At("R2");
  Lines({"enable", "configure terminal", "router rip", "network 10.0.0.0", "end"});
  At("R3");
  Lines({"enable", "configure terminal", "router rip", "network 10.0.0.0", "end"});
  struct Case {
    std::vector<std::string_view> lines;  // typed on R1 in global configuration mode
    bool reached;
  } cases[] = {
      {{"ip nat inside source list 1 pool outside"}, false},
      {{"ip nat inside source list 1 pool Outside"}, true},
      // The pool in other letters takes nothing back from the one named.
      {{"ip nat inside source list 1 pool Outside", "no ip nat inside source list 1 pool outside",
        "no ip nat pool outside"},
       true},
  };
  for (const auto& c : cases) {
    At("R1");
    Lines({"enable", "configure terminal"});
    for (auto line : c.lines) Lines({line});
    Lines({"end"});
    At("PC1");
    EXPECT_EQ(Reaches("ping 10.2.2.2"), c.reached) << c.lines.front();
    At("R1");
    Lines({"enable", "configure terminal", "no ip nat inside source list 1 pool outside",
           "no ip nat inside source list 1 pool Outside", "end"});
  }
  At("PC1");
  EXPECT_FALSE(Reaches("ping 10.2.2.2")) << "R3 has no way back to 192.168.1.0";
}

// A trace from outside to a static global address shows the way up to the
// translating router and then the global address: no inside address, as an
// outside host sees it. From inside, the trace names the inside hops.
TEST_F(TypedReachTest, ATraceFromOutsideShowsNoInsideAddress) {
  Addresses();
  Rip();
  At("R1");
  Lines({"enable", "configure terminal", "ip nat inside source static 192.168.1.10 10.1.1.100", "interface ethernet 0",
         "ip nat inside", "interface serial 0", "ip nat outside", "end"});
  At("R3");
  std::string outside = Answer("traceroute 10.1.1.100");
  EXPECT_NE(outside.find(kReached), std::string::npos) << outside;
  EXPECT_EQ(outside.find("192.168.1."), std::string::npos) << outside;
  for (const char* hop : {"Echos to  10.2.2.1 ,", "Echos to  10.1.1.1 ,", "Echos to  10.1.1.100 ,"})
    EXPECT_NE(outside.find(hop), std::string::npos) << hop << "\n" << outside;

  At("PC1");
  std::string inside = Answer("traceroute 10.2.2.2");
  EXPECT_NE(inside.find("Echos to  192.168.1.1 ,"), std::string::npos) << inside;
  EXPECT_NE(inside.find("Echos to  10.2.2.2 ,"), std::string::npos) << inside;
}

// The NAT lab as its page has it typed (RIP on both routers, R1's static
// translation of PC1): Server's trace to PC1's global address names none
// of the private LAN's addresses, PC1's own trace out does.
TEST_F(TypedReachTest, TheNatLabTracesShowWhatEachSideSees) {
  configfiles::LoadLabFile(s, common::DataDir() / "labs" / "nat.exp");
  Lines({""});
  At("ISP");
  Lines({"enable", "configure terminal", "router rip", "network 200.1.1.0", "network 172.16.1.0", "end"});
  At("R1");
  Lines({"enable", "configure terminal", "router rip", "network 200.1.1.0", "interface ethernet 0", "ip nat inside",
         "exit", "interface serial 0", "ip nat outside", "exit", "ip nat inside source static 192.168.1.10 200.1.1.10",
         "end"});
  At("Server");
  std::string outside = Answer("traceroute 200.1.1.10");
  EXPECT_NE(outside.find(kReached), std::string::npos) << outside;
  EXPECT_EQ(outside.find("192.168.1.1"), std::string::npos) << outside;
  EXPECT_NE(outside.find("Echos to  200.1.1.1 ,"), std::string::npos) << outside;
  EXPECT_NE(outside.find("Echos to  200.1.1.10 ,"), std::string::npos) << outside;
  At("PC1");
  std::string inside = Answer("traceroute 172.16.1.10");
  EXPECT_NE(inside.find("Echos to  192.168.1.1 ,"), std::string::npos) << inside;
  EXPECT_NE(inside.find("Echos to  172.16.1.10 ,"), std::string::npos) << inside;
}

// A list applied inbound filters what enters by that interface, the
// interface's own address and the router's others included, and RIP's
// updates with the rest: R2's deny of 10.1.1.1 drops R1's updates too, so
// R2 no longer knows R1's LAN.
TEST_F(TypedReachTest, AnInboundListFiltersPingsToTheRouterItself) {
  Addresses();
  Rip();
  At("R2");
  Lines({"enable", "configure terminal", "access-list 3 deny 10.1.1.1", "access-list 3 permit any",
         "interface serial 0", "ip access-group 3 in", "end"});
  At("R1");
  Lines({"enable", "configure terminal", "access-list 4 deny 192.168.1.10", "access-list 4 permit any",
         "interface ethernet 0", "ip access-group 4 in", "end"});
  struct Case {
    const char* from;
    const char* target;
    bool reached;
  } cases[] = {
      {"R1", "10.1.1.2", false},      // R2 Serial0's own address, R1's source denied there
      {"R1", "10.2.2.1", false},      // R2's other interface behind it
      {"R3", "10.1.1.2", true},       // entering R2 by Serial1, without a list
      {"PC1", "192.168.1.1", false},  // R1 Ethernet0's own address, PC1 denied there
      {"PC1", "10.1.1.1", false},     // R1's other interface
      {"PC1", "192.168.1.2", true},   // the switch: on PC1's segment, nothing enters R1
      {"2950", "192.168.1.1", true},  // the switch's address is let in
      {"2950", "10.1.1.2", false},    // let in by R2's list, but R2 has no way back to 192.168.1.0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.target);
    At(c.from);
    EXPECT_EQ(Reaches(std::string("ping ") + c.target), c.reached);
    if (c.from[0] == 'R') {
      EXPECT_EQ(Reaches(std::string("traceroute ") + c.target), c.reached);
    }
  }
}

TEST_F(TypedReachTest, APcUsesItsOwnAddressSubnetAndGateway) {
  Addresses();
  Rip();
  At("PC1");
  struct Case {
    std::vector<std::string_view> setup;
    const char* what;
    bool router, beyond;  // reaches 192.168.1.1, reaches 10.2.2.2
  } cases[] = {
      {{}, "addressed, gateway the router", true, true},
      {{"no ip address"}, "without an address", false, false},
      {{"ip address 192.168.2.10 255.255.255.0"}, "off the router's subnet", false, false},
      {{"ip address 192.168.1.10 255.255.255.0", "ip default-gateway 192.168.1.99"}, "a wrong gateway", true, false},
      {{"ip default-gateway 192.168.1.1"}, "the gateway mended", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto line : c.setup) Lines({line});
    EXPECT_EQ(Reaches("ping 192.168.1.1"), c.router);
    EXPECT_EQ(Reaches("ping 10.2.2.2"), c.beyond);
    EXPECT_EQ(Reaches("traceroute 10.2.2.2"), c.beyond);
    if (!c.beyond) {
      EXPECT_NE(Answer("ping 10.2.2.2").find(kUnreachable), std::string::npos);
    }
  }
  // The switch alike: without a gateway it reaches its own subnet only.
  At("2950");
  Lines({"enable", "configure terminal", "ip default-gateway 192.168.1.77", "end"});
  EXPECT_TRUE(Reaches("ping 192.168.1.1"));
  EXPECT_FALSE(Reaches("ping 10.1.1.2"));
  // And without its management address it reaches nothing.
  Lines({"configure terminal", "interface vlan 1", "no ip address", "end"});
  EXPECT_FALSE(Reaches("ping 192.168.1.1"));
}

// A PC's own stack answers the loopback network, with or without an address
// of its own; its network and broadcast addresses are no host's. A router
// and a switch answer none of it, and nothing listens there for telnet.
TEST_F(TypedReachTest, APcAnswersItsOwnLoopbackNetwork) {
  const std::pair<const char*, bool> targets[] = {{"127.0.0.1", true},        {"127.1.2.3", true},
                                                  {"127.255.255.254", true},  {"127.0.0.0", false},
                                                  {"127.255.255.255", false}, {"128.0.0.1", false}};
  At("PC1");
  for (const char* setup : {"", "no ip address"}) {
    SCOPED_TRACE(std::string("PC1 after \"") + setup + "\"");
    Lines({setup});
    for (auto [target, answered] : targets) {
      SCOPED_TRACE(target);
      const std::string answer = Answer(std::string("ping ") + target);
      EXPECT_EQ(answer.find(kReached) != std::string::npos, answered) << answer;
      if (!answered) {
        EXPECT_NE(answer.find(kUnreachable), std::string::npos) << answer;
      }
      EXPECT_EQ(TraceReaches(target), answered);
    }
  }
  EXPECT_NE(Answer("ping 127.0.0.1").find("Sending 5,100-byte ICMP Echos to  127.0.0.1 ,"), std::string::npos);
  EXPECT_EQ(Telnet("127.0.0.1"), std::string(kNoTelnet) + "\nPC1:\n");
  Addresses();
  for (const char* device : {"R1", "2950"}) {
    SCOPED_TRACE(device);
    At(device);
    EXPECT_FALSE(Reaches("ping 127.0.0.1"));
  }
}

TEST_F(TypedReachTest, TheFirstAnswerAfterAMoveStartsOnItsOwnLine) {
  Addresses();
  Rip();
  // The diagram's choice.
  At("R2");
  EXPECT_EQ(Answer("show clock"), clock_ + "R2>\n");
  At("R2");
  EXPECT_EQ(Answer("ping 10.2.2.9"), "Trying 10.2.2.9\n" + std::string(kUnreachable) + "\nR2>\n");
  At("PC1");
  EXPECT_EQ(Answer("ping 10.2.2.9"), "Trying 10.2.2.9\n" + std::string(kUnreachable) + "\nPC1:\n");
  At("2950");
  EXPECT_EQ(Telnet("9.9.9.9"), std::string(kNoTelnet) + "\n2950>\n");
  At("R3");
  Lines({""});
  EXPECT_TRUE(Screen().ends_with("\nR3>\nR3>\n"));
  // A telnet and a resume.
  At("R1");
  Lines({"enable"});
  Telnet("10.1.1.2");
  EXPECT_EQ(Answer("show clock"), clock_ + "R2>\n");
  con.Type(console::Key::Of(console::KeyCode::CtrlCaret));
  con.Type(console::Key::Char("x"));
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  std::string resumed = Answer("resume 1");
  EXPECT_TRUE(resumed == "R2>\n" || resumed == "\nR2>\n") << resumed;
  EXPECT_EQ(Answer("show clock"), clock_ + "R2>\n");
}

TEST_F(TypedReachTest, OutputOfAPageIsNotPaged) {
  // "show history" lists the entered lines, itself included.
  for (int total : {19, 20, 21}) {
    SCOPED_TRACE(total);
    con.Open();
    Lines({""});
    for (int i = 1; i < total; ++i) Lines({"show clock"});
    std::string answer = Answer("show history");
    if (total <= 20) {
      EXPECT_TRUE(answer.ends_with("show clock\nshow history\nR1>\n"));
      EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), total + 1) << answer;
    } else {
      EXPECT_TRUE(answer.ends_with("show clock\n--MORE--\n")) << answer;
      EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 21) << answer;
      Lines({""});  // one Enter shows the last line and the prompt
      EXPECT_TRUE(Screen().ends_with("show clock\nshow history\nR1>\n"));
    }
    EXPECT_EQ(answer.find("--MORE--") == std::string::npos, total <= 20);
  }
}

}  // namespace

// The engine's answers on the default network, typed as a learner types them.
class TypedEngineTest : public TypedReachTest {};

// An inbound list that denies PC1 stops its ping, its traceroute and its
// telnet alike, to the router itself and beyond it; an outbound list on the
// way back stops the reply too.
TEST_F(TypedEngineTest, ListsFilterPingTracerouteAndTelnetAlike) {
  Addresses();
  Rip();
  At("R1");
  Lines({"enable", "configure terminal", "access-list 1 deny 192.168.1.10 0.0.0.0", "access-list 1 permit any",
         "interface ethernet 0", "ip access-group 1 in", "end"});
  At("PC1");
  for (const char* target : {"192.168.1.1", "10.1.1.2", "10.2.2.2"}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(Reaches(std::string("ping ") + target));
    EXPECT_NE(Answer(std::string("traceroute ") + target).find(kUnreachable), std::string::npos);
    EXPECT_NE(Answer(std::string("telnet ") + target).find(kNoTelnet), std::string::npos);
    EXPECT_EQ(s.pos.CurDeviceColumn, "PC1");
  }
  // The switch's address is not denied: it still reaches R1 and beyond.
  At("2950");
  EXPECT_TRUE(Reaches("ping 10.2.2.2"));
  // Moved outbound on R2's link toward R1, the list drops R1's replies from R3
  // (R1's own echo is not judged on the way out).
  At("R1");
  Lines({"enable", "configure terminal", "interface ethernet 0", "no ip access-group 1 in", "end"});
  At("R2");
  Lines({"enable", "configure terminal", "access-list 2 deny 10.2.2.2 0.0.0.0", "access-list 2 permit any",
         "interface serial 0", "ip access-group 2 out", "end"});
  At("R1");
  EXPECT_FALSE(Reaches("ping 10.2.2.2"));
  EXPECT_TRUE(Reaches("ping 10.2.2.1"));
}

// A neighbour on a directly connected subnet answers whatever runs on
// either router; OSPF neighbours and routes need one area at both ends.
TEST_F(TypedEngineTest, ConnectedNeighboursAnswerAndOspfNeedsOneAreaOnTheLink) {
  Addresses();
  At("R1");
  Lines({"enable", "configure terminal", "router ospf 1", "network 10.1.1.0 0.0.0.255 area 0", "end"});
  EXPECT_TRUE(Reaches("ping 10.1.1.2"));
  At("R2");
  Lines({"enable", "configure terminal", "router ospf 1", "network 10.1.1.0 0.0.0.255 area 1",
         "network 10.2.2.0 0.0.0.255 area 1", "end"});
  At("R3");
  Lines({"enable", "configure terminal", "router ospf 1", "network 10.2.2.0 0.0.0.255 area 1", "end"});
  At("R2");
  EXPECT_EQ(Answer("show ip ospf neighbor").find("10.1.1.1"), std::string::npos) << "areas 0 and 1 on one link";
  EXPECT_NE(Answer("show ip ospf neighbor").find("10.2.2.2"), std::string::npos);
  At("R1");
  EXPECT_TRUE(Reaches("ping 10.1.1.2"));
  EXPECT_FALSE(Reaches("ping 10.2.2.2"));
  At("R2");
  Lines({"enable", "configure terminal", "router ospf 1", "no network 10.1.1.0 0.0.0.255 area 1",
         "network 10.1.1.0 0.0.0.255 area 0", "end"});
  EXPECT_NE(Answer("show ip ospf neighbor").find("10.1.1.1"), std::string::npos);
  At("R1");
  EXPECT_TRUE(Reaches("ping 10.2.2.2")) << "R2 has an area 0 interface: it passes area 1 on";
}

// A ping succeeds only when its reply finds the way back: R3 without a
// route to R1's network does not answer R1.
TEST_F(TypedEngineTest, AnEchoWithoutAWayBackFails) {
  Addresses();
  At("R1");
  Lines({"enable", "configure terminal", "router rip", "network 10.1.1.0", "end"});
  At("R2");
  Lines({"enable", "configure terminal", "router rip", "network 10.1.1.0", "network 10.2.2.0", "end"});
  At("R1");
  EXPECT_TRUE(Reaches("ping 10.2.2.1")) << "R2 knows R1's link";
  EXPECT_FALSE(Reaches("ping 10.2.2.2")) << "R3 runs nothing and has no way back";
  // The trace shows how far it got: R2 answers, R3 does not.
  const std::string trace = Answer("traceroute 10.2.2.2");
  EXPECT_EQ(trace.find(kUnreachable), std::string::npos) << trace;
  EXPECT_NE(trace.find("Echos to  10.1.1.2 ,\nTimeout is 2 seconds:\n !!!!! \n"), std::string::npos) << trace;
  EXPECT_FALSE(TraceReaches("10.2.2.2"));
  At("R3");
  Lines({"enable", "configure terminal", "router rip", "network 10.2.2.0", "end"});
  At("R1");
  EXPECT_TRUE(Reaches("ping 10.2.2.2"));
}

// A switch forwards only between ports of one VLAN; its management address
// lives in VLAN 1.
TEST_F(TypedEngineTest, VlansSeparateHosts) {
  Addresses();
  At("PC1");
  EXPECT_TRUE(Reaches("ping 192.168.1.1"));
  EXPECT_TRUE(Reaches("ping 192.168.1.2"));
  At("2950");
  Lines({"enable", "configure terminal", "vlan 10", "interface fastethernet 0/2", "switchport access vlan 10", "end"});
  At("PC1");
  EXPECT_FALSE(Reaches("ping 192.168.1.1"));
  EXPECT_FALSE(Reaches("ping 192.168.1.2"));
  At("R1");
  EXPECT_FALSE(Reaches("ping 192.168.1.10"));
  EXPECT_TRUE(Reaches("ping 192.168.1.2")) << "R1 and the switch stay in VLAN 1";
}

// A PC whose gateway interface is shut reaches nothing beyond it, and is
// reached from nowhere.
TEST_F(TypedEngineTest, AShutGatewayCutsItsPcOffBothWays) {
  Addresses();
  Rip();
  At("PC1");
  EXPECT_TRUE(Reaches("ping 10.2.2.2"));
  At("R1");
  Lines({"enable", "configure terminal", "interface ethernet 0", "shutdown", "end"});
  At("PC1");
  EXPECT_FALSE(Reaches("ping 10.1.1.1"));
  EXPECT_FALSE(Reaches("ping 10.2.2.2"));
  At("R3");
  EXPECT_FALSE(Reaches("ping 192.168.1.10"));
  EXPECT_TRUE(Reaches("ping 10.1.1.1"));
}

// Traceroute prints the way the echo takes: every link's two ends, the
// far ends beyond the PC's gateway.
TEST_F(TypedEngineTest, TracerouteFollowsTheEcho) {
  Addresses();
  Rip();
  auto echoed = [&](const std::string& line) {
    std::vector<std::string> out;
    std::string text = Answer(line);
    const std::string head = "Sending 5,100-byte ICMP Echos to  ";
    for (auto at = text.find(head); at != std::string::npos; at = text.find(head, at + 1))
      out.push_back(text.substr(at + head.size(), text.find(' ', at + head.size()) - at - head.size()));
    return out;
  };
  At("R1");
  EXPECT_EQ(echoed("traceroute 10.2.2.2"), (std::vector<std::string>{"10.1.1.1", "10.1.1.2", "10.2.2.1", "10.2.2.2"}));
  At("PC1");
  EXPECT_EQ(echoed("traceroute 10.2.2.2"),
            (std::vector<std::string>{"192.168.1.1", "10.1.1.1", "10.1.1.2", "10.2.2.1", "10.2.2.2"}));
}
