// Slips taken back as on a router, typed at the consoles of the default
// network and of the NAT and frame relay labs: a sub-interface or a loopback
// made where none was meant, a static translation typed the wrong way round,
// an OSPF network put in the wrong area, a gateway and a timeout that were
// not wanted, frame relay on a serial line, a duplex, speed or keepalive;
// settings taken back by "no" before the line as the running configuration
// prints it, with its values. Each undo leaves the shows and pings as the
// right configuration alone leaves them, also after a save and load; the
// slip left alone, or an undo that names something else, leaves the fault
// in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "store/RouterVariables.h"
#include "support/ConsoleOutput.h"
#include "support/SaveAndLoad.h"
#include "support/TestDb.h"

namespace {

using Lines_ = std::vector<std::string>;

class TakenBackTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  // The lines typed at `device`; the console is moved there (to its user
  // prompt) only from another device.
  void At(const std::string& device, const Lines_& lines) {
    if (s.pos.CurDeviceColumn != device) MoveTo(device);
    for (const auto& l : lines) Type(l);
  }
  // What the console printed for each line, joined.
  std::string Printed(const Lines_& lines) {
    std::string out;
    for (const auto& l : lines) out += Show(l) + "\n";
    return out;
  }
  bool Pings(const std::string& from, const std::string& address) {
    MoveTo(from);
    Type("enable");
    return Show("ping " + address).find("Success rate is 100 percent (5/5)") != std::string::npos;
  }
  std::string Shown(const std::string& device, const std::string& show) {
    MoveTo(device);
    Type("enable");
    return AllPages(show);
  }
  // Runs of blanks and line breaks as one blank, so a check does not depend
  // on the columns an output aligns.
  static std::string Squeezed(std::string text) {
    for (char& c : text)
      if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return common::CollapseBlanks(text);
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  void LoadLab(const std::string& file) {
    configfiles::LoadLabFile(s, std::filesystem::path(testsupport::DataDir()) / "labs" / file);
    Type("");
  }
  void SaveAndLoadBack() { testsupport::SaveAndLoadBack(s, con); }
  // R1's and R2's Serial0 addressed and up: a link an OSPF process starts on.
  void LinkR1AndR2() {
    At("R2", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
              "end"});
    At("R1", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
              "end"});
  }
  // The frame relay lab's circuit between Branch and Core, as its page asks.
  void FrameRelayLab() {
    LoadLab("frame-relay.exp");
    for (const char* router : {"Branch", "Core"}) {
      const bool branch = std::string(router) == "Branch";
      At(router, {"enable", "configure terminal", "interface serial 0/0", "encapsulation frame-relay", "no shutdown",
                  "interface serial 0/0.100 point-to-point",
                  branch ? "ip address 172.16.1.1 255.255.255.252" : "ip address 172.16.1.2 255.255.255.252",
                  "frame-relay interface-dlci 100", "end"});
    }
  }
};

// Sub-lab 3 asks for Serial0's address; "interface serial 0.1
// point-to-point" typed in its place made a sub-interface, after which
// Serial0 refuses every address. Taken back in any of the forms a learner
// types, from the sub-interface's own mode or from global configuration,
// the sub-interface goes from every show and Serial0 carries the link.
TEST_F(TakenBackTypedTest, ASubInterfaceMadeByMistakeGoesAndItsMainInterfaceTakesTheAddress) {
  struct Case {
    const char* undo;
    bool fromGlobal;  // typed after "exit", else in the sub-interface's mode
  };
  for (const Case& c : {Case{"no interface serial 0.1", false}, Case{"no int s0.1", true},
                        Case{"no interface serial 0.1 point-to-point", true}}) {
    SCOPED_TRACE(c.undo);
    SetUp();
    At("R2", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.252",
              "no shutdown", "end"});
    At("R1", {"enable", "configure terminal", "interface serial 0.1 point-to-point",
              "ip address 10.1.1.1 255.255.255.252", "frame-relay interface-dlci 102"});
    if (c.fromGlobal) Type("exit");
    EXPECT_EQ(Show(c.undo), "");
    EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
    EXPECT_EQ(Printed({"interface serial 0", "ip address 10.1.1.1 255.255.255.252", "no shutdown", "end"}), "\n\n\n\n");
    auto answers = [this] {
      const std::string brief = Shown("R1", "show ip interface brief");
      const std::string serial = Shown("R1", "show interfaces serial 0");
      EXPECT_EQ(brief.find("Serial0.1"), std::string::npos) << brief;
      EXPECT_EQ(serial.find("Serial0.1"), std::string::npos) << serial;
      EXPECT_NE(brief.find("Serial0    10.1.1.1"), std::string::npos) << brief;
      EXPECT_TRUE(Pings("R1", "10.1.1.2"));
    };
    answers();
    SaveAndLoadBack();
    answers();
  }
}

