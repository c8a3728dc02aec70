// A point-to-point sub-interface (serial0.1) in the routing tables: its own
// row in route_ip, ospf_ip and eigrp_ip, and its link to the sub-interface
// at the far end of its main interface's cable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/tables/MarkerValues.h"
#include "store/Tables.h"

namespace net::tables {

// The rows of a new sub-interface `name` of router `no` in the three
// routing tables: unaddressed, unlinked, up or down as `up` says.
void AddSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& name, bool up);

struct RoutingSubInterface {
  std::string name;
  std::optional<AddressAndMask> address;
};
// The sub-interfaces of `mainName` on router `no`, in table order.
std::vector<RoutingSubInterface> RoutingSubInterfacesOf(store::Tables t, long long no, const std::string& mainName);

struct LinkEnd {
  std::string device, intName;
  AddressAndMask address;
};
// Makes `a` and `b` each other's link peer in the three routing tables.
// Whatever either was linked to before lets go of it: a sub-interface has
// one circuit.
void LinkSubInterfaces(store::Tables t, const LinkEnd& a, const LinkEnd& b);

}  // namespace net::tables
