// "network" under RIP, EIGRP and OSPF, and "no router ...", on small
// networks in the live tables: what the kept statements cover, as the
// network model works it out.
#include "RoutingFixture.h"
#include "net/Current.h"

namespace {

using commandtest::Three;
using routingtest::RoutingTest;
using routingtest::Rows;

// R1 Ethernet0 10.1.1.1/24, Serial0 10.1.2.1/24 linked to R2 Serial0
// 10.1.2.2/24; R2 Serial1 10.2.0.1/16 linked to R3 Serial0 10.2.0.2/16.
class NetworkCommandTest : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    testsupport::FixtureNetwork net(s);
    for (const char* r : {"R1", "R2", "R3"}) net.Device(r, 1);
    net.Interface("R1", "Ethernet0", "10.1.1.1", "255.255.255.0");
    net.Interface("R1", "Serial0", "10.1.2.1", "255.255.255.0");
    net.Interface("R2", "Serial0", "10.1.2.2", "255.255.255.0");
    net.Interface("R2", "Serial1", "10.2.0.1", "255.255.0.0");
    net.Interface("R3", "Serial0", "10.2.0.2", "255.255.0.0");
    net.Link("R1", "Serial0", "R2", "Serial0");
    net.Link("R2", "Serial1", "R3", "Serial0");
  }
  void NoRouter(const std::string& router, const std::string& protocol) {
    At(router, "1", "(config)#");
    s.pos.CurRouterProtocol = net::tables::ProtocolOfLetter(protocol);
    commands::Context line(s, args, Here());
    commands::routing::RemoveRoutingProtocol(line);
  }
  // Each interface of the network as "device interface letter", the letter
  // of `p` where it runs and "d" elsewhere; OSPF's with its area (-1: none).
  Rows Coverage(net::Protocol p) {
    const net::Network& n = net::CurrentModel(s).network;
    const char* letter = p == net::Protocol::Rip ? "r" : p == net::Protocol::Ospf ? "o" : "e";
    Rows out;
    for (const net::Device& d : n.devices)
      for (net::IfaceId id : d.interfaces) {
        const net::Interface& f = n.iface(id);
        std::string mark = f.covered[net::Index(p)] ? letter : "d";
        if (p == net::Protocol::Ospf) mark += f.area ? std::to_string(*f.area) : "-1";
        out.push_back(d.name + " " + f.name + " " + mark);
      }
    return out;
  }
};

TEST_F(NetworkCommandTest, RipAndEigrpCoverTheClassfulNetworkOfTheTypedAddress) {
  Network("R1", "r", "11.1.1.0");  // another class A network
  Network("R1", "r", "127.0.0.0");
  EXPECT_EQ(Coverage(net::Protocol::Rip),
            (Rows{"R1 Ethernet0 d", "R1 Serial0 d", "R2 Serial0 d", "R2 Serial1 d", "R3 Serial0 d"}));
  Network("R1", "r", "10.1.1.0");
  EXPECT_EQ(Coverage(net::Protocol::Rip),
            (Rows{"R1 Ethernet0 r", "R1 Serial0 r", "R2 Serial0 d", "R2 Serial1 d", "R3 Serial0 d"}))
      << "10.1.1.0 stands for 10.0.0.0: every 10.x interface of the router, and no other router's";
  Network("R2", "e", "10.2.0.0");
  EXPECT_EQ(Coverage(net::Protocol::Eigrp),
            (Rows{"R1 Ethernet0 d", "R1 Serial0 d", "R2 Serial0 e", "R2 Serial1 e", "R3 Serial0 d"}));
  EXPECT_EQ(Coverage(net::Protocol::Ospf),
            (Rows{"R1 Ethernet0 d-1", "R1 Serial0 d-1", "R2 Serial0 d-1", "R2 Serial1 d-1", "R3 Serial0 d-1"}));
}

// Addresses are unique through the commands, but a loaded network may hold
// one twice: another router's interface does not join this router's process.
TEST_F(NetworkCommandTest, OnlyTheConsolesRouterIsCovered) {
  testsupport::FixtureNetwork more(s);
  more.Device("R1", 1);
  more.Device("R9", 1);
  more.Interface("R1", "Ethernet0", "10.1.1.1", "255.255.255.0");
  more.Interface("R9", "Ethernet0", "10.1.1.1", "255.255.255.0");
  Network("R1", "r", "10.1.1.0");
  Network("R1", "o", "10.1.1.0", "0.0.0.255", 1);
  EXPECT_EQ(Coverage(net::Protocol::Rip), (Rows{"R1 Ethernet0 r", "R9 Ethernet0 d"}));
  EXPECT_EQ(Coverage(net::Protocol::Ospf), (Rows{"R1 Ethernet0 o1", "R9 Ethernet0 d-1"}));
}

