// A switch's VLAN interfaces: the interface of VLAN 1 is the management
// interface the switch always had (its address in the FastEthernet1
// variables, as every saved file keeps it); an interface typed for any
// other VLAN ("interface vlan 10") is kept in the device variable
// `vlan_interfaces`, one entry per VLAN: "N[ ADDRESS MASK][ shutdown]",
// entries joined by ";".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/RouterVariables.h"

namespace store {

struct VlanInterface {
  int vlan = 1;
  std::string address, mask;  // dotted, as typed; both empty when it has none
  bool shutdown = false;
};

// The device's VLAN interfaces: VLAN 1's first, then the others by number.
// A device without the variables (a router, a PC) has none.
std::vector<VlanInterface> VlanInterfaces(RouterVariables& vars, const std::string& device);
std::optional<VlanInterface> FindVlanInterface(RouterVariables& vars, const std::string& device, int vlan);

// Stores the interface of a VLAN other than 1, replacing the one it had.
void StoreVlanInterface(RouterVariables& vars, const std::string& device, const VlanInterface& interface);
// The interface of a VLAN other than 1 goes with its address; the last one
// gone leaves the variable as the device started with it.
void RemoveVlanInterface(RouterVariables& vars, const std::string& device, int vlan);

// The address of every VLAN interface of every device, for the test that an
// address is not held twice; VLAN 1's shipped (pristine) values count too.
struct HeldVlanAddress {
  std::string device;
  int vlan = 1;
  bool pristine = false;
  std::string address;
};
std::vector<HeldVlanAddress> VlanInterfaceAddresses(RouterVariables& vars);

}  // namespace store
