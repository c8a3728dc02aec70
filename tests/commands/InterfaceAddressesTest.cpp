// Interface addresses in the routing tables: the duplicate test, the link
// peer's view of an address and the OSPF router id.
#include "ExecutorTest.h"
#include "common/Ipv4.h"

using namespace commandtest;
using commands::IsAddressAssigned;
using commands::RemoveIpAddress;
using commands::SetInterfaceAddress;
using common::RouterIdOutranks;

namespace {

class InterfaceAddressesTest : public ExecutorTest {};

const char* kMask = "255.255.255.0";

}  // namespace

TEST_F(InterfaceAddressesTest, PeerNextHopFollowsEveryChangeAndRemoval) {
  At("R1", "1", "(config-if)#", "Serial0", "serial0");
  ASSERT_TRUE(SetInterfaceAddress(s, "10.1.1.1", kMask));
  EXPECT_EQ(Routing("ip, mask", "R1", "Serial0"), Three("10.1.1.1 255.255.255.0"));
  EXPECT_EQ(Routing("next_hopip, next_hopmask", "R2", "Serial0"), Three("10.1.1.1 255.255.255.0"));

  ASSERT_TRUE(SetInterfaceAddress(s, "10.2.2.1", "255.255.0.0"));
  EXPECT_EQ(Routing("next_hopip, next_hopmask", "R2", "Serial0"), Three("10.2.2.1 255.255.0.0"));

  db.Exec(
      "UPDATE int_det SET ip_address = '10.2.2.1', mask_address = '255.255.0.0' WHERE int_name = 'Serial0' AND ref = "
      "1");
  ASSERT_TRUE(RemoveIpAddress(s));
  EXPECT_EQ(Routing("ip, mask", "R1", "Serial0"), Three("UA UA"));
  EXPECT_EQ(Routing("next_hopip, next_hopmask", "R2", "Serial0"), Three("UA UA"));
  EXPECT_EQ(IntDet("ip_address || ' ' || mask_address", "R1", "Serial0"), "UA UA");
  // Link columns and the other end's neighbours are left alone.
  EXPECT_EQ(Routing("next_hop_devname, next_hop_intname", "R1", "Serial0"), Three("R2 Serial0"));
  EXPECT_EQ(Routing("next_hopip", "R3", "Serial0"), Three("UA"));
}

TEST_F(InterfaceAddressesTest, UnlinkedInterfaceWritesOnlyItsOwnRows) {
  At("R1", "1", "(config-if)#", "Serial1", "serial1");
  ASSERT_TRUE(SetInterfaceAddress(s, "10.9.9.1", kMask));
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE next_hopip <> 'UA'"), Rows{"0"});
}

TEST_F(InterfaceAddressesTest, UnknownDeviceInterfaceOrPeerWritesNothingUnderNumberZero) {
  At("R9", "1", "(config-if)#", "Serial0", "serial0");
  EXPECT_FALSE(SetInterfaceAddress(s, "10.1.1.1", kMask));
  EXPECT_FALSE(RemoveIpAddress(s));
  At("R1", "1", "(config-if)#", "Serial7", "serial7");
  EXPECT_FALSE(SetInterfaceAddress(s, "10.1.1.1", kMask));
  At("R1", "1", "(config-if)#", "Serial0", "serial0");
  EXPECT_FALSE(SetInterfaceAddress(s, "10.1.1.300", kMask));
  EXPECT_FALSE(SetInterfaceAddress(s, "10.1.1.1", "UA"));
  // A peer that rout_dev does not know (a broken load) is skipped.
  db.Exec("UPDATE route_ip_def SET next_hop_devname = 'Ghost' WHERE int_name = 'Serial0' AND ref = 1");
  EXPECT_TRUE(SetInterfaceAddress(s, "10.1.1.1", kMask));
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE ip <> 'UA' OR next_hopip <> 'UA'"), Rows{"1"});
  EXPECT_EQ(Read("SELECT count(*) FROM ospf_dev_def WHERE device_id <> 'UA'"), Rows{"1"});
}

