// A point-to-point sub-interface (serial0.1) in the routing tables: its own
// row in route_ip, ospf_ip and eigrp_ip. It rides the circuits of its main
// interface's cable, which the network model works out; a typed one names
// no peer of its own, unless a link drawn in the designer joined it to a
// sub-interface of another router across a frame relay cloud.
#pragma once

#include <string>

#include "store/Tables.h"

namespace net::tables {

// The rows of a new sub-interface `name` of router `no` (named `device`) in
// the three routing tables: unaddressed, up or down as `up` says. Unlinked,
// unless a sub-interface of another router still names it as the far end
// of a drawn circuit: the circuit belongs to the cloud, not to the router's
// configuration, so the sub-interface made again rejoins it.
void AddSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& device, const std::string& name,
                                bool up);

// "no interface": the sub-interface `name` of router `no` (named `device`)
// leaves the three routing tables. An interface whose link names it is left
// unlinked, save a sub-interface at the far end of a drawn circuit: that
// one keeps the circuit's far end for a sub-interface made again, and sees
// no address there meanwhile.
void RemoveSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& device, const std::string& name);

}  // namespace net::tables
