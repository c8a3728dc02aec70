// What OSPF routers remember between changes, typed on routers of every
// model but the 2501: the designated router and its backup keep their
// roles while they stay, whoever comes with a higher id; the DR leaving
// hands its role to the backup and a new backup is elected; a router keeps
// the id its process started with until the process is typed again, the
// router reloads or the network is loaded, and a saved network brings its
// ids back.
#include <gtest/gtest.h>

#include "OspfLan.h"
#include "common/Ui.h"
#include "support/SaveAndLoad.h"

namespace {

class OspfMemoryTest : public showtest::OspfLan {
 protected:
  // "ROUTER ROLE;" for each router on the LAN, as show ip ospf interface
  // gives its state there.
  std::string Roles() {
    std::string out;
    for (auto [router, lan] :
         {std::pair("R1", "fastethernet 0/0"), std::pair("R2", "ethernet 0/0"), std::pair("R3", "ethernet 0")}) {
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
};

TEST_F(OspfMemoryTest, TheDesignatedRouterKeepsItsRoleUntilItLeaves) {
  R1();
  R2();
  EXPECT_EQ(Roles(), "R1 BDR;R2 DR;");
  R3();
  EXPECT_EQ(Roles(), "R1 BDR;R2 DR;R3 DROTHER;") << "3.3.3.3 comes to a network whose roles are held";

  Configure("R2", {"interface ethernet 0/0", "shutdown"});
  EXPECT_EQ(Roles(), "R1 DR;R2 DOWN;R3 BDR;") << "the backup takes over, and a new backup is elected";
  Configure("R2", {"interface ethernet 0/0", "no shutdown"});
  EXPECT_EQ(Roles(), "R1 DR;R2 DROTHER;R3 BDR;") << "the old DR comes back to held roles";
  EXPECT_NE(At("R2", "show ip ospf neighbor").find("|1.1.1.1       1    FULL/DR      "), std::string::npos);
  EXPECT_NE(At("R1", "show ip ospf interface fastethernet 0/0")
                .find("|  Designated Router (ID) 1.1.1.1, Interface address 10.0.0.1|"
                      "  Backup Designated router (ID) 3.3.3.3, Interface address 10.0.0.3|"),
            std::string::npos);

  // Shut and opened again with no look in between: the router it is typed
  // on notices at once, and the others have moved on by the time it is back.
  Configure("R1", {"interface fastethernet 0/0", "shutdown", "no shutdown"});
  EXPECT_EQ(Roles(), "R1 DROTHER;R2 BDR;R3 DR;");
  EXPECT_NE(At("R1", "show ip ospf neighbor").find("|2.2.2.2       1    FULL/BDR     "), std::string::npos);

  // A router that reloads comes back as a newcomer too.
  Reload("R3");
  EXPECT_EQ(Roles(), "R1 BDR;R2 DR;R3 DROTHER;");
}

TEST_F(OspfMemoryTest, AProcessKeepsItsRouterIdUntilItStartsAgain) {
  R3();
  R5();
  EXPECT_EQ(RouterId("R5"), "192.168.5.1") << "its highest address, of a LAN port up without a cable";
  Configure("R5", {"interface ethernet 0/0", "shutdown"});
  EXPECT_EQ(RouterId("R5"), "192.168.5.1");
  EXPECT_NE(At("R3", "show ip ospf neighbor").find("|192.168.5.1       1    FULL/  -"), std::string::npos);

  testsupport::SaveAndLoadBack(s, con);
  EXPECT_EQ(RouterId("R5"), "192.168.5.1") << "the saved network brings its ids";
  EXPECT_EQ(RouterId("R3"), "3.3.3.3");

  Configure("R5", {"no router ospf 1", "router ospf 1", "network 10.3.5.0 0.0.0.255 area 1"});
  EXPECT_EQ(RouterId("R5"), "10.3.5.5") << "started again, without the shut port's address";
  EXPECT_NE(At("R3", "show ip ospf neighbor").find("|10.3.5.5       1    FULL/  -"), std::string::npos);
  Configure("R5", {"interface ethernet 0/0", "no shutdown"});
  EXPECT_EQ(RouterId("R5"), "10.3.5.5");

  Reload("R5");
  EXPECT_EQ(RouterId("R5"), "192.168.5.1") << "a reload starts the process again";
}

}  // namespace