TEST_F(TakenBackTypedTest, ASubInterfaceLeftInPlaceOrAnotherOneNamedKeepsTheMainInterfaceUnaddressed) {
  At("R1", {"enable", "configure terminal", "interface serial 0.1 point-to-point", "exit"});
  EXPECT_EQ(Show("no interface serial 0.2"),
            "% Interface Serial0.2 does not exist on this device; the command was not applied");
  Type("interface serial 0");
  EXPECT_EQ(Show("ip address 10.1.1.1 255.255.255.252"), "Please remove the subinterfaces to assign I.P address");
  EXPECT_NE(Shown("R1", "show interfaces serial 0").find("interface Serial0.1 Point-to-Point"), std::string::npos);
  // Gone once, it is gone: the same line again finds nothing.
  At("R1", {"configure terminal", "no interface serial 0.1"});
  EXPECT_EQ(Show("no interface serial 0.1"),
            "% Interface Serial0.1 does not exist on this device; the command was not applied");
}

// Removing one end of a frame relay circuit leaves nothing to reach across
// it: the far sub-interface stays up, both access lines still on the
// cloud, and its pings fail.
TEST_F(TakenBackTypedTest, TheFarEndOfARemovedSubInterfaceLosesItsCircuit) {
  for (const char* router : {"R1", "R2"}) {
    const bool r1 = std::string(router) == "R1";
    At(router, {"enable", "configure terminal", "interface serial 0", "encapsulation frame-relay", "no shutdown",
                "interface serial 0.1 point-to-point",
                r1 ? "ip address 172.16.1.1 255.255.255.252" : "ip address 172.16.1.2 255.255.255.252",
                r1 ? "frame-relay interface-dlci 102" : "frame-relay interface-dlci 201", "end"});
  }
  EXPECT_TRUE(Pings("R2", "172.16.1.1"));
  At("R1", {"enable", "configure terminal", "no interface serial 0.1", "end"});
  EXPECT_FALSE(Pings("R2", "172.16.1.1"));
  EXPECT_NE(Shown("R2", "show ip interface brief").find("Serial0.1    172.16.1.2      YES  Manual   up   up"),
            std::string::npos);
}

