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

}  // namespace net::tables
