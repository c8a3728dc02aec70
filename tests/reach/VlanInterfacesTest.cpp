// A switch's VLAN interfaces as a learner types them on the default network
// (R1's Ethernet0 on the 2950's FastEthernet0/1, PC1 on FastEthernet0/2):
// the address of "interface vlan N" sits on VLAN N and nowhere else, a port
// takes no address, a port put in a VLAN never made makes it, and the
// switch's shows list what was typed, after a save and a load too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "support/ConsoleOutput.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

const char* const kReached = "Success rate is 100 percent (5/5)";
const char* const kNotFound = "Command Not Found";

class VlanInterfacesTest : public testsupport::ConsoleWithOutput {
 protected:
  // R1 E0 192.168.1.1 and PC1 192.168.1.10 on the switch, both in VLAN 1 as
  // shipped; the switch takes telnets with the vty password "vty".
  void SetUp() override {
    ConsoleWithOutput::SetUp();
    MoveTo("R1");
    Lines({"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0",
           "no shutdown", "end"});
    MoveTo("PC1");
    Lines({"ip address 192.168.1.10 255.255.255.0", "ip default-gateway 192.168.1.1"});
    MoveTo("2950");
    Lines({"enable", "configure terminal", "line vty 0 4", "password vty", "login", "end"});
  }
  // Lines typed in the switch's global configuration.
  void OnSwitch(const std::vector<std::string>& lines) {
    MoveTo("2950");
    Lines({"enable", "configure terminal"});
    for (const auto& line : lines) Type(line);
    Type("end");
  }
  bool Reaches(const std::string& from, const std::string& target) {
    MoveTo(from);
    return Show("ping " + target).find(kReached) != std::string::npos;
  }
  // Every page a switch show prints, typed at the switch's privileged prompt.
  std::string SwitchShow(const std::string& line) {
    MoveTo("2950");
    if (s.pos.Mode == store::ConsoleMode::User) Type("enable");
    return AllPages(line);
  }
  fs::path TempFile(const std::string& name) { return scratch_ / name; }
  const testsupport::ScratchDir scratch_{"kestrine-vlan"};
};

// VLAN 10's interface answers the hosts of VLAN 10 only, whichever way the
// learner types it: the old fault put it on VLAN 1, where R1 reached it and
// PC1 in VLAN 10 did not.
TEST_F(VlanInterfacesTest, TheAddressOfAVlanInterfaceIsOnItsVlanOnly) {
  const std::vector<std::vector<std::string>> ways = {
      {"interface vlan 10", "ip address 192.168.1.3 255.255.255.0", "exit", "vlan 10", "interface FastEthernet 0/2",
       "switchport access vlan 10"},
      {"int vlan10", "ip add 192.168.1.3 255.255.255.0", "int fa 0/2", "sw acc vl 10"},
      {"interface FastEthernet 0/2", "switchport access vlan 10", "interface vlan 10",
       "ip address 192.168.1.3 255.255.255.0"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.front());
    SetUp();
    OnSwitch(way);
    EXPECT_TRUE(Reaches("PC1", "192.168.1.3")) << "PC1 shares VLAN 10 with the interface";
    EXPECT_FALSE(Reaches("R1", "192.168.1.3")) << "R1's port stays in VLAN 1";
    EXPECT_FALSE(Reaches("PC1", "192.168.1.1")) << "the VLANs split the subnet";
    MoveTo("PC1");
    EXPECT_EQ(Show("telnet 192.168.1.3"), "password:");
    Type("vty");
    EXPECT_EQ(s.pos.CurDeviceColumn, "2950");
  }

  // PC1 back in VLAN 1 leaves VLAN 10's interface alone on its VLAN.
  OnSwitch({"interface FastEthernet 0/2", "switchport access vlan 1"});
  EXPECT_FALSE(Reaches("PC1", "192.168.1.3"));
  EXPECT_FALSE(Reaches("R1", "192.168.1.3"));
  // The same address on VLAN 1's interface answers VLAN 1.
  OnSwitch({"interface vlan 10", "no ip address", "interface vlan 1", "ip address 192.168.1.3 255.255.255.0"});
  EXPECT_TRUE(Reaches("R1", "192.168.1.3"));
  EXPECT_TRUE(Reaches("PC1", "192.168.1.3"));
  OnSwitch({"interface FastEthernet 0/2", "switchport access vlan 10"});
  EXPECT_TRUE(Reaches("R1", "192.168.1.3"));
  EXPECT_FALSE(Reaches("PC1", "192.168.1.3"));
  // A VLAN interface shut answers nobody.
  OnSwitch({"interface FastEthernet 0/2", "switchport access vlan 1", "interface vlan 1", "shutdown"});
  EXPECT_FALSE(Reaches("R1", "192.168.1.3"));
  EXPECT_FALSE(Reaches("PC1", "192.168.1.3"));
}

