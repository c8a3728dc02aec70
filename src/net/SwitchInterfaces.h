// A switch as the network sees it: its ports carry the frames of their VLAN
// (a trunk every VLAN) and hold no address; the switch itself sends and
// receives on its VLAN interfaces, each on the segment of its VLAN.
#pragma once

#include "net/Network.h"
#include "store/RouterVariables.h"

namespace net {

// Marks the switch's interfaces read from its routing rows as ports, with
// their VLAN, trunk and state, and adds one interface per VLAN interface
// (Vlan1, and each other one typed).
void AddSwitchInterfaces(Network& n, DeviceId sw, store::RouterVariables& vars);

}  // namespace net
