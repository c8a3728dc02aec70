// A switch as the network sees it: its ports carry the frames of their VLAN
// (a trunk every VLAN that exists) and hold no address. A port set to trunk
// is one; a port left in its default mode becomes one facing a port set to
// trunk, and two such ports stay access ports. The switch itself
// sends and receives on its VLAN interfaces, each on the segment of its VLAN.
// A port keeps its VLAN when the VLAN is deleted: it stays in the missing
// VLAN, inactive and forwarding nothing, until the VLAN is made again or the
// port is moved.
#pragma once

#include "net/Network.h"
#include "store/RouterVariables.h"

namespace net {

// Marks the switch's interfaces read from its routing rows as ports, with
// their VLAN, trunk and state, and adds one interface per VLAN interface
// (Vlan1, and each other one typed).
void AddSwitchInterfaces(Network& n, DeviceId sw, store::RouterVariables& vars);

// The ports that trunk as they work: set so, or negotiated with the port
// at the far end of their cable.
void NegotiateTrunks(Network& n);

// VLAN 1, a VLAN of the switches' VLAN table, or one of the four media VLANs
// every switch has.
bool VlanExists(const Network& n, int vlan);

// An access port whose VLAN does not exist: it forwards nothing.
bool PortInactive(const Network& n, const Interface& port);

}  // namespace net