// Two VLAN interfaces of one switch may not share a subnet, and none takes
// an address another device holds.
TEST_F(VlanInterfacesTest, VlanInterfacesOfOneSwitchHoldDistinctSubnets) {
  OnSwitch({"interface vlan 1", "ip address 192.168.1.2 255.255.255.0"});
  MoveTo("2950");
  Lines({"enable", "configure terminal", "interface vlan 10"});
  EXPECT_EQ(Show("ip address 192.168.1.3 255.255.255.0"), "% 192.168.1.0 overlaps with Vlan1");
  EXPECT_EQ(Show("ip address 192.168.1.2 255.255.0.0"), "% 192.168.0.0 overlaps with Vlan1");
  EXPECT_EQ(Show("ip address 192.168.10.2 255.255.255.0"), "");
  EXPECT_EQ(Show("ip address 192.168.10.2 255.255.255.0"), "") << "its own address again";
  Lines({"interface vlan 1"});
  EXPECT_EQ(Show("ip address 192.168.10.2 255.255.255.0"), "% 192.168.10.0 overlaps with Vlan10");
  EXPECT_EQ(Show("ip address 192.168.1.10 255.255.255.0"),
            "This address is already assigned.Please choose another Address")
      << "PC1's";
  Type("end");
  EXPECT_TRUE(Reaches("R1", "192.168.1.2"));
}

// A 2950's port is a layer-2 port: an address line there is one it does
// not know, and nothing of it is kept; VLAN 1's interface takes the same
// line.
TEST_F(VlanInterfacesTest, APortTakesNoAddress) {
  for (const char* line : {"ip address 192.168.1.4 255.255.255.0", "ip add 192.168.1.4 255.255.255.0",
                           "ip address 192.168.1.1 255.255.255.0", "no ip address"}) {
    SCOPED_TRACE(line);
    MoveTo("2950");
    Lines({"enable", "configure terminal", "interface FastEthernet 0/2"});
    EXPECT_EQ(Show(line), kNotFound);
    EXPECT_EQ(store::PromptOf(s.pos.Mode), "(config-if)#");
    Type("end");
  }
  EXPECT_FALSE(Reaches("R1", "192.168.1.4"));
  EXPECT_NE(SwitchShow("show ip interface brief").find("Vlan1                  unassigned      YES unset"),
            std::string::npos);

  OnSwitch({"interface vlan 1", "ip address 192.168.1.4 255.255.255.0"});
  EXPECT_TRUE(Reaches("R1", "192.168.1.4"));
  OnSwitch({"interface FastEthernet 0/1", "no ip address"});
  EXPECT_TRUE(Reaches("R1", "192.168.1.4")) << "a port's no ip address leaves VLAN 1's address";
}