// Sub-lab 11: the static translation typed the wrong way round goes, and
// the right one is then the only entry; the wrong one left in place, or a
// "no" with a typo, leaves both.
TEST_F(TakenBackTypedTest, AWrongStaticTranslationTakenBackLeavesTheRightOneAlone) {
  struct Case {
    const char* name;
    Lines_ undo;
    int entries;  // of 192.168.1.10 in show ip nat translations
    bool pcReaches;
  };
  const Case cases[] = {
      {"taken back", {"no ip nat inside source static 200.1.1.10 192.168.1.10"}, 1, true},
      {"left in place", {}, 2, true},
      {"a typo in the undo", {"no ip nat inside source static 200.1.1.10 192.168.1.11"}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    LoadLab("nat.exp");
    At("ISP", {"enable", "configure terminal", "router rip", "network 200.1.1.0", "network 172.16.1.0", "end"});
    At("R1",
       {"enable", "configure terminal", "router rip", "network 200.1.1.0", "interface ethernet 0", "ip nat inside",
        "interface serial 0", "ip nat outside", "exit", "ip nat inside source static 200.1.1.10 192.168.1.10"});
    EXPECT_FALSE(Pings("PC1", "172.16.1.10"));
    At("R1", {"enable", "configure terminal"});
    for (const auto& line : c.undo) EXPECT_EQ(Show(line), "") << line;
    At("R1", {"ip nat inside source static 192.168.1.10 200.1.1.10", "end"});
    auto answers = [&] {
      const std::string shown = Shown("R1", "show ip nat translations");
      EXPECT_EQ(Count(shown, "192.168.1.10"), c.entries) << shown;
      EXPECT_NE(Squeezed(shown).find("--- 200.1.1.10 192.168.1.10 ---"), std::string::npos) << shown;
      EXPECT_EQ(Pings("PC1", "172.16.1.10"), c.pcReaches);
    };
    answers();
    SaveAndLoadBack();
    answers();
  }
}

// A pool, its list and an interface's side taken back: the translations
// they gave stop, and a router whose inside and outside go translates no more.
TEST_F(TakenBackTypedTest, APoolItsListAndTheInterfaceSidesTakenBackStopTranslating) {
  LoadLab("nat.exp");
  At("ISP", {"enable", "configure terminal", "router rip", "network 200.1.1.0", "network 172.16.1.0", "end"});
  At("R1", {"enable", "configure terminal", "router rip", "network 200.1.1.0", "interface ethernet 0", "ip nat inside",
            "interface serial 0", "ip nat outside", "exit", "access-list 1 permit 192.168.1.0 0.0.0.255",
            "ip nat pool PUBLIC 200.1.1.20 200.1.1.30 netmask 255.255.255.0",
            "ip nat inside source list 1 pool PUBLIC overload", "end"});
  EXPECT_TRUE(Pings("PC2", "172.16.1.10"));
  struct Step {
    Lines_ lines;  // typed in global configuration
    bool pcReaches;
    const char* stats;  // what show ip nat statistics then holds
  };
  const Step steps[] = {
      {{"no ip nat inside source list 1 pool PUBLIC overload"}, false, "access-list not set pool PUBLIC"},
      {{"ip nat inside source list 1 pool PUBLIC overload"}, true, "access-list 1 pool PUBLIC"},
      {{"no ip nat pool PUBLIC"}, false, "start unassigned end unassigned"},
      {{"ip nat pool PUBLIC 200.1.1.20 200.1.1.30 netmask 255.255.255.0"}, true, "start 200.1.1.20 end 200.1.1.30"},
      // Another side named leaves the interface's own side.
      {{"interface ethernet 0", "no ip nat outside"}, true, "Inside interfaces: Ethernet0"},
      {{"interface ethernet 0", "no ip nat inside"}, false, "Inside interfaces: Hits"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.lines.back());
    At("R1", {"enable", "configure terminal"});
    for (const auto& line : step.lines) EXPECT_EQ(Show(line), "") << line;
    Type("end");
    EXPECT_EQ(Pings("PC2", "172.16.1.10"), step.pcReaches);
    const std::string stats = Squeezed(Shown("R1", "show ip nat statistics"));
    EXPECT_NE(stats.find(step.stats), std::string::npos) << stats;
  }
}

// Sub-lab 7's slip: R2's half of the R2-R3 link put in area 1. Its "no"
// form takes the statement back, after which the right line puts the link
// in area 0: the adjacency comes up and R3's LAN is routed. The "no" of a
// statement not kept (the right area named) changes nothing.
TEST_F(TakenBackTypedTest, AnOspfNetworkInTheWrongAreaTakenBackMovesToTheRightOne) {
  struct Case {
    const char* name;
    const char* undo;
    const char* area;  // of R2's Serial1 afterwards
  };
  for (const Case& c : {Case{"taken back", "no network 10.2.2.0 0.0.0.3 area 1", "Area 0"},
                        Case{"another area named", "no network 10.2.2.0 0.0.0.3 area 0", "Area 1"}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    At("R3", {"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.252",
              "no shutdown", "interface ethernet 0", "ip address 172.16.3.1 255.255.255.0", "no shutdown",
              "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0", "network 172.16.3.0 0.0.0.255 area 0", "end"});
    At("R2", {"enable", "configure terminal", "interface serial 1", "ip address 10.2.2.1 255.255.255.252",
              "no shutdown", "router ospf 1", "network 10.2.2.0 0.0.0.3 area 1"});
    EXPECT_EQ(Show(c.undo), "");
    if (std::string(c.area) == "Area 0") Type("network 10.2.2.0 0.0.0.3 area 0");
    Type("end");
    const bool right = std::string(c.area) == "Area 0";
    auto answers = [&] {
      const std::string ospf = Shown("R2", "show ip ospf interface");
      EXPECT_NE(ospf.find("Internet Address 10.2.2.1/30, " + std::string(c.area)), std::string::npos) << ospf;
      EXPECT_EQ(Shown("R2", "show ip ospf neighbor").find("FULL") != std::string::npos, right);
      EXPECT_EQ(Shown("R2", "show ip route").find("O       172.16.3.0 [110/74] via 10.2.2.2") != std::string::npos,
                right);
      EXPECT_EQ(Pings("R2", "172.16.3.1"), right);
    };
    answers();
    SaveAndLoadBack();
    answers();
  }
}

// An interface leaves the area of a statement taken back only when no other
// statement covers it: then the next statement that matches decides.
TEST_F(TakenBackTypedTest, AnInterfaceAnotherStatementCoversStaysInTheProcess) {
  At("R3", {"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.252", "no shutdown",
            "end"});
  At("R2", {"enable", "configure terminal", "interface serial 1", "ip address 10.2.2.1 255.255.255.252", "no shutdown",
            "router ospf 1", "network 10.2.2.0 0.0.0.3 area 1", "network 10.0.0.0 0.255.255.255 area 0", "end"});
  EXPECT_NE(Shown("R2", "show ip ospf interface").find("10.2.2.1/30, Area 1"), std::string::npos);
  At("R2", {"configure terminal", "router ospf 1", "no network 10.2.2.0 0.0.0.3 area 1", "end"});
  EXPECT_NE(Shown("R2", "show ip ospf interface").find("10.2.2.1/30, Area 0"), std::string::npos);
  At("R2", {"configure terminal", "router ospf 1", "no network 10.0.0.0 0.255.255.255 area 0", "end"});
  EXPECT_EQ(Shown("R2", "show ip ospf interface").find("Serial1"), std::string::npos);
}

// RIP and EIGRP: the network taken back, its routes go from the far router;
// RIP and EIGRP hold a network by its class, so any address of it names it.
TEST_F(TakenBackTypedTest, ARipOrEigrpNetworkTakenBackTakesItsRoutesAway) {
  struct Case {
    const char* process;
    const char* undo;
    const char* route;  // R1's route to R2's far link
  };
  for (const Case& c : {Case{"router rip", "no network 10.0.0.0", "R       10.2.2.0"},
                        Case{"router rip", "no network 10.2.2.0", "R       10.2.2.0"},
                        Case{"router eigrp 1", "no network 10.0.0.0", "D       10.2.2.0"}}) {
    SCOPED_TRACE(c.undo);
    SetUp();
    At("R1", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
              c.process, "network 10.0.0.0", "end"});
    At("R3", {"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown",
              "end"});
    At("R2", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
              "interface serial 1", "ip address 10.2.2.1 255.255.255.0", "no shutdown", c.process, "network 10.0.0.0",
              "end"});
    EXPECT_NE(Shown("R1", "show ip route").find(c.route), std::string::npos);
    At("R2", {"enable", "configure terminal", c.process});
    EXPECT_EQ(Show(c.undo), "");
    Type("end");
    EXPECT_EQ(Shown("R1", "show ip route").find(c.route), std::string::npos);
    SaveAndLoadBack();
    EXPECT_EQ(Shown("R1", "show ip route").find(c.route), std::string::npos);
  }
}

