// Every connector of the palette, drawn between two devices, exported,
// opened with Open Exported File and brought up with the lines a learner
// types for it, carries a ping; so does a frame relay export an earlier
// build wrote.
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "DesignFixture.h"
#include "OpenedConsole.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"
#include "support/TypedConsole.h"

using namespace designertest;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kFiveOfFive = "Success rate is 100 percent (5/5)";

// A frame relay main interface as the shipped frame relay lab teaches it,
// then each of its point-to-point sub-interfaces: number, address, DLCI.
struct SubInterface {
  std::string number, address, dlci;
};
Lines FrameRelayLines(const std::string& main, const std::vector<SubInterface>& subs) {
  Lines lines = {"enable", "configure terminal", "interface " + main, "encapsulation frame-relay", "no shutdown",
                 "exit"};
  for (const auto& sub : subs)
    lines.insert(lines.end(),
                 {"interface " + main + "." + sub.number + " point-to-point",
                  "ip address " + sub.address + " 255.255.255.252", "frame-relay interface-dlci " + sub.dlci, "exit"});
  lines.push_back("end");
  return lines;
}

class DesignedLinksTest : public DesignFixture {
 protected:
  const testsupport::ScratchDir dir{"designed-links"};

  struct Console : OpenedConsole {
    using OpenedConsole::OpenedConsole;
    // `show ip interface brief`'s line and protocol of `iface` on `device`,
    // as "up down".
    std::string State(const std::string& device, const std::string& iface) {
      std::istringstream shown(On(device, {"show ip interface brief"}));
      // The name may hold a blank ("WAN 1/Serial0"): the words after it are
      // the address, "YES", "Manual", then the line and the protocol.
      for (std::string line; std::getline(shown, line);) {
        if (!line.starts_with(iface + " ")) continue;
        std::istringstream words(line.substr(iface.size()));
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.size() < 5) continue;
        std::string state = w[3];
        for (std::size_t k = 4; k < w.size(); ++k) state += " " + w[k];
        return state;
      }
      return "(not shown)";
    }
  };

  std::unique_ptr<Console> Opened(const fs::path& file) {
    auto opened = std::make_unique<Console>(db);
    configfiles::OpenExportedFile(opened->s, file);
    return opened;
  }
  std::unique_ptr<Console> ExportedAndOpened() {
    const fs::path file = dir / "net.exp";
    ui.told.clear();
    ui.files = {file.string()};
    w->ExportConfig({});
    EXPECT_TRUE(ui.told.empty()) << ui.told.back();
    return Opened(file);
  }

  // R1, R2 and R3, 2501s; R1's Serial0 joined by the Frame Relay connector
  // to R2's Serial0 and, for a hub, to R3's Serial0 as well.
  void DrawFrameRelay(bool hub) {
    Place("2501", 100, 100);
    Place("2501", 300, 100);
    Link("Frame Relay", 100, 100, "Serial0", 300, 100, "Serial0");
    if (!hub) return;
    Place("2501", 100, 300);
    Link("Frame Relay", 100, 100, "Serial0", 100, 300, "Serial0");
  }
  // A new drawing over a fresh database, for the next case of a table.
  void Fresh() {
    w.reset();
    ui = ScriptedUi{};
    db = testsupport::ShippedDb();
    w = std::make_unique<designer::Designer>(db, ui);
  }
  // The frame relay drawing exported now, or as the build before frame
  // relay links came up exported it.
  enum class Source { Drawn, EarlierExport };
  std::unique_ptr<Console> FrameRelayNetwork(bool hub, Source source) {
    Fresh();
    if (source == Source::EarlierExport)
      return Opened(fs::path(DESIGNER_EXPORTS_DIR) / (hub ? "frame-relay-hub.exp" : "frame-relay-pair.exp"));
    DrawFrameRelay(hub);
    return ExportedAndOpened();
  }
  static Lines Pair(const std::string& address) { return FrameRelayLines("serial 0", {{"1", address, "100"}}); }
};

