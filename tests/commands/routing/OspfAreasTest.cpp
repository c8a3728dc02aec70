// OSPF stub areas and virtual links on a small network in the live tables.
#include "RoutingFixture.h"
#include "commands/routing/RoutingStatements.h"
#include "common/Ipv4.h"
#include "net/Current.h"
#include "store/RouterVariables.h"

namespace {

using routingtest::RoutingTest;
using routingtest::Rows;

// R1: Ethernet0 10.0.0.1 area 0, Serial0 10.1.1.1 area 1 to R2, Serial1
// 10.5.5.1 area 2 to R3. R2: Serial0 10.1.1.2 area 1, Ethernet0 10.3.3.1
// area 3 (a LAN port, up without a cable). R3: Serial0 10.5.5.2 area 2. Router ids: each one's highest
// address. What the statements do is read from the network model.
class OspfAreasTest : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    testsupport::FixtureNetwork net(s);
    for (const char* r : {"R1", "R2", "R3"}) net.Device(r, 1);
    net.Interface("R1", "Ethernet0", "10.0.0.1", "255.255.255.0");
    net.Interface("R1", "Serial0", "10.1.1.1", "255.255.255.0");
    net.Interface("R1", "Serial1", "10.5.5.1", "255.255.255.0");
    net.Interface("R2", "Serial0", "10.1.1.2", "255.255.255.0");
    net.Interface("R2", "Ethernet0", "10.3.3.1", "255.255.255.0");
    net.Interface("R3", "Serial0", "10.5.5.2", "255.255.255.0");
    net.Link("R1", "Serial0", "R2", "Serial0");
    net.Link("R1", "Serial1", "R3", "Serial0");
    Ospf("R2", "10.1.1.0", 1);
    Ospf("R2", "10.3.3.0", 3);
    Ospf("R3", "10.5.5.0", 2);
    Ospf("R1", "10.0.0.0", 0);
    Ospf("R1", "10.1.1.0", 1);
    Ospf("R1", "10.5.5.0", 2);
  }
  // The lines as their actions run them: the refusal, else the statement kept.
  void Ospf(const std::string& router, const std::string& network, long long area) {
    Network(router, "o", network, "0.0.0.255", area);
    commands::routing::KeepNetworkStatement(s, s.pos.CurDeviceColumn, net::Protocol::Ospf, network, "0.0.0.255", area);
  }
  std::string Stub(const std::string& router, long long area, const std::string& type) {
    At(router, "1", "(config-router)#");
    std::string answer = commands::routing::ConfigStubArea(s, s.pos.CurDeviceColumn, area);
    if (answer.empty()) commands::routing::KeepStubStatement(s, s.pos.CurDeviceColumn, area, type == "T");
    return answer;
  }
  std::string VirtualLink(const std::string& router, long long area, const std::string& id) {
    At(router, "1", "(config-router)#");
    std::string answer = commands::routing::ConfigVirtualLink(s, s.pos.CurDeviceColumn, area);
    if (answer.empty()) commands::routing::KeepVirtualLinkStatement(s, s.pos.CurDeviceColumn, area, id);
    return answer;
  }
  const net::Model& Model() { return net::CurrentModel(s); }
  // Each interface's area type as the model works it out.
  Rows AreaTypes() {
    Rows out;
    const net::Network& n = Model().network;
    for (const net::Interface& f : n.interfaces)
      out.push_back(n.device(f.device).name + " " + f.name + " " +
                    (f.areaType == net::AreaType::Stub            ? "S"
                     : f.areaType == net::AreaType::TotallyStubby ? "T"
                                                                  : "N"));
    return out;
  }
  // Each router's virtual link in force: "router 1 area far-id", or "router 0 0 UA".
  Rows Links() {
    Rows out;
    const net::Model& m = Model();
    for (const net::Device& d : m.network.devices) {
      const auto& links = m.routing.VirtualLinksOf(d.id);
      out.push_back(d.name + (links.empty() ? std::string(" 0 0 UA")
                                            : " 1 " + std::to_string(links.front().area) + " " +
                                                  common::FormatIpv4(*m.network.device(links.front().peer).routerId)));
    }
    return out;
  }
  // Whether R1, on the backbone, routes to R2's area 3.
  bool BackboneReachesArea3() {
    const net::Model& m = Model();
    auto route = m.routing.Lookup(m.network.FindDevice("R1")->id, *common::ParseIpv4("10.3.3.1"));
    return route.has_value();
  }
};