// A port put in a VLAN never made makes it and says so; an existing VLAN,
// and a switch that may not change its VLANs, say nothing.
TEST_F(VlanInterfacesTest, APortPutInAMissingVlanMakesIt) {
  struct Case {
    const char* line;
    const char* answer;
  } cases[] = {
      {"sw acc vl 20", "% Access VLAN does not exist. Creating vlan 20"},
      {"switchport access vlan 20", ""},
      {"switchport access vlan 1", ""},
      {"switchport access vlan 30", ""},  // made with its name before
      {"switchport access vlan 40", ""},  // a VTP client makes none
  };
  MoveTo("2950");
  Lines({"enable", "configure terminal", "vlan 30 name Sales"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    if (std::string(c.line).ends_with("40")) Lines({"vtp client"});
    Lines({"interface FastEthernet 0/2"});
    EXPECT_EQ(Show(c.line), c.answer);
    Type("exit");
  }
  Type("end");
  std::string brief = Joined(SwitchShow("show vlan brief"));
  EXPECT_EQ(brief.find("40 VLAN0040"), std::string::npos) << brief;
  MoveTo("2950");
  Lines(
      {"enable", "configure terminal", "vtp server", "interface FastEthernet 0/2", "switchport access vlan 20", "end"});
  brief = Joined(SwitchShow("show vlan brief"));
  EXPECT_NE(brief.find("|20   VLAN0020                         active    fa0/2|"), std::string::npos) << brief;
  EXPECT_NE(brief.find("|30   Sales                            active|"), std::string::npos) << brief;
  std::string vlans = Joined(SwitchShow("show vlan"));
  EXPECT_NE(vlans.find("|20       VLAN0020"), std::string::npos) << vlans;
  EXPECT_NE(vlans.find("fa0/2"), std::string::npos) << vlans;
  // And the port is in it: PC1 leaves R1's VLAN.
  EXPECT_FALSE(Reaches("PC1", "192.168.1.1"));
}

// What a switch's shows print of its VLAN interfaces, typed, saved with
// write memory, and after the network is saved to a file and loaded back.
TEST_F(VlanInterfacesTest, TheSwitchShowsListEachVlanInterfaceAsTyped) {
  OnSwitch({"interface vlan 1", "ip address 192.168.1.2 255.255.255.0", "interface vlan 10",
            "ip address 192.168.10.2 255.255.255.0", "interface vlan 20", "shutdown", "end", "write memory"});
  struct Check {
    const char* show;
    std::vector<std::string> holds;
  } checks[] = {
      {"show ip interface brief",
       {"Vlan1                  192.168.1.2     YES manual up                    up",
        "Vlan10                 192.168.10.2    YES manual up                    up",
        "Vlan20                 unassigned      YES unset  administratively down down"}},
      {"show interfaces vlan 10",
       {"Vlan10 status: up", "  Internet address: 192.168.10.2", "  Subnet mask: 255.255.255.0"}},
      {"show interfaces vlan 20", {"Vlan20 status: down", "  Line protocol: down", "  Internet address: unassigned"}},
      {"show interfaces vlan 1", {"Vlan1 status: up", "  Internet address: 192.168.1.2"}},
      {"show running-config",
       {"interface VLAN1\r\n ip address\r\n192.168.1.2\r\n255.255.255.0\r\n!",
        "interface VLAN10\r\n ip address\r\n192.168.10.2\r\n255.255.255.0\r\n!",
        "interface VLAN20\r\n no ip address\r\n shutdown\r\n!"}},
      {"show startup-config", {"interface VLAN10\r\n ip address\r\n192.168.10.2\r\n255.255.255.0"}},
  };
  auto expectShows = [&](const char* when) {
    for (const auto& c : checks) {
      std::string out = SwitchShow(c.show);
      for (const auto& line : c.holds)
        EXPECT_NE(out.find(line), std::string::npos) << when << ": " << c.show << "\n" << out;
    }
    EXPECT_NE(SwitchShow("show interfaces vlan 30").find(kNotFound), std::string::npos) << "VLAN 30 has no interface";
    EXPECT_TRUE(Reaches("R1", "192.168.1.2")) << when;
  };
  expectShows("typed");

  const fs::path file = TempFile("vlans.con");
  std::string why;
  ASSERT_TRUE(configfiles::SaveConfig(s, file, &why)) << why;
  configfiles::LoadConfig(s, file);
  Type("");
  expectShows("loaded back");
}

// A file saved before the switch kept other VLANs' interfaces has no
// vlan_interfaces line: its switch address is VLAN 1's, as it was.
TEST_F(VlanInterfacesTest, AnOlderSavedFileKeepsItsSwitchAddressOnVlan1) {
  OnSwitch({"interface vlan 1", "ip address 192.168.1.2 255.255.255.0"});
  const fs::path file = TempFile("older.con");
  ASSERT_TRUE(configfiles::SaveConfig(s, file));
  std::vector<std::string> lines;
  ASSERT_TRUE(common::ReadTextLines(file, lines));
  std::vector<std::string> older;
  for (const auto& line : lines)
    if (!line.starts_with("vlan_interfaces:")) older.push_back(line);
  ASSERT_LT(older.size(), lines.size()) << "the file names the variable";
  ASSERT_TRUE(common::WriteTextLines(file, older));

  configfiles::LoadConfig(s, file);
  Type("");
  EXPECT_TRUE(Reaches("R1", "192.168.1.2"));
  EXPECT_FALSE(Reaches("R1", "192.168.1.3"));
  std::string brief = SwitchShow("show ip interface brief");
  EXPECT_NE(brief.find("Vlan1                  192.168.1.2     YES manual"), std::string::npos) << brief;
  EXPECT_EQ(brief.find("Vlan10"), std::string::npos) << brief;
}

// No show of the switch prints a value the store keeps in place of
// nothing, unconfigured or configured.
TEST_F(VlanInterfacesTest, NoSwitchShowPrintsAStoredMarker) {
  static const std::regex marker(R"(\b(Unassigned|nill|Not Set|UA|NA)\b)");
  const char* const shows[] = {"show running-config",
                               "show interfaces",
                               "show interfaces vlan 1",
                               "show ip interface brief",
                               "show vlan",
                               "show vlan brief",
                               "show vtp status",
                               "show version",
                               "show interfaces trunk",
                               "show mac-address-table",
                               "show port-security",
                               "show startup-config",
                               "show interfaces FastEthernet 0/2",
                               "show interfaces FastEthernet 0/2 switchport",
                               "show cdp neighbors detail",
                               "show cdp entry *",
                               "show terminal",
                               "show users"};
  for (bool configured : {false, true}) {
    if (configured)
      OnSwitch({"interface vlan 10", "interface vlan 20", "ip address 192.168.20.2 255.255.255.0", "exit",
                "interface FastEthernet 0/2", "switchport access vlan 20", "end", "write memory"});
    for (const char* show : shows) {
      std::string out = SwitchShow(show);
      std::smatch m;
      EXPECT_FALSE(std::regex_search(out, m, marker))
          << (configured ? "configured: " : "as shipped: ") << show << " prints " << m.str() << "\n"
          << out;
    }
  }
}

}  // namespace
