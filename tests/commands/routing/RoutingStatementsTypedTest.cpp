// Routing statements typed before what they act on: before the interface
// addresses, before the area's network line, before the far end of a
// virtual link has its area, and across a save and load. The answer must be
// the one of the usual order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "store/RouterVariables.h"
#include "support/ConsoleOutput.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using Lines_ = std::vector<std::string>;

class RoutingStatementsTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  void TypeAll(const Lines_& lines) {
    for (const auto& l : lines) Type(l);
  }
  void At(const std::string& device, const Lines_& lines) {
    MoveTo(device);
    TypeAll(lines);
  }
  // The default network's chain: R1 Ethernet0 192.168.1.1/24, Serial0
  // 10.1.1.1/24 - R2 Serial0 10.1.1.2/24, Serial1 10.2.2.1/24 - R3 Serial0
  // 10.2.2.2/24, Ethernet0 172.16.3.1/24.
  void Addresses() {
    At("R1", {"enable", "configure terminal", "interface ethernet 0", "ip address 192.168.1.1 255.255.255.0",
              "no shutdown", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "end"});
    At("R2", {"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown",
              "interface serial 1", "ip address 10.2.2.1 255.255.255.0", "no shutdown", "end"});
    At("R3", {"enable", "configure terminal", "interface serial 0", "ip address 10.2.2.2 255.255.255.0", "no shutdown",
              "interface ethernet 0", "ip address 172.16.3.1 255.255.255.0", "no shutdown", "end"});
  }
  // What a learner checks: pings across the chain both ways and R1's routes.
  std::string Answers() {
    std::string out;
    for (auto [from, to] :
         {std::pair{"R1", "172.16.3.1"}, std::pair{"R3", "192.168.1.1"}, std::pair{"R1", "10.2.2.2"}}) {
      MoveTo(from);
      Type("enable");
      out +=
          std::string(from) + " " + to + ": " +
          (Show(std::string("ping ") + to).find("Success rate is 100 percent") != std::string::npos ? "reached"
                                                                                                    : "not reached") +
          "\n";
    }
    MoveTo("R1");
    Type("enable");
    return out + AllPages("show ip route");
  }
  void SaveAndLoadBack() {
    const testsupport::ScratchDir dir("statements");
    const fs::path file = dir / "statements.con";
    ASSERT_TRUE(configfiles::SaveConfig(s, file));
    configfiles::LoadConfig(s, file);
    Type("");
  }
};