TEST_F(DesignedLinksTest, TwoRoutersOnAFrameRelayLinkComeUpWithTheLabsLines) {
  for (Source source : {Source::Drawn, Source::EarlierExport}) {
    SCOPED_TRACE(source == Source::Drawn ? "drawn and exported" : "exported by an earlier build");
    auto c = FrameRelayNetwork(false, source);
    // Joined to the cloud, with no encapsulation to speak to it yet.
    EXPECT_EQ(c->State("R1", "Serial0"), "up down");
    EXPECT_EQ(c->State("R1", "Serial0.1"), "up down");
    c->On("R1", Pair("172.16.1.1"));
    c->On("R2", Pair("172.16.1.2"));
    for (const char* router : {"R1", "R2"})
      for (const char* iface : {"Serial0", "Serial0.1"})
        EXPECT_EQ(c->State(router, iface), "up up") << router << " " << iface;
    EXPECT_NE(c->On("R1", {"ping 172.16.1.2"}).find(kFiveOfFive), std::string::npos);
    EXPECT_NE(c->On("R2", {"ping 172.16.1.1"}).find(kFiveOfFive), std::string::npos);
    // Saved and loaded back, the link is the same.
    const fs::path saved = dir / "saved.con";
    ASSERT_TRUE(configfiles::SaveConfig(c->s, saved));
    configfiles::LoadConfig(c->s, saved);
    EXPECT_EQ(c->State("R2", "Serial0.1"), "up up");
    EXPECT_NE(c->On("R1", {"ping 172.16.1.2"}).find(kFiveOfFive), std::string::npos);
  }
}

// One circuit end of a network and the far end of its circuit: the near
// router's sub-interface, the far router's lines as typed to bring the
// circuit up, and the interfaces a fault is typed on.
struct CircuitEnds {
  std::string what;
  std::string near, nearMain, nearSub, nearSubnet;
  std::string far, farMain, farSub, farAddress, farDlci;
  Lines farLines;
  std::string farLan;     // a LAN the far router offers by RIP; empty: no routing
  std::string untouched;  // an address the near router still reaches across another circuit
};