// "no ip default-gateway" on a PC and on a switch: the PC reaches no other
// subnet, the switch's running configuration holds no gateway.
TEST_F(TakenBackTypedTest, ADefaultGatewayTakenBackIsGone) {
  At("R2",
     {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown", "end"});
  At("R1", {"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0",
            "no shutdown", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "end"});
  At("PC1", {"ip address 192.168.1.10 255.255.255.0", "ip default-gateway 192.168.1.1"});
  EXPECT_TRUE(Pings("PC1", "10.1.1.1"));
  At("PC1", {"no ip default-gateway"});
  EXPECT_FALSE(Pings("PC1", "10.1.1.1"));
  At("PC1", {"ip default-gateway 192.168.1.1"});
  EXPECT_TRUE(Pings("PC1", "10.1.1.1"));

  At("2950", {"enable", "configure terminal", "ip default-gateway 192.168.1.1", "end"});
  EXPECT_NE(Squeezed(Shown("2950", "show running-config")).find("ip default-gateway 192.168.1.1"), std::string::npos);
  At("2950", {"enable", "configure terminal", "no ip default-gateway", "end"});
  EXPECT_EQ(Shown("2950", "show running-config").find("192.168.1.1"), std::string::npos);
}

// The line settings of sub-labs 1, 2 and 17 taken back: the console times
// out after 10 minutes and asks for no password again; the enable secret
// and the host name go as well.
TEST_F(TakenBackTypedTest, LineAndDeviceSettingsTakenBackAreAsTheDeviceStarted) {
  At("R2", {"enable", "configure terminal", "hostname Core", "enable secret vantry", "line console 0",
            "exec-timeout 5 0", "password console", "login", "end"});
  EXPECT_NE(Squeezed(Show("show terminal")).find("Idle timeout in minutes: 5"), std::string::npos);
  // Left in place, the password is asked for when the console starts again.
  At("R2", {"disable", "exit", ""});
  EXPECT_EQ(testsupport::LastPrompt(con), "password:");
  At("R2", {"console", "enable", "vantry", "configure terminal", "line console 0"});
  for (const char* undo : {"no exec-timeout", "no password", "no login", "exit", "no enable secret", "no hostname"})
    EXPECT_EQ(Show(undo), "") << undo;
  EXPECT_EQ(s.pos.CurHostName, "R2");
  Type("end");
  EXPECT_NE(Squeezed(Show("show terminal")).find("Idle timeout in minutes: 10"), std::string::npos);
  At("R2", {"disable", "exit", ""});
  EXPECT_EQ(testsupport::LastPrompt(con), "R2>");
  EXPECT_EQ(Show("enable"), "");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "#");
}

// A switch port's settings of sub-labs 14 and 18 and of the switch lab,
// each taken back by its "no" form: the port's shows read as before them.
// The VLAN the access line made stays, as on a switch, until its own "no".
TEST_F(TakenBackTypedTest, SwitchPortSettingsTakenBackReadAsThePortStarted) {
  const Lines_ shows = {"show interfaces fastethernet 0/2", "show interfaces fastethernet 0/2 switchport",
                        "show port-security", "show running-config", "show vlan brief"};
  auto shown = [&] {
    std::string out;
    for (const auto& show : shows) out += Shown("2950", show);
    return out;
  };
  const std::string before = shown();
  At("2950", {"configure terminal", "vtp password secret", "interface fastethernet 0/2", "switchport access vlan 10",
              "switchport mode trunk", "switchport port-security", "switchport port-security maximum 3",
              "switchport port-security violation restrict",
              "switchport port-security mac-address sticky 0010.7b00.0001", "description Uplink", "end"});
  const std::string set = shown();
  for (const char* part : {"Access Mode VLAN: 10", "Restrict", "0010.7b00.0001"})
    EXPECT_NE(set.find(part), std::string::npos) << part;
  At("2950", {"configure terminal", "interface fastethernet 0/2"});
  for (const char* undo :
       {"no switchport port-security mac-address sticky 0010.7b00.0001", "no switchport port-security violation",
        "no switchport port-security maximum", "no switchport port-security", "no switchport mode trunk",
        "no switchport access vlan", "no description", "exit", "no vtp password", "no vlan 10", "end"})
    EXPECT_EQ(Show(undo), "") << undo;
  EXPECT_EQ(shown(), before);
}

// A serial interface's and a sub-interface's settings of sub-labs 3 and 13,
// each taken back by its "no" form (the encapsulation by the one a serial
// interface starts with): the interface shows as before them.
TEST_F(TakenBackTypedTest, InterfaceSettingsTakenBackShowAsBefore) {
  const Lines_ shows = {"show interfaces serial 0", "show interfaces serial 1", "show frame-relay map"};
  auto shown = [&] {
    std::string out;
    for (const auto& show : shows) out += Shown("R1", show);
    return out;
  };
  At("R1", {"enable", "configure terminal", "interface serial 1.5 point-to-point", "end"});
  const std::string before = shown();
  At("R1", {"configure terminal", "interface serial 0", "description Uplink", "clock rate 64000",
            "encapsulation frame-relay", "frame-relay lmi-type ansi", "interface serial 1.5 point-to-point",
            "description Branch", "frame-relay interface-dlci 105", "end"});
  const std::string set = shown();
  for (const char* part : {"Uplink", "64000", "Branch", "105"}) EXPECT_NE(set.find(part), std::string::npos) << part;
  At("R1", {"configure terminal", "interface serial 0"});
  for (const char* undo : {"no description", "no clock rate", "no frame-relay lmi-type", "encapsulation hdlc",
                           "interface serial 1.5", "no description", "no frame-relay interface-dlci 105", "end"})
    EXPECT_EQ(Show(undo), "") << undo;
  EXPECT_EQ(shown(), before);
}

// A loopback made by mistake ("interface loopback 5" where none was meant)
// is taken back from global configuration or from its own mode: it goes
// from every show, also after a save and load, and the router may make its
// one loopback again. Another number names none, and it stays.
TEST_F(TakenBackTypedTest, ALoopbackTakenBackGoesFromEveryShowAndMayBeMadeAgain) {
  struct Case {
    const char* undo;
    bool fromGlobal;  // typed after "exit", else in the loopback's mode
  };
  for (const Case& c : {Case{"no interface loopback 5", true}, Case{"no int lo5", false}}) {
    SCOPED_TRACE(c.undo);
    SetUp();
    At("R1", {"enable", "configure terminal", "interface loopback 5", "ip address 192.168.55.1 255.255.255.0"});
    if (c.fromGlobal) Type("exit");
    EXPECT_EQ(Show(c.undo), "");
    EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config)#");
    auto gone = [this] {
      for (const char* show : {"show ip interface brief", "show ip interface", "show interfaces", "show protocols"}) {
        const std::string shown = Shown("R1", show);
        EXPECT_EQ(shown.find("Loopback5"), std::string::npos) << show << shown;
        EXPECT_EQ(shown.find("192.168.55.1"), std::string::npos) << show << shown;
      }
    };
    gone();
    SaveAndLoadBack();
    gone();
    At("R1", {"enable", "configure terminal"});
    EXPECT_EQ(Show("interface loopback 0"), "");
    EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config-if)#");
  }
}

