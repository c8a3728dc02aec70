// Each interface's line worked out from what was typed at both ends of its
// cable, whatever way the console left the interface: frame relay on main
// interfaces and sub-interfaces (2501s of the default network, 2620s of the
// frame relay lab), a far end shut, HDLC against PPP, ISDN. Each case that
// must carry a ping stands beside one that must not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"

namespace {

namespace fs = std::filesystem;

class LineProtocolTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  // Lines typed at a router's global configuration, then "end".
  void Configure(const std::string& router, const std::vector<std::string>& lines) {
    MoveTo(router);
    Lines({"enable", "configure terminal"});
    for (const auto& line : lines) TypeKeyOrLine(line);
    if (s.pos.Mode == store::ConsoleMode::Config || store::IsConfigSubMode(s.pos.Mode)) Type("end");
  }
  void TypeKeyOrLine(const std::string& line) {
    FinishPaging();
    testsupport::TypeLines(con, std::vector<std::string>{line});
  }
  bool Pings(const std::string& from, const std::string& address) {
    MoveTo(from);
    Type("enable");
    return Show("ping " + address).find("Success rate is 100 percent") != std::string::npos;
  }
  // The summary line of an interface: "Serial0    10.1.1.1      YES  Manual   up   down".
  std::string Brief(const std::string& router, const std::string& intName) {
    MoveTo(router);
    Type("enable");
    for (const auto& line : common::Split(Show("show ip interface brief"), '\n'))
      if (line.rfind(intName + " ", 0) == 0) return line.substr(0, line.find('\r'));
    return "<no line for " + intName + ">";
  }
  // Status and protocol at the end of a summary line.
  static std::string StatusOf(const std::string& briefLine) {
    auto at = briefLine.find("Manual   ");
    return at == std::string::npos ? briefLine : briefLine.substr(at + 9);
  }
  std::string Shown(const std::string& router, const std::string& show) {
    MoveTo(router);
    Type("enable");
    return AllPages(show);
  }
  void LoadShippedLab(const std::string& name) {
    configfiles::LoadLabFile(s, fs::path(testsupport::DataDir()) / "labs" / (name + ".exp"));
    Type("");
  }
  void LoadTestLab(const std::string& name) {
    configfiles::OpenExportedFile(s, fs::path(REACH_TEST_LAB_DIR) / (name + ".exp"));
    Type("");
  }
};

// Two routers of one cable, as a learner finds them.
struct Pair {
  std::string lab;  // empty: the default network
  std::string near, far, interfaceLine, shownName;
};
const Pair kPairs[] = {
    {"", "R1", "R2", "interface serial 0", "Serial0"},
    {"frame-relay", "Branch", "Core", "interface serial 0/0", "Serial0/0"},
};

// Frame relay on the main interfaces: each end's map names the other's
// address. However the interface is left, the line is the same; before the
// far end has its map, nothing crosses, though the near main interface is
// up on its access line and the cloud reports the circuit active.
TEST_F(LineProtocolTypedTest, FrameRelayOnMainInterfacesLeftAnyWay) {
  for (const Pair& pair : kPairs)
    for (std::string leave : {"end", "interface ethernet 0", "exit", "{CTRL+Z}"}) {
      SCOPED_TRACE(pair.near + "-" + pair.far + ", left by " + leave);
      SetUp();
      if (!pair.lab.empty()) LoadShippedLab(pair.lab);
      const std::string other =
          pair.lab.empty() ? leave : (leave == "interface ethernet 0" ? "interface fastethernet 0/0" : leave);
      auto side = [&](const std::string& router, const std::string& own, const std::string& far, bool map) {
        std::vector<std::string> lines{pair.interfaceLine, "encapsulation frame-relay",
                                       "ip address " + own + " 255.255.255.252"};
        if (map) lines.push_back("frame-relay map ip " + far + " 102 broadcast");
        lines.insert(lines.end(), {"no shutdown", other});
        Configure(router, lines);
      };
      side(pair.near, "10.1.1.1", "10.1.1.2", true);
      side(pair.far, "10.1.1.2", "10.1.1.1", false);
      EXPECT_FALSE(Pings(pair.near, "10.1.1.2")) << "the far end has no map yet";
      EXPECT_EQ(StatusOf(Brief(pair.near, pair.shownName)), "up   up");
      EXPECT_NE(Shown(pair.near, "show frame-relay map")
                    .find("broadcast," + CRLF + std::string(14, ' ') + "CISCO, status defined, active"),
                std::string::npos);

      side(pair.far, "10.1.1.2", "10.1.1.1", true);
      EXPECT_TRUE(Pings(pair.near, "10.1.1.2"));
      EXPECT_TRUE(Pings(pair.far, "10.1.1.1"));
      EXPECT_EQ(StatusOf(Brief(pair.far, pair.shownName)), "up   up");
      EXPECT_NE(Shown(pair.far, "show frame-relay map")
                    .find("broadcast," + CRLF + std::string(14, ' ') + "CISCO, status defined, active"),
                std::string::npos);
      EXPECT_NE(Shown(pair.far, "show frame-relay pvc 102").find("PVC STATUS = ACTIVE"), std::string::npos);

      // The far access line shut: the near main interface keeps its own
      // line to the cloud, its circuit inactive.
      Configure(pair.far, {pair.interfaceLine, "shutdown"});
      EXPECT_FALSE(Pings(pair.near, "10.1.1.2"));
      EXPECT_EQ(StatusOf(Brief(pair.near, pair.shownName)), "up   up");
      EXPECT_NE(Shown(pair.near, "show frame-relay pvc 102").find("PVC STATUS = INACTIVE"), std::string::npos);
    }
}