// What the near end of a circuit shows after a fault at the far end: the
// cloud reports the circuit active while the far router's access line is up
// with its encapsulation, whatever its sub-interface does.
TEST_F(DesignedLinksTest, AFrameRelayCircuitEndFollowsWhatTheCloudReports) {
  const Lines hubR1 = FrameRelayLines("serial 0", {{"1", "172.16.1.1", "100"}, {"2", "172.16.1.5", "200"}});
  const Lines hubR3 = FrameRelayLines("serial 0", {{"1", "172.16.1.6", "300"}});
  // The shipped lab's routers, as its instructions have them typed.
  auto labLines = [](const std::string& address, const std::string& lan) {
    Lines l = FrameRelayLines("serial 0/0", {{"100", address, "100"}});
    l.insert(l.end() - 1, {"router rip", "network 172.16.0.0", "network " + lan});
    return l;
  };
  const CircuitEnds networks[] = {
      {"drawn hub, the hub's end of a spoke's circuit", "R1", "Serial0", "Serial0.1", "172.16.1.0", "R2", "serial 0",
       "serial 0.1", "172.16.1.2", "100", Pair("172.16.1.2"), "", "172.16.1.6"},
      {"hub an earlier build exported, a spoke's end", "R3", "Serial0", "Serial0.1", "172.16.1.4", "R1", "serial 0",
       "serial 0.2", "172.16.1.5", "200", hubR1, "", ""},
      {"the frame relay lab's cabled pair", "Branch", "Serial0/0", "Serial0/0.100", "172.16.1.0", "Core", "serial 0/0",
       "serial 0/0.100", "172.16.1.2", "100", labLines("172.16.1.2", "192.168.20.0"), "192.168.20.0", ""},
  };
  struct Fault {
    std::string what;
    std::string notTyped;  // a line of the far router's left out
    Lines typedAfter;      // at the far router's global configuration
    bool farAccessUp;
  };
  auto faults = [](const CircuitEnds& k) -> std::vector<Fault> {
    return {
        {"far sub-interface shut", "", {"interface " + k.farSub, "shutdown"}, true},
        {"far DLCI removed", "", {"interface " + k.farSub, "no frame-relay interface-dlci " + k.farDlci}, true},
        {"far DLCI never typed", "frame-relay interface-dlci " + k.farDlci, {}, true},
        {"far sub-interface removed", "", {"no interface " + k.farSub}, true},
        {"far main interface shut", "", {"interface " + k.farMain, "shutdown"}, false},
        {"far encapsulation never typed", "encapsulation frame-relay", {}, false},
        {"far encapsulation taken back to HDLC", "", {"interface " + k.farMain, "encapsulation hdlc"}, false},
    };
  };
  for (const CircuitEnds& k : networks)
    for (const Fault& fault : faults(k)) {
      SCOPED_TRACE(k.what + ": " + fault.what);
      std::unique_ptr<Console> c;
      if (k.near == "Branch") {
        Fresh();
        c = std::make_unique<Console>(db);
        configfiles::LoadLabFile(c->s, fs::path(testsupport::DataDir()) / "labs" / "frame-relay.exp");
        c->On("Branch", labLines("172.16.1.1", "192.168.10.0"));
      } else {
        const bool earlier = k.near == "R3";
        c = FrameRelayNetwork(true, earlier ? Source::EarlierExport : Source::Drawn);
        if (k.far != "R1") c->On("R1", hubR1);
        if (k.far != "R2") c->On("R2", Pair("172.16.1.2"));
        c->On("R3", hubR3);
      }
      Lines far = k.farLines;
      std::erase(far, fault.notTyped);
      c->On(k.far, far);
      if (fault.notTyped.empty()) {  // the circuit carried a ping, and RIP, before the fault
        ASSERT_NE(c->On(k.near, {"ping " + k.farAddress}).find(kFiveOfFive), std::string::npos);
        if (!k.farLan.empty()) {
          ASSERT_NE(c->On(k.near, {"show ip route"}).find(k.farLan), std::string::npos);
        }
      }
      Lines typed = {"enable", "configure terminal"};
      typed.insert(typed.end(), fault.typedAfter.begin(), fault.typedAfter.end());
      typed.push_back("end");
      c->On(k.far, typed);

      EXPECT_EQ(c->State(k.near, k.nearMain), "up up");
      EXPECT_EQ(c->State(k.near, k.nearSub), fault.farAccessUp ? "up up" : "up down");
      const std::string routes = c->On(k.near, {"enable", "show ip route"});
      EXPECT_EQ(routes.find(k.nearSubnet + " is directly connected, " + k.nearSub) != std::string::npos,
                fault.farAccessUp)
          << routes;
      if (!k.farLan.empty()) {
        EXPECT_EQ(routes.find(k.farLan), std::string::npos) << "the far router is no neighbour over the circuit";
      }
      const std::string pvc = c->On(k.near, {"show frame-relay pvc"});
      EXPECT_NE(pvc.find(fault.farAccessUp ? "PVC STATUS = ACTIVE" : "PVC STATUS = INACTIVE"), std::string::npos)
          << pvc;
      EXPECT_EQ(c->On(k.near, {"ping " + k.farAddress}).find(kFiveOfFive), std::string::npos);
      if (!k.untouched.empty()) {
        EXPECT_NE(c->On(k.near, {"ping " + k.untouched}).find(kFiveOfFive), std::string::npos);
      }
    }
}

