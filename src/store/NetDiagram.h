// What the network diagram window shows and does: the host names of the
// network in force, a device's address details, and the move of the console
// to a device chosen there.
#pragma once

#include <string>
#include <vector>

#include "store/Session.h"

namespace store::NetDiagram {

// Host names of the devices, in device column order.
std::vector<std::string> HostNames(Session& s);

// Serial0 -> S0, FastEthernet0/12 -> F0/12, IsdnBri0 -> I0.
std::string ShortInterfaceLabel(const std::string& interfaceName);

// The host name, then the switch's management address and mask or each
// routed interface's address and mask. The device is found by its host
// name; a name no device carries gives the name line only. A switch cell
// holding "NA" reads "Unassigned" when `naAsUnassigned`.
std::vector<std::string> DetailLines(Session& s, const std::string& hostName, bool naAsUnassigned);

// Makes the device with that host name the console's device, drops any
// password entry and paging in progress and leaves the console ready for a
// fresh prompt line. False, with nothing changed, for a name that no device
// of the network in force carries.
bool SelectDevice(Session& s, const std::string& hostName);

}  // namespace store::NetDiagram
