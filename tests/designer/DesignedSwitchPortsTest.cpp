// A switch drawn in the designer, exported and opened with Open Exported
// File, takes its ports by the names its drawing gives them, and every port
// line acts on the network there: a 1912's Ethernet0/1 to 0/12 and its
// uplinks FastEthernet0/26 and 0/27, a 2950's FastEthernet0/1 to 0/12. A
// port the switch does not have is refused and nothing is stored for it.
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "DesignFixture.h"
#include "OpenedConsole.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "designer/Catalogue.h"
#include "store/RouterVariables.h"
#include "support/ScratchDir.h"
#include "support/TypedConsole.h"

using namespace designertest;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kFiveOfFive = "Success rate is 100 percent (5/5)";
constexpr const char* kNotFound = "Command Not Found";

class DesignedSwitchPortsTest : public DesignFixture {
 protected:
  const testsupport::ScratchDir dir{"designed-switch-ports"};

  struct Console : OpenedConsole {
    using OpenedConsole::OpenedConsole;
    bool Pings(const std::string& device, const std::string& address) {
      return On(device, {"ping " + address}).find(kFiveOfFive) != std::string::npos;
    }
    // The line of `show ip interface brief` that lists `port` on `device`.
    std::string BriefLine(const std::string& device, const std::string& port) {
      std::istringstream shown(On(device, {"enable", "show ip interface brief", "disable"}));
      for (std::string line; std::getline(shown, line);)
        if (line.starts_with(port + " ")) return line;
      return "(not shown)";
    }
    std::string Variable(const std::string& name, const std::string& device) {
      return store::RouterVariables(*s.db, s.tables).Get(name, device).value_or("(none)");
    }
  };

  // R1's Ethernet0 on the switch's uplink port, PC1 on its second port and
  // PC2 on its third, all in 192.168.1.0/24.
  std::unique_ptr<Console> Drawn(const std::string& model, const std::string& uplink, const std::string& pc1Port,
                                 const std::string& pc2Port) {
    Place("2501", 100, 100);  // R1
    Place(model, 100, 250);   // SW1
    Place("PC", 50, 400);     // PC1
    Place("PC", 250, 400);    // PC2
    Link("Ethernet", 100, 250, uplink, 100, 100, "Ethernet0");
    Link("Ethernet", 50, 400, "Ethernet0", 100, 250, pc1Port);
    Link("Ethernet", 250, 400, "Ethernet0", 100, 250, pc2Port);
    const fs::path file = dir / "net.exp";
    ui.files = {file.string()};
    w->ExportConfig({});
    EXPECT_TRUE(ui.told.empty()) << ui.told.back();
    auto c = std::make_unique<Console>(db);
    configfiles::OpenExportedFile(c->s, file);
    c->On("R1", {"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0",
                 "no shutdown", "end"});
    c->On("PC1", {"ip address 192.168.1.10 255.255.255.0"});
    c->On("PC2", {"ip address 192.168.1.20 255.255.255.0"});
    return c;
  }
  // A new drawing over a fresh database, for the next case of a table.
  void Fresh() {
    w.reset();
    ui = ScriptedUi{};
    db = testsupport::ShippedDb();
    w = std::make_unique<designer::Designer>(db, ui);
  }
  std::unique_ptr<Console> Drawn1912() { return Drawn("1912", "Ethernet0/3", "Ethernet0/2", "FastEthernet0/26"); }
};

TEST_F(DesignedSwitchPortsTest, A1912sPortShutCutsItsLinkAndNoShutdownMendsIt) {
  auto c = Drawn1912();
  ASSERT_TRUE(c->Pings("PC1", "192.168.1.1"));
  c->On("SW1", {"enable", "configure terminal", "interface ethernet 0/3", "shutdown", "end"});
  EXPECT_FALSE(c->Pings("PC1", "192.168.1.1"));
  EXPECT_FALSE(c->Pings("PC2", "192.168.1.1"));
  EXPECT_TRUE(c->Pings("PC1", "192.168.1.20")) << "only the port shut is cut";
  EXPECT_NE(c->BriefLine("SW1", "Ethernet0/3").find("administratively down"), std::string::npos);
  // Abbreviated and joined, as a learner types it elsewhere.
  c->On("SW1", {"enable", "conf t", "int e0/3", "no shut", "end"});
  EXPECT_TRUE(c->Pings("PC1", "192.168.1.1"));
  EXPECT_TRUE(c->Pings("PC2", "192.168.1.1"));
}

TEST_F(DesignedSwitchPortsTest, A1912sPortMovedToAnotherVlanLeavesVlanOne) {
  auto c = Drawn1912();
  ASSERT_TRUE(c->Pings("PC1", "192.168.1.20"));
  const std::string typed = c->On("SW1", {"enable", "configure terminal", "vlan 2", "interface ethernet0/2",
                                          "switchport access vlan 2", "end", "show vlan brief"});
  EXPECT_EQ(typed.find(kNotFound), std::string::npos) << typed;
  EXPECT_FALSE(c->Pings("PC1", "192.168.1.20"));
  EXPECT_FALSE(c->Pings("PC1", "192.168.1.1"));
  EXPECT_TRUE(c->Pings("PC2", "192.168.1.1"));
  std::istringstream shown(typed);
  std::string vlan1, vlan2;
  for (std::string line; std::getline(shown, line);) {
    if (line.starts_with("1    ")) vlan1 = line;
    if (line.starts_with("2    ")) vlan2 = line;
  }
  EXPECT_NE(vlan2.find("et0/2"), std::string::npos) << typed;
  EXPECT_EQ(vlan1.find("et0/2"), std::string::npos) << vlan1;
  EXPECT_NE(vlan1.find("et0/3"), std::string::npos) << vlan1;
  EXPECT_NE(vlan1.find("fa0/26"), std::string::npos) << vlan1;
}