// A hub with two spokes: each spoke's circuit ends on the hub sub-interface
// the drawing joined it to, whatever DLCI either end chose.
TEST_F(DesignedLinksTest, AHubWithTwoFrameRelaySpokesReachesBoth) {
  for (Source source : {Source::Drawn, Source::EarlierExport}) {
    SCOPED_TRACE(source == Source::Drawn ? "drawn and exported" : "exported by an earlier build");
    auto c = FrameRelayNetwork(true, source);
    c->On("R1", FrameRelayLines("serial 0", {{"1", "172.16.1.1", "100"}, {"2", "172.16.1.5", "200"}}));
    c->On("R2", Pair("172.16.1.2"));
    // The learner's short forms, and a DLCI of the spoke's own.
    c->On("R3", {"en", "conf t", "int s0", "encap frame-relay", "no shut", "int s0.1 point-to-point",
                 "ip add 172.16.1.6 255.255.255.252", "frame-relay interface-dlci 300", "end"});
    for (const char* iface : {"Serial0", "Serial0.1", "Serial0.2"}) EXPECT_EQ(c->State("R1", iface), "up up") << iface;
    EXPECT_EQ(c->State("R3", "Serial0.1"), "up up");
    EXPECT_NE(c->On("R1", {"ping 172.16.1.2"}).find(kFiveOfFive), std::string::npos);
    EXPECT_NE(c->On("R1", {"ping 172.16.1.6"}).find(kFiveOfFive), std::string::npos);
    EXPECT_NE(c->On("R3", {"ping 172.16.1.5"}).find(kFiveOfFive), std::string::npos);
    // A spoke reaches the other spoke's address only through routes it lacks.
    EXPECT_EQ(c->On("R3", {"ping 172.16.1.2"}).find(kFiveOfFive), std::string::npos);
  }
}

// A sub-interface on a drawn circuit removed with "no interface" and made
// again with the same lines rejoins its circuit: the drawing joined it to
// the far router across the cloud, whatever its configuration went
// through, and a file saved meanwhile keeps that too. While it is gone it
// is shown nowhere and nothing crosses the circuit, while the far end, whose
// access line the cloud still sees, and both main interfaces stay up.
TEST_F(DesignedLinksTest, AFrameRelaySubInterfaceRemovedAndMadeAgainRejoinsItsCircuit) {
  struct Case {
    std::string what;
    bool hub;
    // The router whose Serial0.1 goes, its address; the far end of that
    // circuit, its sub-interface and address.
    std::string remover, removed, far, farSub, farAddress;
    bool savedBetween;
    Source source = Source::Drawn;
  } cases[] = {
      {"pair, R1's removed", false, "R1", "172.16.1.1", "R2", "Serial0.1", "172.16.1.2", false},
      {"pair, R2's removed, saved and loaded between", false, "R2", "172.16.1.2", "R1", "Serial0.1", "172.16.1.1",
       true},
      {"hub, the hub's removed, saved and loaded between", true, "R1", "172.16.1.1", "R2", "Serial0.1", "172.16.1.2",
       true},
      {"hub, a spoke's removed", true, "R3", "172.16.1.6", "R1", "Serial0.2", "172.16.1.5", false},
      {"hub exported by an earlier build, a spoke's removed, saved and loaded between", true, "R2", "172.16.1.2", "R1",
       "Serial0.1", "172.16.1.1", true, Source::EarlierExport},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = FrameRelayNetwork(k.hub, k.source);
    c->On("R1", k.hub ? FrameRelayLines("serial 0", {{"1", "172.16.1.1", "100"}, {"2", "172.16.1.5", "200"}})
                      : Pair("172.16.1.1"));
    c->On("R2", Pair("172.16.1.2"));
    if (k.hub) c->On("R3", FrameRelayLines("serial 0", {{"1", "172.16.1.6", "300"}}));
    ASSERT_NE(c->On(k.remover, {"ping " + k.farAddress}).find(kFiveOfFive), std::string::npos);

    c->On(k.remover, {"enable", "configure terminal", "no interface serial 0.1", "end"});
    EXPECT_EQ(c->State(k.remover, "Serial0.1"), "(not shown)");
    EXPECT_EQ(c->On(k.remover, {"show running-config"}).find("interface Serial0.1"), std::string::npos);
    // The cloud still reports the far end's circuit active.
    EXPECT_EQ(c->State(k.far, k.farSub), "up up");
    EXPECT_EQ(c->On(k.far, {"ping " + k.removed}).find(kFiveOfFive), std::string::npos);
    if (k.hub && k.remover == "R1") {  // the other spoke's circuit is not touched
      EXPECT_NE(c->On("R1", {"ping 172.16.1.6"}).find(kFiveOfFive), std::string::npos);
    }
    auto mainsStayUp = [&] {
      for (const std::string& router : {k.remover, k.far}) EXPECT_EQ(c->State(router, "Serial0"), "up up") << router;
    };
    mainsStayUp();

    if (k.savedBetween) {
      const fs::path saved = dir / "removed.con";
      ASSERT_TRUE(configfiles::SaveConfig(c->s, saved));
      configfiles::LoadConfig(c->s, saved);
      EXPECT_EQ(c->State(k.remover, "Serial0.1"), "(not shown)");
      mainsStayUp();
    }

    // Made again as the learner first made it, in short forms.
    const std::string dlci = k.remover == "R3" ? "300" : "100";
    c->On(k.remover, {"en", "conf t", "int s0.1 point-to-point", "ip add " + k.removed + " 255.255.255.252",
                      "frame-relay interface-dlci " + dlci, "end"});
    EXPECT_EQ(c->State(k.remover, "Serial0.1"), "up up");
    EXPECT_EQ(c->State(k.far, k.farSub), "up up");
    EXPECT_NE(c->On(k.remover, {"ping " + k.farAddress}).find(kFiveOfFive), std::string::npos);
    EXPECT_NE(c->On(k.far, {"ping " + k.removed}).find(kFiveOfFive), std::string::npos);
  }
}