// A hub's main interface with its address and a map reaches a spoke's
// point-to-point sub-interface, on the hub's DLCI or its own, and the other
// way round; a spoke without its DLCI is reached by nothing.
TEST_F(LineProtocolTypedTest, AHubMainInterfaceAndASpokeSubInterfaceReachEachOther) {
  for (bool hubIsR1 : {true, false})
    for (std::string spokeDlci : {"102", "201"}) {
      SCOPED_TRACE(std::string(hubIsR1 ? "hub R1" : "hub R2") + ", spoke on DLCI " + spokeDlci);
      SetUp();
      const std::string hub = hubIsR1 ? "R1" : "R2", spoke = hubIsR1 ? "R2" : "R1";
      Configure(hub, {"interface serial 0", "encapsulation frame-relay", "ip address 10.1.1.1 255.255.255.252",
                      "frame-relay map ip 10.1.1.2 102 broadcast", "no shutdown"});
      Configure(spoke, {"interface serial 0", "encapsulation frame-relay", "no shutdown", "exit",
                        "interface serial 0.1 point-to-point", "ip address 10.1.1.2 255.255.255.252"});
      EXPECT_FALSE(Pings(hub, "10.1.1.2")) << "the spoke has no DLCI";
      EXPECT_EQ(StatusOf(Brief(spoke, "Serial0.1")), "up   down");

      Configure(spoke, {"interface serial 0.1 point-to-point", "frame-relay interface-dlci " + spokeDlci});
      EXPECT_TRUE(Pings(hub, "10.1.1.2"));
      EXPECT_TRUE(Pings(spoke, "10.1.1.1"));
      EXPECT_EQ(StatusOf(Brief(spoke, "Serial0.1")), "up   up");
      EXPECT_NE(Shown(spoke, "show frame-relay pvc " + spokeDlci).find("PVC STATUS = ACTIVE"), std::string::npos);
    }
}

// With R2's end of the serial cable shut, R1's Serial0 is up with its
// protocol down: its address answers no one, not even R1, and no route
// leads to its network. "no shutdown" at R2 brings both back.
TEST_F(LineProtocolTypedTest, AFarEndShutLeavesTheNearEndUpDown) {
  Configure("R1", {"interface serial 0", "ip address 10.1.1.1 255.255.255.252", "no shutdown", "exit",
                   "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown", "exit", "router rip",
                   "network 10.0.0.0", "network 192.168.1.0"});
  Configure("R2",
            {"interface serial 0", "ip address 10.1.1.2 255.255.255.252", "shutdown", "exit", "interface serial 1",
             "ip address 10.2.2.1 255.255.255.252", "no shutdown", "exit", "router rip", "network 10.0.0.0"});
  Configure("R3", {"interface serial 0", "ip address 10.2.2.2 255.255.255.252", "no shutdown", "exit", "router rip",
                   "network 10.0.0.0"});
  EXPECT_EQ(StatusOf(Brief("R1", "Serial0")), "up   down");
  EXPECT_EQ(StatusOf(Brief("R2", "Serial0")), "administratively down   down");
  const std::string shown = Shown("R1", "show interfaces serial 0");
  EXPECT_NE(shown.find("Line status: up\r\n  Line protocol: down"), std::string::npos) << shown;
  for (const char* from : {"R1", "R2", "R3"}) EXPECT_FALSE(Pings(from, "10.1.1.1")) << from;
  EXPECT_TRUE(Pings("R3", "10.2.2.1")) << "the rest of the network is untouched";

  Configure("R2", {"interface serial 0", "no shutdown"});
  EXPECT_EQ(StatusOf(Brief("R1", "Serial0")), "up   up");
  for (const char* from : {"R1", "R2", "R3"}) EXPECT_TRUE(Pings(from, "10.1.1.1")) << from;
}

