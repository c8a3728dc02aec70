// OSPF stub areas and virtual links on a small network in the live tables.
#include "RoutingFixture.h"

namespace {

using routingtest::RoutingTest;
using routingtest::Rows;

// R1: Ethernet0 10.0.0.1 area 0, Serial0 10.1.1.1 area 1 to R2, Serial1
// 10.5.5.1 area 2 to R3. R2: Serial0 10.1.1.2 area 1, Serial1 10.3.3.1
// area 3. R3: Serial0 10.5.5.2 area 2. Router ids: each one's highest address.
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
    net.Interface("R2", "Serial1", "10.3.3.1", "255.255.255.0");
    net.Interface("R3", "Serial0", "10.5.5.2", "255.255.255.0");
    net.Link("R1", "Serial0", "R2", "Serial0");
    net.Link("R1", "Serial1", "R3", "Serial0");
    Ospf("R2", "10.1.1.0", 1);
    Ospf("R2", "10.3.3.0", 3);
    Ospf("R3", "10.5.5.0", 2);
    Ospf("R1", "10.0.0.0", 0);
    Ospf("R1", "10.1.1.0", 1);
    Ospf("R1", "10.5.5.0", 2);
    db.Exec(
        "UPDATE ospf_dev SET device_id = CASE dev_name WHEN 'R1' THEN '10.5.5.1' WHEN 'R2' THEN '10.3.3.1' "
        "ELSE '10.5.5.2' END");
  }
  void Ospf(const std::string& router, const std::string& network, long long area) {
    Network(router, "o", network, "0.0.0.255", area);
  }
  std::string Stub(const std::string& router, long long area, const std::string& type) {
    At(router, "1", "(config-router)#");
    return commands::routing::ConfigStubArea(s, area, type);
  }
  std::string VirtualLink(const std::string& router, long long area, const std::string& id) {
    At(router, "1", "(config-router)#");
    return commands::routing::ConfigVirtualLink(s, area, id);
  }
  Rows AreaTypes() {
    return Read(
        "SELECT d.dev_name || ' ' || i.int_name || ' ' || int_area_type || nxt_int_area_type FROM ospf_ip i "
        "JOIN rout_dev d ON d.dev_no = i.ref ORDER BY i.rowid");
  }
  Rows Links() {
    return Read(
        "SELECT dev_name || ' ' || virtual_link || ' ' || transit_area || ' ' || vlink_to_router FROM ospf_dev "
        "ORDER BY rowid");
  }
  Rows Joined(long long area) {
    return Read("SELECT DISTINCT con_to_backbone FROM ospf_ip WHERE int_area_num = ?", {area});
  }
  Rows State() {
    Rows all = Read("SELECT * FROM ospf_ip ORDER BY rowid");
    for (auto& r : Links()) all.push_back(r);
    for (auto& e : s.VirtualLinkList) all.push_back("pending " + e);
    return all;
  }
};

TEST_F(OspfAreasTest, EachRouterDeclaresTheStubTypeOfItsOwnInterfaces) {
  Rows before = AreaTypes();
  EXPECT_EQ(Stub("R1", 0, "S"), commands::routing::kBackboneNotStub);
  EXPECT_EQ(AreaTypes(), before);

  EXPECT_EQ(Stub("R1", 2, "S"), "");
  EXPECT_EQ(AreaTypes(), (Rows{"R1 Ethernet0 NN", "R1 Serial0 NN", "R1 Serial1 SN", "R2 Serial0 NN", "R2 Serial1 NN",
                               "R3 Serial0 NS"}));
  EXPECT_EQ(Stub("R1", 2, "T"), "");
  EXPECT_EQ(AreaTypes(), (Rows{"R1 Ethernet0 NN", "R1 Serial0 NN", "R1 Serial1 TN", "R2 Serial0 NN", "R2 Serial1 NN",
                               "R3 Serial0 NT"}));

  EXPECT_NE(Stub("R8", 2, "S").find("R8"), std::string::npos);
}

TEST_F(OspfAreasTest, AStubAreaIsNoTransitArea) {
  Stub("R3", 2, "S");
  Rows before = State();
  EXPECT_EQ(VirtualLink("R1", 2, "10.5.5.2"), commands::routing::kStubNotTransit);
  EXPECT_EQ(State(), before);
}

TEST_F(OspfAreasTest, TheSecondEndPutsTheLinkInForceOnBoth) {
  struct Case {
    const char *first, *firstId, *second, *secondId;
  };
  for (const Case& c : {Case{"R1", "10.3.3.1", "R2", "10.5.5.1"}, Case{"R2", "10.5.5.1", "R1", "10.3.3.1"}}) {
    SetUp();
    SCOPED_TRACE(c.first);
    ASSERT_EQ(Joined(3), Rows{"0"});
    Rows before = Read("SELECT * FROM ospf_ip ORDER BY rowid");
    EXPECT_EQ(VirtualLink(c.first, 1, c.firstId), "");
    EXPECT_EQ(s.VirtualLinkList, (std::vector<std::string>{std::string(c.first) + c.second}));
    EXPECT_EQ(Read("SELECT * FROM ospf_ip ORDER BY rowid"), before);
    EXPECT_EQ(Links(), (Rows{"R1 0 0 UA", "R2 0 0 UA", "R3 0 0 UA"}));

    EXPECT_EQ(VirtualLink(c.second, 1, c.secondId), "");
    EXPECT_EQ(Links(), (Rows{"R1 1 1 10.3.3.1", "R2 1 1 10.5.5.1", "R3 0 0 UA"}));
    EXPECT_EQ(Joined(3), Rows{"1"}) << "R2's area beyond the transit area reaches the backbone";
    EXPECT_TRUE(s.VirtualLinkList.empty());
  }
}

TEST_F(OspfAreasTest, ARequestThatCannotStandIsDroppedSilently) {
  struct Case {
    const char* router;
    long long area;
    const char* id;
  };
  Rows before = State();
  for (const Case& c : {Case{"R1", 1, "10.1.1.2"},  // R2's address, but not its highest
                        Case{"R1", 1, "10.9.9.9"},  // nobody's
                        Case{"R1", 1, "10.0.0.1"},  // R1's own
                        Case{"R1", 3, "10.3.3.1"},  // R1 has no interface in area 3
                        Case{"R2", 3, "10.5.5.1"},  // nor has the far end
                        Case{"R8", 1, "10.3.3.1"}}) {
    VirtualLink(c.router, c.area, c.id);
    EXPECT_EQ(State(), before) << c.router << " area " << c.area << " " << c.id;
  }
  // Without an area-0 interface on either router no link can stand.
  db.Exec("UPDATE ospf_ip SET int_area_num = -1 WHERE int_area_num = 0");
  before = State();
  EXPECT_EQ(VirtualLink("R1", 1, "10.3.3.1"), "");
  EXPECT_EQ(State(), before);
}

TEST_F(OspfAreasTest, EachCompletionConsumesOneRequest) {
  VirtualLink("R1", 1, "10.3.3.1");
  VirtualLink("R3", 2, "10.5.5.1");
  VirtualLink("R1", 1, "10.3.3.1");
  EXPECT_EQ(s.VirtualLinkList, (std::vector<std::string>{"R1R2", "R3R1", "R1R2"}));
  VirtualLink("R2", 1, "10.5.5.1");
  EXPECT_EQ(s.VirtualLinkList, (std::vector<std::string>{"R3R1", "R1R2"}));
}

}  // namespace