TEST_F(RoutingStatementsTypedTest, NetworkLinesBeforeTheAddressesTakeThemOnceTyped) {
  struct Case {
    const char* name;
    std::vector<Lines_> processes;  // R1, R2, R3
  };
  const Case cases[] = {
      {"RIP",
       {{"router rip", "network 192.168.1.0", "network 10.0.0.0"},
        {"router rip", "network 10.1.1.0"},
        {"router rip", "network 10.2.2.0", "network 172.16.0.0"}}},
      {"EIGRP",
       {{"router eigrp 1", "network 192.168.1.0", "network 10.0.0.0"},
        {"router eigrp 1", "network 10.0.0.0"},
        {"router eigrp 1", "network 10.0.0.0", "network 172.16.3.0"}}},
      {"OSPF",
       {{"router ospf 1", "network 192.168.1.0 0.0.0.255 area 0", "network 10.1.1.0 0.0.0.255 area 0"},
        {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"},
        {"router ospf 1", "network 10.2.2.0 0.0.0.255 area 0", "network 172.16.3.0 0.0.0.255 area 0"}}},
  };
  const char* routers[] = {"R1", "R2", "R3"};
  auto processes = [&](const Case& c) {
    for (int r = 0; r < 3; ++r) {
      Lines_ lines{"enable", "configure terminal"};
      lines.insert(lines.end(), c.processes[r].begin(), c.processes[r].end());
      lines.push_back("end");
      At(routers[r], lines);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Addresses();
    processes(c);
    const std::string usual = Answers();
    ASSERT_NE(usual.find("R1 172.16.3.1: reached\nR3 192.168.1.1: reached\nR1 10.2.2.2: reached"), std::string::npos)
        << usual;

    SetUp();
    processes(c);
    Addresses();
    EXPECT_EQ(Answers(), usual) << "the network lines first";

    SetUp();
    processes(c);
    SaveAndLoadBack();
    Addresses();
    EXPECT_EQ(Answers(), usual) << "the network lines first, saved and loaded back before the addresses";
  }
}

// A process removed takes its statements along: an address typed later
// does not bring it back.
TEST_F(RoutingStatementsTypedTest, NoRouterForgetsTheStatements) {
  At("R1", {"enable", "configure terminal", "router rip", "network 10.0.0.0", "exit", "no router rip", "end"});
  Addresses();
  MoveTo("R1");
  EXPECT_EQ(Show("show ip protocols").find("rip"), std::string::npos);
}

TEST_F(RoutingStatementsTypedTest, AStubAreaDeclaredBeforeItsNetworkLine) {
  auto r1 = [&](bool stubFirst) {
    Lines_ lines{"enable",
                 "configure terminal",
                 "interface ethernet 0",
                 "ip address 192.168.1.1 255.255.255.0",
                 "no shutdown",
                 "interface serial 0",
                 "ip address 10.1.1.1 255.255.255.0",
                 "no shutdown",
                 "exit",
                 "router ospf 1"};
    if (stubFirst) lines.push_back("area 3 stub");
    lines.insert(lines.end(), {"network 10.1.1.0 0.0.0.255 area 0", "network 192.168.1.0 0.0.0.255 area 3"});
    if (!stubFirst) lines.push_back("area 3 stub");
    lines.push_back("end");
    At("R1", lines);
    return AllPages("show ip ospf");
  };
  const std::string usual = r1(false);
  ASSERT_NE(usual.find("It is a Stub area"), std::string::npos) << usual;
  SetUp();
  EXPECT_EQ(r1(true), usual);
}

// The stub and virtual-link lab typed router by router, each router's
// network lines and then its virtual link: R2 asks for the link before R3
// has an interface in the transit area, yet the link comes up once R3 has
// typed its own lines, and R4 reaches the backbone.
TEST_F(RoutingStatementsTypedTest, AVirtualLinkAskedForBeforeTheFarEndIsInTheArea) {
  configfiles::LoadLabFile(s, fs::path(testsupport::DataDir()) / "labs" / "ospf-stub-vlink.exp");
  Type("");
  const Lines_ open{"enable", "configure terminal", "router ospf 1"};
  auto router = [&](const std::string& name, Lines_ lines) {
    lines.insert(lines.begin(), open.begin(), open.end());
    lines.push_back("end");
    At(name, lines);
  };
  router("R1", {"network 10.0.12.0 0.0.0.255 area 0", "network 192.168.1.0 0.0.0.255 area 3", "area 3 stub"});
  router("R2", {"network 10.0.12.0 0.0.0.255 area 0", "network 192.168.2.0 0.0.0.255 area 0",
                "network 10.0.23.0 0.0.0.255 area 1", "area 1 virtual-link 192.168.3.1"});
  router("R3", {"network 10.0.23.0 0.0.0.255 area 1", "network 192.168.3.0 0.0.0.255 area 1",
                "network 10.0.34.0 0.0.0.255 area 2", "area 1 virtual-link 192.168.2.1"});
  router("R4", {"network 10.0.34.0 0.0.0.255 area 2", "network 192.168.4.0 0.0.0.255 area 2"});
  MoveTo("R2");
  Type("enable");
  const std::string links = Joined(Show("show ip ospf virtual-links"));
  EXPECT_NE(links.find("Virtual link configured (1 yes, 0 no): 1"), std::string::npos) << links;
  EXPECT_NE(links.find("Virtual link to router: 192.168.3.1"), std::string::npos) << links;
  MoveTo("R4");
  Type("enable");
  for (const char* to : {"192.168.2.1", "192.168.1.1"})
    EXPECT_NE(Show(std::string("ping ") + to).find("Success rate is 100 percent (5/5)"), std::string::npos) << to;
}

}  // namespace

// The statements are kept in the router's variables as earlier builds kept
// them, which saved configurations and labs carry: each in the order typed,
// a statement of the same network or area moved to the end, "no" taking
// out what it names (a class of RIP networks at once), and the text loads
// back as it was saved.
TEST_F(RoutingStatementsTypedTest, TheStatementsAreKeptAsEarlierBuildsKeptThem) {
  At("R1", {"enable",
            "configure terminal",
            "router ospf 1",
            "network 10.1.1.0 0.0.0.255 area 1",
            "network 192.168.1.0 0.0.0.255 area 0",
            "area 2 stub",
            "area 1 virtual-link 2.2.2.2",
            "area 2 stub no-summary",
            "network 10.1.1.0 0.0.0.255 area 0",
            "area 4 stub no-summary",
            "no area 4 stub no-summary",
            "area 1 virtual-link 3.3.3.3",
            "no area 1 virtual-link 2.2.2.2",
            "exit",
            "router rip",
            "network 10.1.1.0",
            "network 192.168.1.0",
            "network 10.0.0.0",
            "network 172.16.0.0",
            "no network 10.2.0.0",
            "network 192.168.1.0",
            "exit",
            "router eigrp 1",
            "network 10.0.0.0",
            "end"});
  const std::vector<std::pair<const char*, const char*>> kept{
      {"ospf_networks", "192.168.1.0 0.0.0.255 0;10.1.1.0 0.0.0.255 0"},
      {"ospf_areas", "2 stub no-summary;4 stub;1 virtual-link 3.3.3.3"},
      {"rip_networks", "172.16.0.0;192.168.1.0"},
      {"eigrp_networks", "10.0.0.0"},
  };
  auto expectKept = [&](const std::string& when) {
    store::RouterVariables vars(*s.db, s.tables);
    for (const auto& [variable, text] : kept) EXPECT_EQ(vars.Get(variable, "R1"), text) << variable << ", " << when;
  };
  expectKept("typed");
  SaveAndLoadBack();
  expectKept("saved and loaded back");
  At("R1", {"enable", "configure terminal", "no router eigrp 1", "router ospf 1", "no area 2 stub", "end"});
  store::RouterVariables vars(*s.db, s.tables);
  EXPECT_EQ(vars.Get("eigrp_networks", "R1"), "nill");
  EXPECT_EQ(vars.Get("ospf_areas", "R1"), "4 stub;1 virtual-link 3.3.3.3");
}
