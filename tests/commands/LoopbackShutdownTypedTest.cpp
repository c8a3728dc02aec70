// A loopback shuts as any interface does: "shutdown" makes it
// administratively down in every show, takes its address out of routing
// (no route to it, no ping) and out of the router id a process takes when it
// starts; "no shutdown" brings it back. An id already taken stays, as
// routers keep theirs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"

namespace {

using Lines_ = std::vector<std::string>;

class LoopbackShutdownTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  void At(const std::string& device, const Lines_& lines) {
    MoveTo(device);
    for (const auto& l : lines) Type(l);
  }
  std::string Shown(const std::string& device, const std::string& show) {
    MoveTo(device);
    Type("enable");
    return common::CollapseBlanks(Flat(AllPages(show)));
  }
  bool Pings(const std::string& from, const std::string& address) {
    return Shown(from, "ping " + address).find("Success rate is 100 percent (5/5)") != std::string::npos;
  }
  // Line breaks as blanks, so a check does not depend on how a show breaks
  // its lines.
  static std::string Flat(std::string text) {
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    return text;
  }
  // R1 and R2 joined on Serial0 and running OSPF in area 0 over the link
  // and R1's loopback.
  void OspfOverTheLink() {
    At("R2", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
              "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "end"});
    At("R1", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
              "interface loopback 0", "ip address 192.168.200.3 255.255.255.255", "router ospf 1",
              "network 10.0.0.0 0.255.255.255 area 0", "network 192.168.200.0 0.0.0.255 area 0", "end"});
  }
};

// On a 2503, as a learner meets it: the loopback's own line shuts it and
// brings it back, in every show of its state; another interface shut
// leaves it up.
TEST_F(LoopbackShutdownTypedTest, EveryShowSaysTheLoopbackIsAdministrativelyDownUntilBroughtBack) {
  configfiles::LoadLabFile(s, std::filesystem::path(TEST_LAB_DIR) / "one-of-each.exp");
  Type("");
  struct Case {
    const char* interface;  // the interface shut
    const char* loopback;   // the loopback's status and protocol, as "show ip interface brief" gives them
  };
  for (const Case& c : {Case{"loopback 0", "administratively down down"}, Case{"ethernet 0", "up up"}}) {
    SCOPED_TRACE(c.interface);
    At("R1", {"enable", "configure terminal", "interface loopback 0", "ip address 192.168.200.3 255.255.255.255",
              "interface " + std::string(c.interface)});
    EXPECT_EQ(Show("shutdown"), "");
    Type("end");
    const bool down = std::string(c.loopback) != "up up";
    const std::string status = down ? "administratively down" : "up", protocol = down ? "down" : "up";
    EXPECT_NE(
        Shown("R1", "show ip interface brief").find("Loopback0 192.168.200.3 YES Manual " + status + " " + protocol),
        std::string::npos);
    EXPECT_NE(Shown("R1", "show interfaces loopback 0").find("Line status: " + status + " Line protocol: " + protocol),
              std::string::npos);
    for (const char* show : {"show interfaces", "show ip interface"}) {
      const std::string shown = Shown("R1", show);
      const auto block = shown.find("Interface: Loopback0");
      ASSERT_NE(block, std::string::npos) << show;
      EXPECT_EQ(shown.find("Line status: " + status + " Line protocol: " + protocol, block),
                shown.find("Line status: ", block))
          << show;
    }
    EXPECT_NE(Shown("R1", "show protocols").find("Loopback0 is " + status + " line protocol is " + protocol),
              std::string::npos);
    At("R1", {"enable", "configure terminal", "interface " + std::string(c.interface), "no shutdown", "end"});
    EXPECT_NE(Shown("R1", "show ip interface brief").find("Loopback0 192.168.200.3 YES Manual up up"),
              std::string::npos);
  }
}

// Shut, the loopback is routed to nowhere: R2 loses its route and its ping;
// brought back, both return. The link's address is routed throughout.
TEST_F(LoopbackShutdownTypedTest, AShutLoopbackIsNeitherRoutedNorReached) {
  OspfOverTheLink();
  struct Step {
    const char* line;  // typed on R1's loopback
    bool reached;
  };
  for (const Step& step : {Step{"shutdown", false}, Step{"no shutdown", true}}) {
    SCOPED_TRACE(step.line);
    At("R1", {"enable", "configure terminal", "interface loopback 0", step.line, "end"});
    EXPECT_EQ(Shown("R2", "show ip route").find("192.168.200.3") != std::string::npos, step.reached);
    EXPECT_EQ(Pings("R2", "192.168.200.3"), step.reached);
    EXPECT_EQ(Pings("R1", "192.168.200.3"), step.reached);
    EXPECT_TRUE(Pings("R2", "10.1.1.1"));
  }
}

// A process started while the loopback is shut takes the link's address;
// one started before keeps the loopback's, shut or not.
TEST_F(LoopbackShutdownTypedTest, AShutLoopbackIsNoRouterIdForAProcessStartedAfter) {
  struct Case {
    const char* name;
    bool shutFirst;
    const char* id;
  };
  for (const Case& c :
       {Case{"shut, then the process", true, "10.1.1.1"}, Case{"the process, then shut", false, "192.168.200.3"}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    At("R2", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
              "end"});
    At("R1", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
              "interface loopback 0", "ip address 192.168.200.3 255.255.255.255", "exit"});
    const Lines_ process = {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"};
    const Lines_ shut = {"interface loopback 0", "shutdown", "exit"};
    for (const auto& lines : c.shutFirst ? std::vector<Lines_>{shut, process} : std::vector<Lines_>{process, shut})
      for (const auto& line : lines) Type(line);
    Type("end");
    EXPECT_NE(Shown("R1", "show ip ospf").find("with ID " + std::string(c.id)), std::string::npos);
  }
}

}  // namespace
