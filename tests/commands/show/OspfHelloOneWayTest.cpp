// A router whose own hellos a neighbour's inbound list drops still takes the
// neighbour's, which never name it: it lists that neighbour in INIT, on a
// switch and on a serial link alike, and again once the network is saved
// and loaded back, since the list that causes it is configuration. The
// neighbour, which hears nothing of it, lists nothing.
#include <gtest/gtest.h>

#include <string>

#include "OspfLan.h"
#include "support/SaveAndLoad.h"

namespace {

class OspfHelloOneWayTest : public showtest::OspfLan {};

// Five routers on one switch, typed R1 to R5; R2's list 7 denies R4.
TEST_F(OspfHelloOneWayTest, ANeighbourHeardOneWayIsInitBeforeAndAfterALoad) {
  Load("five-routers-on-a-switch");
  for (const std::string r : {"R1", "R2", "R3", "R4", "R5"}) {
    if (r == "R2") Configure(r, {"access-list 7 deny 10.0.0.4", "access-list 7 permit any"});
    const std::string address = "ip address 10.0.0." + r.substr(1) + " 255.255.255.0";
    MoveTo(r);
    Lines({"enable", "configure terminal", "interface ethernet 0", address.c_str(), "no shutdown"});
    if (r == "R2") Lines({"ip access-group 7 in"});
    Lines({"router ospf 1", "network 10.0.0.0 0.0.0.255 area 0", "end"});
  }
  for (const char* when : {"typed", "saved and loaded back"}) {
    SCOPED_TRACE(when);
    const std::string onR4 = Neighbours("R4");
    EXPECT_NE(onR4.find("10.0.0.2 INIT/DROTHER 10.0.0.2 Ethernet0;"), std::string::npos) << onR4;
    EXPECT_EQ(onR4.find("FULL/DROTHER 10.0.0.2"), std::string::npos) << onR4;
    EXPECT_NE(At("R4", "show ip ospf interface ethernet 0").find("Neighbor Count is 3, Adjacent neighbor count is 3"),
              std::string::npos);
    EXPECT_EQ(Neighbours("R2").find("10.0.0.4"), std::string::npos);
    testsupport::SaveAndLoadBack(s, con);
  }
}

// R1 and R2 of the OSPF LAN meet on the switch and on a serial link; R2's
// list 3 on its serial end denies R1: R1 holds R2 in INIT there, FULL on
// the switch. With the list gone both links are FULL.
TEST_F(OspfHelloOneWayTest, OnASerialLinkTheInitNeighbourHasNoRole) {
  R1();
  R2();
  Configure("R2", {"access-list 3 deny 10.1.2.1", "access-list 3 permit any", "interface serial 0/0",
                   "ip access-group 3 in"});
  EXPECT_EQ(Neighbours("R1"), "2.2.2.2 FULL/BDR 10.0.0.2 FastEthernet0/0;2.2.2.2 INIT/ - 10.1.2.2 Serial0/1;");
  EXPECT_EQ(Neighbours("R2"), "1.1.1.1 FULL/DR 10.0.0.1 Ethernet0/0;");
  EXPECT_NE(At("R1", "show ip ospf interface serial 0/1").find("Neighbor Count is 0, Adjacent neighbor count is 0"),
            std::string::npos);

  Configure("R2", {"interface serial 0/0", "no ip access-group 3 in"});
  EXPECT_EQ(Neighbours("R1"), "2.2.2.2 FULL/BDR 10.0.0.2 FastEthernet0/0;2.2.2.2 FULL/ - 10.1.2.2 Serial0/1;");
}

}  // namespace