TEST_F(OspfAreasTest, EachRouterDeclaresTheStubTypeOfItsOwnInterfaces) {
  Rows before = AreaTypes();
  EXPECT_EQ(Stub("R1", 0, "S"), commands::routing::kBackboneNotStub);
  EXPECT_EQ(AreaTypes(), before);

  EXPECT_EQ(Stub("R1", 2, "S"), "");
  EXPECT_EQ(AreaTypes(),
            (Rows{"R1 Ethernet0 N", "R1 Serial0 N", "R1 Serial1 S", "R2 Ethernet0 N", "R2 Serial0 N", "R3 Serial0 N"}));
  EXPECT_EQ(Stub("R1", 2, "T"), "");
  EXPECT_EQ(AreaTypes(),
            (Rows{"R1 Ethernet0 N", "R1 Serial0 N", "R1 Serial1 T", "R2 Ethernet0 N", "R2 Serial0 N", "R3 Serial0 N"}));
  // R1 stub, R3 not: no adjacency on their link until both agree.
  auto adjacent = [&] {
    return !Model().routing.Neighbours(Model().network.FindDevice("R3")->id, net::Protocol::Ospf).empty();
  };
  EXPECT_FALSE(adjacent());
  EXPECT_EQ(Stub("R3", 2, "S"), "");
  EXPECT_TRUE(adjacent()) << "totally stubby and stub ends share the stub flag";

  EXPECT_NE(Stub("R8", 2, "S").find("R8"), std::string::npos);
}

TEST_F(OspfAreasTest, AStubAreaIsNoTransitArea) {
  Stub("R3", 2, "S");
  Rows before = Links();
  EXPECT_EQ(VirtualLink("R1", 2, "10.5.5.2"), commands::routing::kStubNotTransit);
  EXPECT_EQ(Links(), before);
}

TEST_F(OspfAreasTest, TheSecondEndPutsTheLinkInForceOnBoth) {
  struct Case {
    const char *first, *firstId, *second, *secondId;
  };
  for (const Case& c : {Case{"R1", "10.3.3.1", "R2", "10.5.5.1"}, Case{"R2", "10.5.5.1", "R1", "10.3.3.1"}}) {
    SetUp();
    SCOPED_TRACE(c.first);
    ASSERT_FALSE(BackboneReachesArea3());
    EXPECT_EQ(VirtualLink(c.first, 1, c.firstId), "");
    EXPECT_EQ(Links(), (Rows{"R1 0 0 UA", "R2 0 0 UA", "R3 0 0 UA"}));
    EXPECT_FALSE(BackboneReachesArea3());

    EXPECT_EQ(VirtualLink(c.second, 1, c.secondId), "");
    EXPECT_EQ(Links(), (Rows{"R1 1 1 10.3.3.1", "R2 1 1 10.5.5.1", "R3 0 0 UA"}));
    EXPECT_TRUE(BackboneReachesArea3()) << "R2's area beyond the transit area reaches the backbone";
  }
}

TEST_F(OspfAreasTest, ARequestThatCannotStandIsDroppedSilently) {
  struct Case {
    const char* router;
    long long area;
    const char* id;
  };
  Rows before = Links();
  for (const Case& c : {Case{"R1", 1, "10.1.1.2"},  // R2's address, but not its highest
                        Case{"R1", 1, "10.9.9.9"},  // nobody's
                        Case{"R1", 1, "10.0.0.1"},  // R1's own
                        Case{"R1", 3, "10.3.3.1"},  // R1 has no interface in area 3
                        Case{"R2", 3, "10.5.5.1"},  // nor has the far end
                        Case{"R8", 1, "10.3.3.1"}}) {
    VirtualLink(c.router, c.area, c.id);
    EXPECT_EQ(Links(), before) << c.router << " area " << c.area << " " << c.id;
  }
  // Without an area-0 interface on either router no link can stand.
  store::RouterVariables(db, s.tables).Set("ospf_networks", "R1", "10.1.1.0 0.0.0.255 1;10.5.5.0 0.0.0.255 2");
  before = Links();
  EXPECT_EQ(VirtualLink("R1", 1, "10.3.3.1"), "");
  EXPECT_EQ(Links(), before);
}

}  // namespace
