// A switch's interface commands, which depend on the interface the line's
// place is in: a port is a layer-2 port and takes no address; the interface of
// VLAN 1 keeps its own variables; the interface of any other VLAN is kept
// with the switch's VLAN interfaces (store/VlanInterfaces.h).
#pragma once

#include <optional>
#include <string>

#include "commands/ConfigLine.h"

namespace commands::switching {

// The VLAN whose interface the place `at` of a switch is in ("interface vlan
// 10"); nullopt on a port, in another mode or on another kind of device.
std::optional<int> ConsoleVlanInterface(const store::LineTarget& at);
// A switch's place in one of its ports ("interface FastEthernet 0/2").
bool InSwitchPort(const store::LineTarget& at);

// "interface vlan N" at `at`: the VLAN's interface exists from then on,
// without an address and up, as VLAN 1's always does.
void EnterVlanInterface(store::Session& s, const store::LineTarget& at);

// "no interface vlan N": the VLAN's interface goes with its address. VLAN
// 1's is the switch's management interface, which stays.
void RemoveVlanInterface(Context& c);

// "ip address A M" and "no ip address" in a VLAN interface, the address
// already checked: true when the line's variables (VLAN 1's) are to be
// written; another VLAN's interface is written here.
bool AssignVlanInterfaceAddress(store::Session& s, const store::LineTarget& at, const std::string& address,
                                const std::string& mask);
bool RemoveVlanInterfaceAddress(store::Session& s, const store::LineTarget& at);

// "shutdown" and "no shutdown" on a switch: a port and VLAN 1's interface
// write their variables; another VLAN's interface is written here.
bool SwitchInterfaceStateBeforeWrite(ConfigLine& line);

}  // namespace commands::switching