// A port the switch does not have: refused, the console left where it
// was, and nothing written for it, on either model.
TEST_F(DesignedSwitchPortsTest, APortTheSwitchDoesNotHaveIsRefused) {
  struct Case {
    std::string model, line, variable;
  } cases[] = {
      {"1912", "interface fastethernet 0/3", "FastEthernet0/3_shutdown"},
      {"1912", "int fa0/3", "FastEthernet0/3_shutdown"},
      {"1912", "interface ethernet 0/13", "Ethernet0/13_shutdown"},
      {"1912", "interface fastethernet 0/28", "FastEthernet0/28_shutdown"},
      {"2950", "interface fastethernet 0/13", "FastEthernet0/13_shutdown"},
      {"2950", "interface fastethernet 0/26", "FastEthernet0/26_shutdown"},
      {"2950", "interface ethernet 0/3", "Ethernet0/3_shutdown"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.model + ": " + k.line);
    Fresh();
    auto c = k.model == "1912" ? Drawn1912() : Drawn("2950", "FastEthernet0/3", "FastEthernet0/2", "FastEthernet0/1");
    const std::string before = c->Variable(k.variable, "SW1");
    const std::string typed = c->On("SW1", {"enable", "configure terminal", k.line});
    EXPECT_NE(typed.find(kNotFound), std::string::npos) << typed;
    EXPECT_EQ(testsupport::LastPrompt(c->con), "SW1(config)#");
    c->On("SW1", {"shutdown", "switchport access vlan 2", "end"});
    EXPECT_EQ(c->Variable(k.variable, "SW1"), before);
    EXPECT_TRUE(c->Pings("PC1", "192.168.1.1"));
    EXPECT_TRUE(c->Pings("PC2", "192.168.1.1"));
  }
}

// Every port the drawing offers on a 1912 is the console's: entered by its
// name, joined or apart, and shut there, it is the port that goes down.
TEST_F(DesignedSwitchPortsTest, EveryPortTheDrawingOffersOnA1912IsReachable) {
  auto c = Drawn1912();
  std::vector<std::string> ports = designer::SwitchInterfaceNames("1912");
  ports.pop_back();  // Ethernet0, the management interface
  ASSERT_EQ(ports.size(), 14u);
  for (const std::string& port : ports) {
    SCOPED_TRACE(port);
    const auto slash = port.find_first_of("0123456789");
    const std::string apart = port.substr(0, slash) + " " + port.substr(slash);  // "Ethernet 0/3"
    const std::string typed =
        c->On("SW1", {"enable", "configure terminal", "interface " + port, "interface " + apart, "shutdown", "end"});
    EXPECT_EQ(typed.find(kNotFound), std::string::npos) << typed;
    EXPECT_NE(c->BriefLine("SW1", port).find("administratively down"), std::string::npos);
    c->On("SW1", {"enable", "configure terminal", "interface " + port, "no shutdown", "end"});
    EXPECT_EQ(c->BriefLine("SW1", port).find("administratively down"), std::string::npos);
  }
}

// "?" after "interface " offers the port types of the switch's own model.
TEST_F(DesignedSwitchPortsTest, HelpOffersTheSwitchsOwnPortTypes) {
  auto c = Drawn1912();
  std::string help = c->On("SW1", {"enable", "configure terminal", "interface ?", "{CTRL+Z}"});
  EXPECT_NE(help.find("Ethernet "), std::string::npos) << help;
  EXPECT_NE(help.find("FastEthernet "), std::string::npos) << help;
  help = c->On("SW1", {"enable", "configure terminal", "interface fastethernet ?"});
  EXPECT_NE(help.find("0/26 to 0/27"), std::string::npos) << help;
  Fresh();
  c = Drawn("2950", "FastEthernet0/3", "FastEthernet0/2", "FastEthernet0/1");
  help = c->On("SW1", {"enable", "configure terminal", "interface ?"});
  EXPECT_EQ(help.find("\nEthernet "), std::string::npos) << help;
  EXPECT_NE(help.find("FastEthernet "), std::string::npos) << help;
}

// Save Config and Load Config keep what was typed on the 1912's ports, and
// the network goes on acting on it.
TEST_F(DesignedSwitchPortsTest, A1912sPortSettingsActAfterASaveAndALoad) {
  auto c = Drawn1912();
  c->On("SW1", {"enable", "configure terminal", "vlan 2", "interface ethernet 0/3", "shutdown", "exit",
                "interface ethernet 0/2", "switchport access vlan 2", "end"});
  const fs::path saved = dir / "saved.con";
  ASSERT_TRUE(configfiles::SaveConfig(c->s, saved));
  auto loaded = std::make_unique<Console>(db);
  configfiles::LoadConfig(loaded->s, saved);
  EXPECT_FALSE(loaded->Pings("PC2", "192.168.1.1"));
  EXPECT_FALSE(loaded->Pings("PC1", "192.168.1.20"));
  const std::string vlans = loaded->On("SW1", {"enable", "show vlan brief"});
  EXPECT_NE(vlans.find("et0/2"), std::string::npos) << vlans;
  loaded->On("SW1", {"enable", "configure terminal", "interface ethernet 0/3", "no shutdown", "end"});
  EXPECT_TRUE(loaded->Pings("PC2", "192.168.1.1"));
  EXPECT_FALSE(loaded->Pings("PC1", "192.168.1.1"));
}

}  // namespace
