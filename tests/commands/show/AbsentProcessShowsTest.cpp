// A show of a process or a circuit the router does not have prints nothing,
// not even its headings, as a router does; once the process runs, or the
// circuit is there, it prints as it always did. Typed at the console.
#include <map>
#include <set>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"
#include "support/TestDb.h"
#include "support/TreeLines.h"

namespace {

class AbsentProcessShowsTest : public testsupport::ConsoleWithOutput {
 protected:
  void At(const std::string& router) {
    MoveTo(router);
    Type("enable");
  }
  void Configure(const std::string& router, const std::vector<std::string>& lines) {
    At(router);
    Type("configure terminal");
    for (const auto& line : lines) Type(line);
    Type("end");
  }
};

// What a show is about: the process or the circuit it names.
std::string FamilyOf(const std::string& path) {
  for (const char* family : {"ospf", "eigrp", "rip", "frame-relay"})
    for (const auto& word : common::SplitWords(path))
      if (word == family) return family;
  return "";
}

// The router's privileged show lines of the shipped command tree that name
// `family`, each typed with its values.
std::vector<std::string> ShowsOf(const std::string& family) {
  std::set<std::string> typed;
  for (const auto& mode : testsupport::TreeModes()) {
    if (mode.kind != 1 || mode.prompt != "#") continue;
    for (const auto& line : mode.lines)
      if (line.path.starts_with("show ") && FamilyOf(line.path) == family) typed.insert(testsupport::Typed(line.path));
  }
  return {typed.begin(), typed.end()};
}

// The router of the network (ospf-lan) that has the interface a show names:
// R1 (2620) its FastEthernet0/0 and the sub-interface in a slot, R4 (2503)
// the other sub-interface (each on a main interface without an address), R2
// (2610) the interfaces in a slot, R3 (2503) the rest.
std::string RouterFor(const std::string& show) {
  if (show.find("fastethernet") != std::string::npos || show.find("0/0.1") != std::string::npos) return "R1";
  if (show.find("0.1") != std::string::npos) return "R4";
  return show.find('/') != std::string::npos ? "R2" : "R3";
}

// Every show naming OSPF, EIGRP, RIP or frame relay, as the command tree
// offers it, on routers without the process: while another runs, after
// "no ip routing" (and "ip routing" alone, as the process went with it), and
// once the process is taken back; its twin, with the
// process running, prints. R3 and R5 share a serial link (a neighbour to
// list); R1 and R4 have a sub-interface, R2 and R3 a loopback, for the
// shows that name one.
TEST_F(AbsentProcessShowsTest, EveryShowOfTheTreeForAnAbsentProcessPrintsNothing) {
  const struct {
    const char* family;
    std::vector<std::string> start, stop;  // typed in global configuration
    std::vector<std::string> other;        // another process, or none
    const char* neighbour;                 // what R3 lists of R5 once it runs
    const char* neighbours;                // the show that lists it
  } families[] = {
      {"ospf",
       {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0"},
       {"no router ospf 1"},
       {"router rip", "network 10.0.0.0"},
       "10.35.0.5",
       "show ip ospf neighbor"},
      {"eigrp",
       {"router eigrp 1", "network 10.0.0.0", "network 192.168.0.0"},
       {"no router eigrp 1"},
       {"router rip", "network 10.0.0.0"},
       "10.35.0.5",
       "show ip eigrp neighbors"},
      // OSPF goes as RIP comes: its routes would win over RIP's.
      {"rip",
       {"no router ospf 1", "router rip", "network 10.0.0.0"},
       {"no router rip"},
       {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0"},
       "10.35.0.5",
       "show ip rip database"},
      {"frame-relay",
       {"interface serial 0", "encapsulation frame-relay", "frame-relay map ip 10.35.0.5 102 broadcast"},
       {"interface serial 0", "no encapsulation frame-relay"},
       {},
       "10.35.0.5",
       "show frame-relay map"},
  };
  const std::map<std::string, std::vector<std::string>> addresses = {
      {"R1",
       {"interface fastethernet 0/0", "ip address 192.168.1.1 255.255.255.0", "interface serial 0/1",
        "ip address 10.12.0.1 255.255.255.0", "interface serial 0/0.1 point-to-point",
        "ip address 10.11.0.1 255.255.255.0"}},
      {"R2",
       {"interface ethernet 0/0", "ip address 192.168.2.1 255.255.255.0", "interface serial 0/0",
        "ip address 10.12.0.2 255.255.255.0", "interface loopback 5", "ip address 2.2.2.2 255.255.255.255"}},
      {"R3",
       {"interface ethernet 0", "ip address 192.168.3.1 255.255.255.0", "interface serial 0",
        "ip address 10.35.0.3 255.255.255.0", "interface loopback 5", "ip address 3.3.3.3 255.255.255.255"}},
      {"R4", {"interface serial 0.1 point-to-point", "ip address 10.44.0.4 255.255.255.0"}},
      {"R5",
       {"interface serial 0/0", "ip address 10.35.0.5 255.255.255.0", "interface ethernet 0/0",
        "ip address 10.55.0.5 255.255.255.0", "no shutdown"}},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.family);
    const auto shows = ShowsOf(f.family);
    ASSERT_FALSE(shows.empty());
    auto expectEach = [&](bool prints, const char* when) {
      for (const auto& show : shows) {
        At(RouterFor(show));
        const std::string shown = Show(show);
        if (prints)
          EXPECT_NE(shown, "") << show << " printed nothing " << when;
        else
          EXPECT_EQ(shown, "") << show << " printed something " << when;
      }
    };
    SetUp();
    configfiles::LoadLabFile(s, std::string(SHOW_TEST_LAB_DIR) + "/ospf-lan.exp");
    Type("");
    for (const auto& [router, lines] : addresses) {
      Configure(router, lines);
      Configure(router, f.other);
    }
    expectEach(false, "without the process");

    // Frame relay is R3's and R5's Serial0 alone; a process runs on every router.
    const bool routing = std::string(f.family) != "frame-relay";
    const std::vector<std::string> routers =
        routing ? std::vector<std::string>{"R1", "R2", "R3", "R4", "R5"} : std::vector<std::string>{"R3"};
    for (const auto& router : routers) Configure(router, f.start);
    expectEach(true, "with the process");
    At("R3");
    EXPECT_NE(Show(f.neighbours).find(f.neighbour), std::string::npos) << f.neighbours;

    if (routing) {
      for (const auto& router : routers) Configure(router, {"no ip routing"});
      expectEach(false, "after no ip routing");
      // It took the processes with it: back on, routing has none.
      for (const auto& router : routers) Configure(router, {"ip routing"});
      expectEach(false, "with ip routing back");
      for (const auto& router : routers) Configure(router, f.start);
      expectEach(true, "with the process typed again");
    }
    for (const auto& router : routers) Configure(router, f.stop);
    expectEach(false, "once the process is taken back");
  }
}

// Frame relay's circuits: a router without one prints nothing, whether the
// encapsulation was taken off or the DLCI asked for is not there.
TEST_F(AbsentProcessShowsTest, WithoutACircuitShowFrameRelayPvcPrintsNothing) {
  MoveTo("R1");
  Lines({"enable", "configure terminal", "interface serial 0", "encapsulation frame-relay", "no shutdown",
         "frame-relay map ip 10.1.1.2 102 broadcast", "end"});
  EXPECT_NE(Show("show frame-relay pvc").find("PVC Statistics for interface Serial0 "), std::string::npos);
  EXPECT_NE(Show("sh fr pvc 102").find("DLCI = 102 "), std::string::npos);
  EXPECT_EQ(Show("show frame-relay pvc 555"), "");
  Lines({"configure terminal", "interface serial 0", "no encapsulation frame-relay", "end"});
  EXPECT_EQ(Show("show frame-relay pvc"), "");
  EXPECT_EQ(Show("show frame-relay pvc 102"), "");
}

// show ip ospf interface takes a sub-interface, typed whole or shortened,
// as it takes a main interface; one the router does not have is unknown.
TEST_F(AbsentProcessShowsTest, ShowIpOspfInterfaceTakesASubInterface) {
  configfiles::LoadLabFile(s, testsupport::DataDir() + "/labs/frame-relay.exp");
  Type("");
  for (const char* router : {"Branch", "Core"}) {
    MoveTo(router);
    const std::string address = std::string("10.30.1.") + (router[0] == 'B' ? "1" : "2");
    Lines({"enable", "configure terminal", "interface serial 0/0", "encapsulation frame-relay", "no shutdown"});
    Type("interface serial 0/0.301 point-to-point");
    Type("ip address " + address + " 255.255.255.0");
    Lines({"frame-relay interface-dlci 301", "exit", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "end"});
  }
  for (const char* line : {"show ip ospf interface serial 0/0.301", "sh ip os int s0/0.301"}) {
    SCOPED_TRACE(line);
    const std::string shown = Show(line);
    EXPECT_EQ(shown.rfind("Serial0/0.301 is up, line protocol is up", 0), 0u) << shown;
    EXPECT_NE(shown.find("Internet Address 10.30.1.2/24, Area 0"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Adjacent with neighbor 192.168.10.1"), std::string::npos) << shown;
  }
  EXPECT_NE(Show("show ip ospf interface serial 0/0").find("OSPF not enabled on this interface"), std::string::npos);
  EXPECT_EQ(Show("show ip ospf interface serial 0/0.302"), "Command Not Found");
}

}  // namespace
