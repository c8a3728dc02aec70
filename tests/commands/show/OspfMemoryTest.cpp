// What OSPF routers remember between changes, typed on 2503, 2610 and 2620
// routers and a 2950 switch, each scenario once with a show after every
// line and once with none before its checks: the network takes in every
// line as it is typed. The first router up on a network takes the DR role
// and the next one the backup; both keep their roles while they stay,
// whoever comes with a higher id; the DR leaving hands its role to the
// backup and a new backup is elected. A process takes its router id when
// `router ospf 1` is typed and keeps it until the process is typed again,
// the router reloads or the network is loaded; a saved network brings its
// ids back, and the routers of a loaded network start together.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "OspfLan.h"
#include "common/Ui.h"
#include "configfiles/NetworkLoads.h"
#include "support/SaveAndLoad.h"

namespace {

using testsupport::Checkpoint;
using testsupport::Looks;
using Lans = std::vector<std::pair<const char*, const char*>>;

class OspfMemoryTest : public showtest::OspfLan, public ::testing::WithParamInterface<Looks> {
 protected:
  void SetUp() override {
    OspfLan::SetUp();
    looks = GetParam();
  }
  // "ROUTER ROLE;" for each router on the LAN, as show ip ospf interface
  // gives its state there.
  std::string Roles(const Lans& lans = {{"R1", "fastethernet 0/0"}, {"R2", "ethernet 0/0"}, {"R3", "ethernet 0"}}) {
    std::string out;
    for (auto [router, lan] : lans) {
      const std::string shown = At(router, std::string("show ip ospf interface ") + lan);
      const auto at = shown.find("State ");
      if (at == std::string::npos) continue;
      out += std::string(router) + " " + shown.substr(at + 6, shown.find(',', at) - at - 6) + ";";
    }
    return out;
  }
  // `reload`, answered Yes to saving.
  void Reload(const std::string& router) {
    struct Yes : common::Ui {
      Answer Ask(const std::string&, const std::string&, Buttons, Icon) override { return Answer::Yes; }
    } yes;
    s.ui = &yes;
    MoveTo(router);
    Lines({"enable", "reload"});
    s.ui = nullptr;
  }
  std::string RouterId(const std::string& router) {
    const std::string shown = At(router, "show ip ospf");
    const auto at = shown.find(" with ID ");
    return at == std::string::npos ? "none" : shown.substr(at + 9, shown.find('|', at) - at - 9);
  }
  bool NeighbourListed(const std::string& router, const std::string& line) {
    return At(router, "show ip ospf neighbor").find("|" + line) != std::string::npos;
  }
  void EachCheckpoint(const std::string& lab, const std::vector<Checkpoint>& scenario) {
    testsupport::EachCheckpoint([&] { Load(lab); }, scenario);
  }
};

TEST_P(OspfMemoryTest, TheDesignatedRouterKeepsItsRoleUntilItLeaves) {
  EachCheckpoint(
      "ospf-lan",
      {
          {"R1, then R2",
           [&] {
             R1();
             R2();
           },
           [&] { EXPECT_EQ(Roles(), "R1 DR;R2 BDR;") << "R1 was alone, R2 came where the DR was held"; }},
          {"R3", [&] { R3(); },
           [&] {
             EXPECT_EQ(Roles(), "R1 DR;R2 BDR;R3 DROTHER;") << "3.3.3.3 comes to a network whose roles are held";
           }},
          {"the backup shut",
           [&] {
             Configure("R2", {"interface ethernet 0/0", "shutdown"});
           },
           [&] { EXPECT_EQ(Roles(), "R1 DR;R2 DOWN;R3 BDR;") << "a new backup is elected"; }},
          {"the backup back",
           [&] {
             Configure("R2", {"interface ethernet 0/0", "no shutdown"});
           },
           [&] {
             EXPECT_EQ(Roles(), "R1 DR;R2 DROTHER;R3 BDR;") << "the old backup comes back to held roles";
             EXPECT_TRUE(NeighbourListed("R2", "1.1.1.1       1    FULL/DR      "));
             EXPECT_NE(At("R1", "show ip ospf interface fastethernet 0/0")
                           .find("|  Designated Router (ID) 1.1.1.1, Interface address 10.0.0.1|"
                                 "  Backup Designated router (ID) 3.3.3.3, Interface address 10.0.0.3|"),
                       std::string::npos);
           }},
          {"the DR shut and opened again",
           [&] {
             Configure("R1", {"interface fastethernet 0/0", "shutdown", "no shutdown"});
           },
           [&] {
             EXPECT_EQ(Roles(), "R1 DROTHER;R2 BDR;R3 DR;") << "the others moved on while it was away";
             EXPECT_TRUE(NeighbourListed("R1", "2.2.2.2       1    FULL/BDR     "));
           }},
          {"the DR reloads", [&] { Reload("R3"); },
           [&] { EXPECT_EQ(Roles(), "R1 BDR;R2 DR;R3 DROTHER;") << "a router that reloads comes back as a newcomer"; }},
      });
}

// Four routers configured one after another on a 2950, nothing shown in
// between: the first takes the DR role, the second the backup. The DR's
// port flapping, on the router or on the switch, hands its role on; a
// DROTHER's flap changes no role.
TEST_P(OspfMemoryTest, AFlapTypedBeforeAnyShowHandsTheRoleOn) {
  const Lans lans = {{"R1", "fastethernet 0/0"}, {"R2", "ethernet 0/0"}, {"R3", "ethernet 0"}, {"R4", "ethernet 0/0"}};
  auto configure = [&] {
    for (auto [router, lan] : lans)
      Configure(router, {(std::string("interface ") + lan).c_str(),
                         (std::string("ip address 10.0.0.") + std::string(router).substr(1) + " 255.255.255.0").c_str(),
                         "no shutdown", "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0"});
  };
  const struct {
    const char* what;
    std::function<void()> flap;
    const char* roles;
  } cases[] = {
      {"nothing flapped", [] {}, "R1 DR;R2 BDR;R3 DROTHER;R4 DROTHER;"},
      {"the DR's port",
       [&] {
         Configure("R1", {"interface fastethernet 0/0", "shutdown", "no shutdown"});
       },
       "R1 DROTHER;R2 DR;R3 DROTHER;R4 BDR;"},
      {"the switch port facing the DR",
       [&] {
         Configure("SW1", {"interface fastethernet 0/1", "shutdown", "no shutdown"});
       },
       "R1 DROTHER;R2 DR;R3 DROTHER;R4 BDR;"},
      {"a DROTHER's port",
       [&] {
         Configure("R3", {"interface ethernet 0", "shutdown", "no shutdown"});
       },
       "R1 DR;R2 BDR;R3 DROTHER;R4 DROTHER;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load("four-routers-on-a-switch");
    configure();
    c.flap();
    EXPECT_EQ(Roles(lans), c.roles);
  }
}

TEST_P(OspfMemoryTest, AProcessKeepsItsRouterIdUntilItStartsAgain) {
  EachCheckpoint("ospf-lan",
                 {
                     {"R3 and R5",
                      [&] {
                        R3();
                        R5();
                      },
                      [&] {
                        EXPECT_EQ(RouterId("R5"), "192.168.5.1")
                            << "its highest address, of a LAN port up without a cable";
                      }},
                     {"R5's LAN port shut",
                      [&] {
                        Configure("R5", {"interface ethernet 0/0", "shutdown"});
                      },
                      [&] {
                        EXPECT_EQ(RouterId("R5"), "192.168.5.1");
                        EXPECT_TRUE(NeighbourListed("R3", "192.168.5.1       1    FULL/  -"));
                      }},
                     {"saved and loaded back", [&] { testsupport::SaveAndLoadBack(s, con); },
                      [&] {
                        EXPECT_EQ(RouterId("R5"), "192.168.5.1") << "the saved network brings its ids";
                        EXPECT_EQ(RouterId("R3"), "3.3.3.3");
                      }},
                     {"R5's process typed again",
                      [&] {
                        Configure("R5", {"no router ospf 1", "router ospf 1", "network 10.3.5.0 0.0.0.255 area 1"});
                      },
                      [&] {
                        EXPECT_EQ(RouterId("R5"), "10.3.5.5") << "started again, without the shut port's address";
                        EXPECT_TRUE(NeighbourListed("R3", "10.3.5.5       1    FULL/  -"));
                      }},
                     {"R5's LAN port opened",
                      [&] {
                        Configure("R5", {"interface ethernet 0/0", "no shutdown"});
                      },
                      [&] { EXPECT_EQ(RouterId("R5"), "10.3.5.5"); }},
                     {"R5 reloads", [&] { Reload("R5"); },
                      [&] { EXPECT_EQ(RouterId("R5"), "192.168.5.1") << "a reload starts the process again"; }},
                 });
}

// The id is the router's as the network stands when `router ospf 1` is
// typed: a loopback added or the interface that gave it shut right after
// leaves it, the same lines typed before give another.
TEST_P(OspfMemoryTest, TheRouterIdIsTakenWhenTheProcessIsTyped) {
  const std::vector<const char*> r5 = {"interface ethernet 0/0", "ip address 192.168.5.1 255.255.255.0", "no shutdown",
                                       "interface serial 0/0",   "ip address 10.3.5.5 255.255.255.0",    "no shutdown"};
  const std::vector<const char*> r3 = {"interface ethernet 0", "ip address 10.0.0.3 255.255.255.0", "no shutdown",
                                       "interface serial 0",   "ip address 10.3.5.3 255.255.255.0", "no shutdown"};
  const std::vector<const char*> r5Process = {"router ospf 1", "network 10.3.5.0 0.0.0.255 area 1",
                                              "network 192.168.5.0 0.0.0.255 area 1"};
  const std::vector<const char*> r3Process = {"router ospf 1", "network 10.0.0.0 0.0.0.255 area 0",
                                              "network 10.3.5.0 0.0.0.255 area 1"};
  const std::vector<const char*> shut = {"interface ethernet 0/0", "shutdown"};
  const std::vector<const char*> loopback = {"interface loopback 0", "ip address 3.3.3.3 255.255.255.255"};
  auto join = [](std::initializer_list<std::vector<const char*>> parts) {
    std::vector<const char*> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const struct {
    const char* what;
    const char* router;
    std::vector<const char*> lines;
    const char* id;
  } cases[] = {
      {"2610: the port that gave the id shut after the process", "R5", join({r5, r5Process, shut}), "192.168.5.1"},
      {"2610: the port shut before the process", "R5", join({r5, shut, r5Process}), "10.3.5.5"},
      {"2610: the port shut between the process and its statements", "R5",
       join({r5, {"router ospf 1", "exit"}, shut, r5Process}), "192.168.5.1"},
      {"2503: a loopback after the process", "R3", join({r3, r3Process, loopback}), "10.3.5.3"},
      {"2503: a loopback right after router ospf 1", "R3", join({r3, {"router ospf 1"}, loopback, r3Process}),
       "10.3.5.3"},
      {"2503: a loopback before the process", "R3", join({r3, loopback, r3Process}), "3.3.3.3"},
      {"2503: the process typed again after the loopback", "R3",
       join({r3, r3Process, loopback, {"exit", "no router ospf 1"}, r3Process}), "3.3.3.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load("ospf-lan");
    // R3's end of the serial link to R5 up.
    Configure("R3", {"interface serial 0", "ip address 10.3.5.3 255.255.255.0", "no shutdown"});
    MoveTo(c.router);
    Lines({"enable", "configure terminal"});
    for (const char* line : c.lines) Type(line);
    Type("end");
    EXPECT_EQ(RouterId(c.router), c.id);
  }
}

// An exported network and a lab start their routers together: each takes
// the id its network gives it as loaded, a loopback's address first, else
// the highest address of an interface whose line is up; then one election
// on each network. The id stays when the port that gave it shuts before
// anything is shown.
TEST_P(OspfMemoryTest, TheRoutersOfALoadedNetworkStartTogether) {
  const Lans lans = {{"R1", "ethernet 0/0"}, {"R2", "fastethernet 0/0"}, {"R3", "ethernet 0"}};
  const std::filesystem::path file = std::filesystem::path(SHOW_TEST_LAB_DIR) / "ospf-running.exp";
  for (bool lab : {false, true}) {
    SCOPED_TRACE(lab ? "Load the Lab" : "Open Exported File");
    auto load = [&] {
      if (lab)
        configfiles::LoadLabFile(s, file);
      else
        configfiles::OpenExportedFile(s, file);
      Type("");
    };
    testsupport::EachCheckpoint(
        load, {
                  {"loaded", [] {},
                   [&] {
                     EXPECT_EQ(RouterId("R1"), "10.0.0.1") << "Serial0/0's 192.168.9.1 has no line up";
                     EXPECT_EQ(RouterId("R2"), "2.2.2.2") << "the loopback first";
                     EXPECT_EQ(RouterId("R3"), "10.0.0.3");
                     EXPECT_EQ(Roles(lans), "R1 BDR;R2 DROTHER;R3 DR;") << "elected together, by their ids";
                   }},
                  {"R1's LAN port shut",
                   [&] {
                     Configure("R1", {"interface ethernet 0/0", "shutdown"});
                   },
                   [&] {
                     EXPECT_EQ(RouterId("R1"), "10.0.0.1") << "the process keeps the id it started with";
                     EXPECT_EQ(Roles(lans), "R1 DOWN;R2 BDR;R3 DR;");
                   }},
              });
  }
}

INSTANTIATE_TEST_SUITE_P(TypedTwice, OspfMemoryTest, ::testing::Values(Looks::AfterEveryLine, Looks::Never),
                         testsupport::LooksName);

}  // namespace
