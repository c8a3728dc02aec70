// A show of a process or a circuit the router does not have prints nothing,
// not even its headings, as a router does; once the process runs, or the
// circuit is there, it prints as it always did. Typed at the console.
#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"
#include "support/TestDb.h"

namespace {

class AbsentProcessShowsTest : public testsupport::ConsoleWithOutput {};

TEST_F(AbsentProcessShowsTest, WithoutTheProcessItsShowsPrintNothing) {
  const struct {
    const char* show;
    const char* process;  // the line that starts it
    const char* network;  // its network statement
    const char* heading;  // what it prints once the process runs
  } cases[] = {
      {"show ip eigrp neighbors", "router eigrp 1", "network 10.0.0.0", "IP-EIGRP neighbors for process 1"},
      {"show ip eigrp topology", "router eigrp 1", "network 10.0.0.0", "IP-EIGRP Topology Table for AS(1)"},
      {"show ip eigrp interfaces", "router eigrp 1", "network 10.0.0.0", "IP-EIGRP interfaces for process 1"},
      {"show ip ospf virtual-links", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0",
       "Virtual link configured (1 yes, 0 no): 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show);
    SetUp();
    MoveTo("R1");
    Lines({"enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown",
           "router rip", "network 10.0.0.0", "end"});
    EXPECT_EQ(Show(c.show), "") << "another process runs";

    Lines({"configure terminal"});
    Type(c.process);
    Type(c.network);
    Lines({"end"});
    EXPECT_NE(Show(c.show).find(c.heading), std::string::npos);

    Lines({"configure terminal", "no ip routing", "end"});
    EXPECT_EQ(Show(c.show), "") << "no process runs without ip routing";
    Lines({"configure terminal", "ip routing"});
    Type("no " + std::string(c.process));
    Lines({"end"});
    EXPECT_EQ(Show(c.show), "") << "the process removed";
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