TEST_F(InterfaceAddressesTest, AddressIsTakenByAnyOtherHolder) {
  At("R1", "1", "(config-if)#", "Serial0", "serial0");
  ASSERT_TRUE(SetInterfaceAddress(s, "10.1.1.1", kMask));
  s.pos.CurIntName = "SERIAL0";
  EXPECT_FALSE(IsAddressAssigned(s, "10.1.1.1")) << "its own interface, name in other letters";
  s.pos.CurIntName = "serial1";
  EXPECT_TRUE(IsAddressAssigned(s, "10.1.1.1")) << "another interface of the same device";
  At("R2", "1", "(config-if)#", "Serial0", "serial0");
  EXPECT_TRUE(IsAddressAssigned(s, "10.1.1.1")) << "another router";

  store::RouterVariables vars(db, s.tables);
  vars.Set("FastEthernet1_ip_address", "2950", "10.5.5.5");
  EXPECT_TRUE(IsAddressAssigned(s, "10.5.5.5")) << "a switch's management address";
  At("2950", "2", "(config-if)#", "vlan1", "");
  EXPECT_FALSE(IsAddressAssigned(s, "10.5.5.5")) << "the switch itself";
  db.Exec(
      "UPDATE routervariables_def_values SET pristine = '10.6.6.6' WHERE Config_Variable = "
      "'FastEthernet1_ip_address' AND Device_Name = '2950'");
  EXPECT_TRUE(IsAddressAssigned(s, "10.6.6.6")) << "the switch's shipped address stays taken";

  db.Exec("INSERT INTO frame_map_def (subint_num, subint_ip, ref) VALUES (1, '10.7.7.7', 2)");
  EXPECT_TRUE(IsAddressAssigned(s, "10.7.7.7")) << "a frame-relay sub-interface";
  EXPECT_FALSE(IsAddressAssigned(s, "10.8.8.8"));
  EXPECT_FALSE(IsAddressAssigned(s, "UA")) << "a marker is no address";
}

TEST(RouterIdOrder, HighestAddressInNumericOrder) {
  struct Case {
    const char* stored;
    const char* address;
    bool outranks;
  } cases[] = {
      {"10.0.0.1", "9.1.1.1", true},
      {"9.9.9.9", "10.0.0.2", false},
      {"192.168.11.0", "192.168.1.10", true},
      {"192.168.1.10", "192.168.1.10", false},  // a tie gives the address
      {"UA", "1.1.1.1", false},
      {"1.1.1", "1.1.1.0", false},
      {"", "1.1.1.1", false},
  };
  for (auto& c : cases) EXPECT_EQ(RouterIdOutranks(c.stored, c.address), c.outranks) << c.stored << " vs " << c.address;
}

TEST_F(InterfaceAddressesTest, RouterIdOnlyRises) {
  auto id = [&] { return Read("SELECT device_id FROM ospf_dev_def WHERE dev_name = 'R1'").at(0); };
  At("R1", "1", "(config-if)#", "Serial0", "serial0");
  ASSERT_TRUE(SetInterfaceAddress(s, "10.1.1.1", kMask));
  EXPECT_EQ(id(), "10.1.1.1");
  s.pos.CurIntName = "serial1";
  ASSERT_TRUE(SetInterfaceAddress(s, "100.1.1.1", kMask));
  EXPECT_EQ(id(), "100.1.1.1") << "addresses rank as numbers";
  ASSERT_TRUE(SetInterfaceAddress(s, "9.1.1.1", kMask));
  EXPECT_EQ(id(), "100.1.1.1");
  ASSERT_TRUE(RemoveIpAddress(s));
  EXPECT_EQ(id(), "100.1.1.1") << "removal keeps the id";
}
