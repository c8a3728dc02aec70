// A setting that does nothing where it stands is no slip where no
// instruction asks for it: an access VLAN on the port a sublab makes a
// trunk, typed before or after the trunk, in full or abbreviated, draws no
// note and the sublab reaches DONE. Its twin, the VLAN an instruction asks
// for left on a port made a trunk, keeps that instruction open.
#include <gtest/gtest.h>

#include "SublabCases.h"

namespace {

using examtest::After;
using examtest::Case;

class IdleSettings : public ::testing::Test {
 protected:
  examtest::FixtureLabs home_{""};
};

TEST_F(IdleSettings, AnAccessVlanOnTheTrunkPortIsNoSlip) {
  const std::string sublab = "VLANs and a trunk on the 2950";
  const Case cases[] = {
      {sublab, {After("2950 switchport mode trunk", {"!switchport access vlan 10"})}, ""},
      {sublab, {After("2950 interface FastEthernet 0/12", {"!switchport access vlan 10"})}, ""},
      {sublab, {After("2950 interface FastEthernet 0/12", {"!sw acc vl 20"})}, ""},
      // Typed again once the trunk stands, from global configuration.
      {sublab, {After("2950 switchport mode trunk", {"exit", "int fa0/12", "!switchport access vlan 20"})}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changes.front().at + ": " + c.changes.front().lines.back());
    examtest::Walked w = examtest::Walk(c);
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(examtest::Printed(w), "");
    EXPECT_TRUE(w.done) << w.text;
  }
}

TEST_F(IdleSettings, TheVlanAskedOnAPortMadeATrunkIsStillHeld) {
  examtest::Walked w = examtest::Walk(
      {"VLANs and a trunk on the 2950", {After("2950 switchport access vlan 20", {"!switchport mode trunk"})}, ""});
  ASSERT_EQ(w.error, "");
  EXPECT_NE(
      w.said.find("switchport access vlan 20 on FastEthernet0/3 (on a trunk), where it asks for 20 on an access port"),
      std::string::npos)
      << w.said;
  EXPECT_FALSE(w.everDone) << w.text;
}

}  // namespace
