// Interface addresses in the routing tables: the duplicate test and the
// interface's own rows. What follows from an address (the router id, what
// the link peer sees) no command stores: the network model works it out.
#include "ExecutorTest.h"

using namespace commandtest;
using commands::IsAddressAssigned;
using commands::RemoveIpAddress;
using commands::SetInterfaceAddress;

namespace {

class InterfaceAddressesTest : public ExecutorTest {};

// The /24 mask used wherever the mask does not matter to the check; the /16 below is there to show
// that a mask is replaced along with its address.
const char* kMask = "255.255.255.0";

}  // namespace

TEST_F(InterfaceAddressesTest, AnAddressGoesToTheInterfacesOwnRowsAlone) {
  // Puts into one row the distinct next-hop address and mask of route_ip_def, the next hops of
  // ospf_ip_def and eigrp_ip_def, and the OSPF device ids. Any value other than the "UA" marker
  // here would mean a command stored something the model is meant to work out.
  auto derived = [&] {
    return Read(
        "SELECT (SELECT group_concat(DISTINCT next_hopip || ' ' || next_hopmask) FROM route_ip_def) || ' ' || "
        "(SELECT group_concat(DISTINCT next_hopip) FROM ospf_ip_def) || ' ' || "
        "(SELECT group_concat(DISTINCT next_hopip) FROM eigrp_ip_def) || ' ' || "
        "(SELECT group_concat(DISTINCT device_id) FROM ospf_dev_def)");
  };
  const Rows untouched = derived();
  // Five markers: route_ip_def gives two (address and mask), and the other three sources give one
  // each.
  ASSERT_EQ(untouched, Rows{"UA UA UA UA UA"});
  // Puts the session at R1's Serial0 in interface configuration, so Here() names that interface.
  At("R1", "1", "(config-if)#", "Serial0", "serial0");
  ASSERT_TRUE(SetInterfaceAddress(s, Here(), "10.1.1.1", kMask));
  EXPECT_EQ(Routing("ip, mask", "R1", "Serial0"), Three("10.1.1.1 255.255.255.0"));
  ASSERT_TRUE(SetInterfaceAddress(s, Here(), "10.2.2.1", "255.255.0.0"));
  EXPECT_EQ(Routing("ip, mask", "R1", "Serial0"), Three("10.2.2.1 255.255.0.0"));
  EXPECT_EQ(derived(), untouched) << "the peer's next hop and the router id are the model's";

  // Only the routing rows are checked after SetInterfaceAddress, so int_det is given the address
  // directly. That lets the check after removal show that int_det is cleared as well.
  db.Exec(
      "UPDATE int_det SET ip_address = '10.2.2.1', mask_address = '255.255.0.0' WHERE int_name = 'Serial0' AND ref = "
      "1");
  // Removal puts the "UA" marker back into address and mask.
  ASSERT_TRUE(RemoveIpAddress(s, Here()));
  EXPECT_EQ(Routing("ip, mask", "R1", "Serial0"), Three("UA UA"));
  EXPECT_EQ(IntDet("ip_address || ' ' || mask_address", "R1", "Serial0"), "UA UA");
  // The link stays.
  EXPECT_EQ(Routing("next_hop_devname, next_hop_intname", "R1", "Serial0"), Three("R2 Serial0"));
  EXPECT_EQ(derived(), untouched);
}

// Each refusal returns false and, as the count at the end shows, stores no address anywhere.
TEST_F(InterfaceAddressesTest, UnknownDeviceOrInterfaceWritesNothingUnderNumberZero) {
  // R9 is a device the fixture does not have.
  At("R9", "1", "(config-if)#", "Serial0", "serial0");
  EXPECT_FALSE(SetInterfaceAddress(s, Here(), "10.1.1.1", kMask));
  EXPECT_FALSE(RemoveIpAddress(s, Here()));
  At("R1", "1", "(config-if)#", "Serial7", "serial7");
  EXPECT_FALSE(SetInterfaceAddress(s, Here(), "10.1.1.1", kMask));
  At("R1", "1", "(config-if)#", "Serial0", "serial0");
  // An octet of 300 and a mask given as the "UA" marker are refused as well as unknown names.
  EXPECT_FALSE(SetInterfaceAddress(s, Here(), "10.1.1.300", kMask));
  EXPECT_FALSE(SetInterfaceAddress(s, Here(), "10.1.1.1", "UA"));
  // A peer that rout_dev does not know (a broken load) is no matter.
  db.Exec("UPDATE route_ip_def SET next_hop_devname = 'Ghost' WHERE int_name = 'Serial0' AND ref = 1");
  EXPECT_TRUE(SetInterfaceAddress(s, Here(), "10.1.1.1", kMask));
  // A count of 1 means only R1's Serial0 row took the address, and none of the five refused calls
  // wrote one.
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE ip <> 'UA'"), Rows{"1"});
}

TEST_F(InterfaceAddressesTest, AddressIsTakenByAnyOtherHolder) {
  At("R1", "1", "(config-if)#", "Serial0", "serial0");
  ASSERT_TRUE(SetInterfaceAddress(s, Here(), "10.1.1.1", kMask));
  // The comparison ignores case, so the interface asking is still recognised as the holder.
  s.pos.CurIntName = "SERIAL0";
  EXPECT_FALSE(IsAddressAssigned(s, Here(), "10.1.1.1")) << "its own interface, name in other letters";
  s.pos.CurIntName = "serial1";
  EXPECT_TRUE(IsAddressAssigned(s, Here(), "10.1.1.1")) << "another interface of the same device";
  At("R2", "1", "(config-if)#", "Serial0", "serial0");
  EXPECT_TRUE(IsAddressAssigned(s, Here(), "10.1.1.1")) << "another router";

  store::RouterVariables vars(db, s.tables);
  // Stores the 2950's management address in the router-variables table, one of the places
  // IsAddressAssigned searches.
  vars.Set("FastEthernet1_ip_address", "2950", "10.5.5.5");
  EXPECT_TRUE(IsAddressAssigned(s, Here(), "10.5.5.5")) << "a switch's management address";
  At("2950", "2", "(config-if)#", "vlan1", "");
  EXPECT_FALSE(IsAddressAssigned(s, Here(), "10.5.5.5")) << "the switch itself";
  db.Exec(
      "UPDATE routervariables_def_values SET pristine = '10.6.6.6' WHERE Config_Variable = "
      "'FastEthernet1_ip_address' AND Device_Name = '2950'");
  EXPECT_TRUE(IsAddressAssigned(s, Here(), "10.6.6.6")) << "the switch's shipped address stays taken";

  db.Exec("INSERT INTO frame_map_def (subint_num, subint_ip, ref) VALUES (1, '10.7.7.7', 2)");
  EXPECT_TRUE(IsAddressAssigned(s, Here(), "10.7.7.7")) << "a frame-relay sub-interface";
  EXPECT_FALSE(IsAddressAssigned(s, Here(), "10.8.8.8"));
  // The marker fills many rows, so treating it as an address would report it taken everywhere.
  EXPECT_FALSE(IsAddressAssigned(s, Here(), "UA")) << "a marker is no address";
}