// Each other connector of the palette between the interfaces it offers,
// with what a learner types on both ends.
TEST_F(DesignedLinksTest, EveryOtherConnectorCarriesAPing) {
  struct Case {
    std::string connector, model, iface;
    Lines r1, r2;
  } cases[] = {
      {"Serial",
       "2501",
       "Serial0",
       {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
        "end"},
       {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
        "end"}},
      // A modular router's serial port in the slot the designer calls WAN 1,
      // as the console takes it: slot 1, port 0.
      {"Serial",
       "2610",
       "WAN 1/Serial0",
       {"enable", "configure terminal", "interface serial 1/0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
        "end"},
       {"en", "conf t", "int s1/0", "ip add 10.1.1.2 255.255.255.0", "no shut", "end"}},
      {"Ethernet",
       "2501",
       "Ethernet0",
       {"enable", "configure terminal", "interface ethernet 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
        "end"},
       {"en", "conf t", "int e0", "ip add 10.1.1.2 255.255.255.0", "no shut", "end"}},
      {"IsdnBri",
       "2503",
       "IsdnBri0",
       {"enable", "configure terminal", "isdn switch-type basic-ni1", "dialer-list 1 protocol ip permit",
        "interface bri 0", "ip address 10.1.1.1 255.255.255.0", "encapsulation ppp", "dialer map ip 10.1.1.2 5551234",
        "dialer-group 1", "no shutdown", "end"},
       {"enable", "configure terminal", "isdn switch-type basic-ni1", "dialer-list 1 protocol ip permit",
        "interface bri 0", "ip address 10.1.1.2 255.255.255.0", "encapsulation ppp", "dialer map ip 10.1.1.1 5551235",
        "dialer-group 1", "no shutdown", "end"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.connector + " " + k.model);
    Fresh();
    // Two serial ports in the WAN 1 slot of a modular router.
    ui.slotPicker = [](designer::SlotPicker& d) {
      for (auto& row : d.rows)
        if (row.label == "WAN 1") row.choice = "2 Serial";
      d.Close();
    };
    Place(k.model, 100, 100);
    Place(k.model, 300, 100);
    Link(k.connector, 100, 100, k.iface, 300, 100, k.iface);
    auto c = ExportedAndOpened();
    c->On("R1", k.r1);
    c->On("R2", k.r2);
    EXPECT_EQ(c->State("R1", k.iface), "up up");
    EXPECT_NE(c->On("R1", {"ping 10.1.1.2"}).find(kFiveOfFive), std::string::npos);
    EXPECT_NE(c->On("R2", {"ping 10.1.1.1"}).find(kFiveOfFive), std::string::npos);
  }
}

}  // namespace