TEST_F(NetworkCommandTest, OspfPutsTheWildcardsInterfacesIntoTheArea) {
  Network("R1", "o", "10.1.2.0", "0.0.0.255", 1);
  EXPECT_EQ(Coverage(net::Protocol::Ospf),
            (Rows{"R1 Ethernet0 d-1", "R1 Serial0 o1", "R2 Serial0 d-1", "R2 Serial1 d-1", "R3 Serial0 d-1"}));
  Network("R2", "o", "10.2.0.0", "0.0.0.3", 3);         // 10.2.0.1: only the two low bits differ
  Network("R3", "o", "1.1.1.1", "255.255.255.255", 4);  // every addressed interface
  EXPECT_EQ(Coverage(net::Protocol::Ospf),
            (Rows{"R1 Ethernet0 d-1", "R1 Serial0 o1", "R2 Serial0 d-1", "R2 Serial1 o3", "R3 Serial0 o4"}));
  // The first statement of the router's list that matches decides: a
  // broader one typed later leaves the interface in its area.
  Network("R1", "o", "10.1.0.0", "0.0.255.255", 0);
  EXPECT_EQ(Coverage(net::Protocol::Ospf).at(1), "R1 Serial0 o1");
  EXPECT_EQ(Coverage(net::Protocol::Rip),
            (Rows{"R1 Ethernet0 d", "R1 Serial0 d", "R2 Serial0 d", "R2 Serial1 d", "R3 Serial0 d"}));
}

TEST_F(NetworkCommandTest, RemovingAProcessForgetsItsStatementsOnly) {
  Network("R1", "r", "10.1.1.0");
  Network("R1", "r", "172.16.0.0");
  Network("R1", "o", "10.1.0.0", "0.0.255.255", 0);
  Network("R1", "o", "192.168.7.1", "0.0.0.0", 0);
  Network("R2", "r", "10.1.2.0");
  NoRouter("R1", "r");
  EXPECT_EQ(s.pos.CurRouterProtocol, std::nullopt);
  EXPECT_EQ(Coverage(net::Protocol::Rip),
            (Rows{"R1 Ethernet0 d", "R1 Serial0 d", "R2 Serial0 r", "R2 Serial1 r", "R3 Serial0 d"}));
  EXPECT_EQ(Coverage(net::Protocol::Ospf).front(), "R1 Ethernet0 o0") << "OSPF keeps running";

  NoRouter("R1", "o");
  EXPECT_EQ(Coverage(net::Protocol::Ospf),
            (Rows{"R1 Ethernet0 d-1", "R1 Serial0 d-1", "R2 Serial0 d-1", "R2 Serial1 d-1", "R3 Serial0 d-1"}));
}

// The kept statement takes an interface addressed after it.
TEST_F(NetworkCommandTest, AnInterfaceAddressedAfterTheCommandIsCovered) {
  testsupport::FixtureNetwork more(s);
  more.Device("R1", 1);
  more.Interface("R1", "Ethernet0");
  Network("R1", "r", "10.1.1.0");
  EXPECT_EQ(Coverage(net::Protocol::Rip), Rows{"R1 Ethernet0 d"});
  At("R1", "1", "(config-if)#", "Ethernet0", "Ethernet0");
  ASSERT_TRUE(commands::SetInterfaceAddress(s, Here(), "10.1.1.1", "255.255.255.0"));
  EXPECT_EQ(Coverage(net::Protocol::Rip), Rows{"R1 Ethernet0 r"});
}

TEST_F(NetworkCommandTest, ARouterTheTablesDoNotKnowIsRefused) {
  Network("R8", "r", "10.1.1.0");
  EXPECT_NE(s.CmdResponse.find("R8"), std::string::npos) << s.CmdResponse;
  s.CmdResponse = "nill";
  Network("R1", "", "10.1.1.0");
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(Coverage(net::Protocol::Rip),
            (Rows{"R1 Ethernet0 d", "R1 Serial0 d", "R2 Serial0 d", "R2 Serial1 d", "R3 Serial0 d"}));
}

}  // namespace