// The two ends of a serial cable agree on HDLC or PPP, or carry nothing.
TEST_F(LineProtocolTypedTest, SerialEncapsulationsMustAgree) {
  struct Case {
    const char *r1, *r2;
    bool pings;
  } cases[] = {{"hdlc", "hdlc", true}, {"ppp", "ppp", true}, {"ppp", "hdlc", false}, {"hdlc", "ppp", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.r1) + " against " + c.r2);
    SetUp();
    Configure("R1", {"interface serial 0", "ip address 10.1.1.1 255.255.255.252", std::string("encapsulation ") + c.r1,
                     "no shutdown"});
    Configure("R2", {"interface serial 0", "ip address 10.1.1.2 255.255.255.252", std::string("encapsulation ") + c.r2,
                     "no shutdown"});
    EXPECT_EQ(Pings("R1", "10.1.1.2"), c.pings);
    EXPECT_EQ(StatusOf(Brief("R2", "Serial0")), c.pings ? "up   up" : "up   down");
  }
}

// A BRI line comes up when both routers have an ISDN switch type and a
// dialer list that permits, and both interfaces PPP and a dialer map and
// group; without any one of them at either end it carries nothing.
TEST_F(LineProtocolTypedTest, AnIsdnLineNeedsItsSettingsAtBothEnds) {
  const std::vector<std::string> global = {"isdn switch-type basic-ni1", "dialer-list 1 protocol ip permit"};
  const std::vector<std::string> bri = {"encapsulation ppp", "dialer-group 1", "no shutdown"};
  struct Case {
    std::string what, dropped;  // a line West leaves out; empty: none
  } cases[] = {{"every setting", ""}, {"no switch type", global[0]}, {"no dialer list", global[1]},
               {"no PPP", bri[0]},    {"no dialer group", bri[1]},   {"no dialer map", "dialer map"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    LoadTestLab("isdn-pair");
    auto side = [&](const std::string& router, const std::string& own, const std::string& far, bool whole) {
      std::vector<std::string> lines;
      for (const auto& l : global)
        if (whole || l != c.dropped) lines.push_back(l);
      lines.insert(lines.end(), {"interface bri 0", "ip address " + own + " 255.255.255.0"});
      if (whole || c.dropped != "dialer map") lines.push_back("dialer map ip " + far + " 5551234");
      for (const auto& l : bri)
        if (whole || l != c.dropped) lines.push_back(l);
      Configure(router, lines);
    };
    side("West", "10.9.9.1", "10.9.9.2", false);
    side("East", "10.9.9.2", "10.9.9.1", true);
    const bool complete = c.dropped.empty();
    EXPECT_EQ(Pings("East", "10.9.9.1"), complete);
    EXPECT_EQ(StatusOf(Brief("East", "IsdnBri0")), complete ? "up   up" : "up   down");
    const std::string isdn = Shown("East", "show isdn status");
    EXPECT_NE(isdn.find("Layer 1 Status:\r\n        ACTIVE\r\n"), std::string::npos) << isdn;
    EXPECT_EQ(isdn.find("State = MULTIPLE_FRAME_ESTABLISHED") != std::string::npos, complete) << isdn;
    EXPECT_EQ(isdn.find("        1 Active Layer 3 Call(s)") != std::string::npos, complete) << isdn;
    EXPECT_NE(
        Shown("East", "show dialer").find(complete ? "Dialer state is data link layer up" : "Dialer state is idle"),
        std::string::npos);
  }
  // Whatever else is set, a shut BRI has no layer 1 and no call.
  Configure("East", {"interface bri 0", "shutdown"});
  const std::string isdn = Shown("East", "show isdn status");
  EXPECT_NE(isdn.find("Layer 1 Status:\r\n        DEACTIVATED\r\n"), std::string::npos) << isdn;
  EXPECT_NE(isdn.find("Layer 2 NOT Activated"), std::string::npos) << isdn;
  EXPECT_NE(isdn.find("        0 Active Layer 3 Call(s)"), std::string::npos) << isdn;
  EXPECT_NE(Shown("East", "show dialer").find("Dialer state is idle"), std::string::npos);
}

}  // namespace
