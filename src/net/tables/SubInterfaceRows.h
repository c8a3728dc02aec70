// A point-to-point sub-interface (serial0.1) in the routing tables: its own
// row in route_ip, ospf_ip and eigrp_ip. It rides the circuits of its main
// interface's cable, which the network model works out; a typed one names
// no peer of its own.
#pragma once

#include <string>

#include "store/Tables.h"

namespace net::tables {

// The rows of a new sub-interface `name` of router `no` in the three
// routing tables: unaddressed, unlinked, up or down as `up` says.
void AddSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& name, bool up);

// "no interface": the sub-interface `name` of router `no` (named `device`)
// leaves the three routing tables, and an interface of any router whose
// link names it as its peer is left unlinked.
void RemoveSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& device, const std::string& name);

}  // namespace net::tables