TEST_F(TakenBackTypedTest, AnotherLoopbackNumberTakenBackLeavesTheLoopback) {
  At("R1", {"enable", "configure terminal", "interface loopback 5", "ip address 192.168.55.1 255.255.255.0", "exit"});
  EXPECT_EQ(Show("no interface loopback 6"),
            "% Interface Loopback6 does not exist on this device; the command was not applied");
  EXPECT_NE(Shown("R1", "show ip interface brief").find("Loopback5    192.168.55.1"), std::string::npos);
  At("R1", {"configure terminal"});
  EXPECT_EQ(Show("interface loopback 0"), "Only one Loopback Interface is supported");
}

// The router id rule sees the loopback gone: a process started after it went
// takes the link's address; one started while it stood keeps the id it took
// from it, as routers keep theirs.
TEST_F(TakenBackTypedTest, ALoopbackTakenBackIsNoRouterIdForAProcessStartedAfter) {
  struct Case {
    const char* name;
    bool startedBefore;
    const char* id;
  };
  for (const Case& c : {Case{"started after", false, "10.1.1.1"}, Case{"started before", true, "192.168.55.1"}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    LinkR1AndR2();
    At("R1", {"enable", "configure terminal", "interface loopback 5", "ip address 192.168.55.1 255.255.255.0", "exit"});
    const Lines_ process = {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"};
    if (c.startedBefore) At("R1", process);
    EXPECT_EQ(Show("no interface loopback 5"), "");
    if (!c.startedBefore) At("R1", process);
    Type("end");
    const std::string ospf = Shown("R1", "show ip ospf");
    EXPECT_NE(ospf.find("with ID " + std::string(c.id)), std::string::npos) << ospf;
  }
}

// The frame relay lab's Branch: "no encapsulation frame-relay" on Serial0/0
// (or the HDLC it goes back to, typed) is HDLC again, and the frame relay
// the interface carried goes: the sub-interface keeps its address but not
// its DLCI, and Core no longer reaches it. Left in place, the circuit stands.
TEST_F(TakenBackTypedTest, FrameRelayTakenBackOffTheBranchSerialIsHdlcAgain) {
  struct Case {
    const char* undo;  // typed on Branch's Serial0/0; "" for none
    bool frameRelay;
  };
  for (const Case& c : {Case{"no encapsulation frame-relay", false}, Case{"no encap", false},
                        Case{"encapsulation hdlc", false}, Case{"", true}}) {
    SCOPED_TRACE(c.undo);
    SetUp();
    FrameRelayLab();
    EXPECT_TRUE(Pings("Core", "172.16.1.1"));
    At("Branch", {"enable", "configure terminal", "interface serial 0/0"});
    if (*c.undo) {
      EXPECT_EQ(Show(c.undo), "");
    }
    Type("end");
    auto answers = [&] {
      const std::string serial = Squeezed(Shown("Branch", "show interfaces serial 0/0"));
      EXPECT_EQ(serial.find("Encapsulation FRAME-RELAY") != std::string::npos, c.frameRelay) << serial;
      EXPECT_EQ(serial.find("Encapsulation: hdlc") != std::string::npos, !c.frameRelay) << serial;
      EXPECT_EQ(serial.find("frame-relay interface-dlci 100") != std::string::npos, c.frameRelay) << serial;
      EXPECT_NE(serial.find("interface Serial0/0.100 Point-to-Point ip address 172.16.1.1"), std::string::npos)
          << serial;
      EXPECT_EQ(Shown("Branch", "show frame-relay pvc").find("DLCI = 100") != std::string::npos, c.frameRelay);
      EXPECT_EQ(Pings("Core", "172.16.1.1"), c.frameRelay);
    };
    answers();
    SaveAndLoadBack();
    answers();
  }
  // Typed again with its DLCI, the circuit is back.
  At("Branch", {"enable", "configure terminal", "interface serial 0/0", "no encapsulation frame-relay",
                "encapsulation frame-relay", "interface serial 0/0.100", "frame-relay interface-dlci 100", "end"});
  EXPECT_TRUE(Pings("Core", "172.16.1.1"));
}

// Settings that had no way back, each taken back by its "no" form, with or
// without the value it was given: the interface's and the router's shows
// read as before them. Only what was set is taken: the other interface keeps
// its own.
TEST_F(TakenBackTypedTest, SettingsThatHadNoWayBackShowAsBeforeThem) {
  FrameRelayLab();
  const Lines_ shows = {"show interfaces fastethernet 0/0", "show interfaces serial 0/0", "show cdp interface"};
  auto shown = [&](const char* device) {
    std::string out;
    for (const auto& show : shows) out += Shown(device, show);
    return out;
  };
  for (const char* router : {"Branch", "Core"})
    At(router,
       {"enable", "configure terminal", "cdp timer 30", "cdp holdtime 120", "ip domain-name lab.example",
        "interface fastethernet 0/0", "duplex full", "speed 100", "interface serial 0/0", "keepalive 30", "end"});
  const std::string set = shown("Branch"), setOnCore = shown("Core");
  for (const char* part : {"Duplex: full", "Speed: 100", "Keepalive: 30", "every (seconds): 30", "seconds: 120"})
    EXPECT_NE(set.find(part), std::string::npos) << part;
  At("Branch", {"enable", "configure terminal"});
  for (const char* undo : {"no cdp timer", "no cdp holdtime 120", "no ip domain-name", "interface fastethernet 0/0",
                           "no duplex", "no speed 100", "interface serial 0/0", "no keepalive 30", "end"})
    EXPECT_EQ(Show(undo), "") << undo;
  const std::string after = shown("Branch");
  for (const char* part :
       {"Duplex: Not Set", "Speed: Not Set", "Keepalive: Not Set", "every (seconds): 60", "seconds: 180"})
    EXPECT_NE(after.find(part), std::string::npos) << part;
  EXPECT_EQ(shown("Core"), setOnCore) << "Core's settings were never taken back";
}

// A "no" form that names what it takes back takes only that: another list
// or name server named leaves the router's own.
TEST_F(TakenBackTypedTest, ANamedUndoTakesBackOnlyWhatItNames) {
  At("R1", {"enable", "configure terminal", "dialer-list 1 protocol ip permit", "ip name-server 10.1.1.9", "end"});
  struct Step {
    const char* undo;
    const char* list;    // "show dialer" afterwards
    const char* server;  // the router's name server afterwards
  };
  const Step steps[] = {
      {"no dialer-list 2", "Dialer list number: 1", "10.1.1.9"},
      {"no ip name-server 10.1.1.8", "Dialer list number: 1", "10.1.1.9"},
      {"no dialer-list 1", "Dialer list number: Not Set", "10.1.1.9"},
      {"no ip name-server 10.1.1.9", "Dialer list number: Not Set", "nill"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.undo);
    At("R1", {"configure terminal"});
    EXPECT_EQ(Show(step.undo), "");
    Type("end");
    EXPECT_NE(Squeezed(Shown("R1", "show dialer")).find(step.list), std::string::npos);
    EXPECT_EQ(store::RouterVariables(*s.db, s.tables).Get("ip_name_server", "R1"), step.server);
  }
}

// A setting taken back by "no" before the line as show running-config
// prints it, with its values (shortened as a learner shortens words, or
// another text where the setting is one of its kind alone): the device
// shows and holds what the bare "no" form leaves, on a router and a 2950,
// and a save and load brings none of it back.
TEST_F(TakenBackTypedTest, ANoLineWithTheValuesShownTakesBackAsTheBareNoForm) {
  struct Case {
    const char* device;
    Lines_ set;  // typed in global configuration; the "no" lines follow where they leave the console
    const char* withValues;
    const char* bare;
    const char* show;  // a show that prints the setting
    const char* gone;  // what the show or the device's variables held of it
  };
  const char* const r2Serial = "interface serial 1";
  const Case cases[] = {
      {"R2",
       {r2Serial, "ip address 10.2.2.1 255.255.255.0"},
       "no ip address 10.2.2.1 255.255.255.0",
       "no ip address",
       "show ip interface brief",
       "10.2.2.1"},
      {"R2",
       {r2Serial, "ip address 10.2.2.1 255.255.255.0"},
       "no ip add 10.2.2.1 255.255.255.0",
       "no ip address",
       "show running-config",
       "10.2.2.1"},
      {"R1",
       {"interface serial 0.1 point-to-point", "ip address 172.16.1.1 255.255.255.252"},
       "no ip address 172.16.1.1 255.255.255.252",
       "no ip address",
       "show ip interface brief",
       "172.16.1.1"},
      {"R2",
       {r2Serial, "description uplink"},
       "no description uplink",
       "no description",
       "show interfaces serial 1",
       "uplink"},
      {"R2",
       {r2Serial, "description uplink"},
       "no descr other",
       "no description",
       "show interfaces serial 1",
       "uplink"},
      {"R2", {"enable password abc"}, "no enable password abc", "no enable password", "show running-config", "abc"},
      {"R2", {"enable password abc"}, "no ena pass xyz", "no enable password", "show running-config", "abc"},
      {"R2", {"line vty 0 4", "password abc"}, "no password abc", "no password", "show running-config", "abc"},
      {"R2", {"hostname Core"}, "no hostname Core", "no hostname", "show running-config", "Core"},
      {"R2", {"hostname Core"}, "no hostname Edge", "no hostname", "show running-config", "Core"},
      {"2950",
       {"interface vlan 1", "ip address 192.168.1.2 255.255.255.0"},
       "no ip address 192.168.1.2 255.255.255.0",
       "no ip address",
       "show ip interface brief",
       "192.168.1.2"},
      {"2950",
       {"interface vlan 1", "ip address 192.168.1.2 255.255.255.0"},
       "no ip add 192.168.1.2 255.255.255.0",
       "no ip address",
       "show running-config",
       "192.168.1.2"},
      {"2950",
       {"interface fastethernet 0/2", "switchport access vlan 20"},
       "no switchport access vlan 20",
       "no switchport access vlan",
       "show interfaces fastethernet 0/2 switchport",
       "Access Mode VLAN: 20"},
      {"2950",
       {"interface fastethernet 0/2", "switchport access vlan 20"},
       "no sw acc vl 30",
       "no switchport access vlan",
       "show interfaces fastethernet 0/2 switchport",
       "Access Mode VLAN: 20"},
      {"2950",
       {"ip default-gateway 192.168.1.1"},
       "no ip default-gateway 192.168.1.1",
       "no ip default-gateway",
       "show running-config",
       "192.168.1.1"},
      {"2950",
       {"interface fastethernet 0/2", "description uplink"},
       "no desc uplink",
       "no description",
       "show running-config",
       "uplink"},
  };
  // The console at the device's "#" prompt: the show, and each variable the
  // device holds.
  auto held = [&](const Case& c) {
    std::string out = AllPages(c.show) + "\n";
    for (const auto& [name, value] : store::RouterVariables(*s.db, s.tables).DeviceValues(c.device))
      out += name + " " + value + "\n";
    return out;
  };
  auto takenBackBy = [&](const Case& c, const char* undo) {
    SetUp();
    MoveTo(c.device);
    Lines_ typed = {"enable", "configure terminal"};
    typed.insert(typed.end(), c.set.begin(), c.set.end());
    At(c.device, typed);
    EXPECT_EQ(Show(undo), "") << undo;
    Type("end");
    return held(c);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + ": " + c.withValues);
    SetUp();
    MoveTo(c.device);
    Lines_ typed = {"enable", "configure terminal"};
    typed.insert(typed.end(), c.set.begin(), c.set.end());
    typed.push_back("end");
    At(c.device, typed);
    EXPECT_NE(held(c).find(c.gone), std::string::npos) << "the setting is held before it is taken back";
    const std::string byValues = takenBackBy(c, c.withValues), byBare = takenBackBy(c, c.bare);
    EXPECT_EQ(byValues.find(c.gone), std::string::npos) << byValues;
    const auto valuesLines = common::Split(byValues, '\n'), bareLines = common::Split(byBare, '\n');
    for (std::size_t i = 0; i < std::max(valuesLines.size(), bareLines.size()); ++i) {
      const std::string v = i < valuesLines.size() ? valuesLines[i] : "", b = i < bareLines.size() ? bareLines[i] : "";
      EXPECT_EQ(v, b) << "line " << i << " after \"" << c.withValues << "\", where \"" << c.bare << "\" leaves it";
    }
    // Saved and loaded back, the setting stays gone.
    takenBackBy(c, c.withValues);
    SaveAndLoadBack();
    MoveTo(c.device);
    Type("enable");
    const std::string loaded = held(c);
    EXPECT_EQ(loaded.find(c.gone), std::string::npos) << loaded;
  }
}

// An address is taken back only by its own address and mask: "no ip
// address" naming another, or its address with another mask, answers
// "% Invalid address" and the interface keeps its address and still
// reaches its link, on a router, a sub-interface, a 2950's VLAN interface
// and a PC.
TEST_F(TakenBackTypedTest, ANoIpAddressNamingAnotherAddressLeavesTheAddress) {
  struct Case {
    const char* device;
    Lines_ set;
    const char* slip;
    const char* kept;  // in show ip interface brief
  };
  const Case cases[] = {
      {"R1",
       {"interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown"},
       "no ip address 10.1.1.9 255.255.255.0",
       "10.1.1.1"},
      {"R1",
       {"interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown"},
       "no ip add 10.1.1.1 255.255.0.0",
       "10.1.1.1"},
      {"R1",
       {"interface serial 0.1 point-to-point", "ip address 172.16.1.1 255.255.255.252"},
       "no ip address 172.16.1.2 255.255.255.252",
       "172.16.1.1"},
      {"2950",
       {"interface vlan 1", "ip address 192.168.1.2 255.255.255.0"},
       "no ip address 192.168.1.3 255.255.255.0",
       "192.168.1.2"},
      {"PC1", {"ip address 192.168.1.10 255.255.255.0"}, "no ip address 192.168.1.11 255.255.255.0", "192.168.1.10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + ": " + c.slip);
    SetUp();
    const bool pc = std::string(c.device) == "PC1";
    Lines_ typed;
    if (!pc) typed = {"enable", "configure terminal"};
    typed.insert(typed.end(), c.set.begin(), c.set.end());
    At(c.device, typed);
    EXPECT_EQ(Show(c.slip), "% Invalid address");
    const std::string brief = pc ? Show("show ip interface brief") : Shown(c.device, "show ip interface brief");
    EXPECT_NE(brief.find(c.kept), std::string::npos) << brief;
  }
  // R1's Serial0 still carries its link to R2.
  SetUp();
  LinkR1AndR2();
  At("R1", {"enable", "configure terminal", "interface serial 0"});
  EXPECT_EQ(Show("no ip address 10.1.1.2 255.255.255.0"), "% Invalid address");
  EXPECT_TRUE(Pings("R2", "10.1.1.1"));
  At("R1", {"enable", "configure terminal", "interface serial 0"});
  EXPECT_EQ(Show("no ip address 10.1.1.1 255.255.255.0"), "");
  EXPECT_FALSE(Pings("R2", "10.1.1.1"));
}

}  // namespace
