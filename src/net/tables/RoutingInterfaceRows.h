// A router's interfaces as route_ip holds them for every process: name,
// address, line state and the far end of the cable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "net/tables/MarkerValues.h"
#include "store/Session.h"

namespace net::tables {

// True when router `no` has the interface `intName`.
bool RoutingInterfaceExists(store::Session& s, long long no, const std::string& intName);

// True when the interface `intName` of router `no` is up; false as well
// when the router has no such interface.
bool RoutingInterfaceUp(store::Session& s, long long no, const std::string& intName);

// The address of `intName` on `device`; nothing when it has none.
std::optional<std::string> RoutingInterfaceAddress(store::Session& s, const std::string& device,
                                                   const std::string& intName);

// True when some interface of any router holds exactly `address`.
bool AnyInterfaceHoldsAddress(store::Session& s, const std::string& address);

// The address of `device`'s first addressed interface in table order.
std::optional<std::string> FirstInterfaceAddress(store::Session& s, const std::string& device);

struct InterfaceLink {
  std::string intName;
  bool up = false;
  std::optional<LinkPeer> peer;
};
// The interfaces of router `no` with their cables, in table order.
std::vector<InterfaceLink> InterfaceLinksOf(store::Session& s, long long no);

// Runs "UPDATE <table> SET <assignments> WHERE int_name = ? AND ref = ?" on
// route_ip, ospf_ip and eigrp_ip in force, in that order. `assignments` is
// fixed text of net::tables; every value travels in `values`.
void UpdateRoutingInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                                const std::string& intName, long long router);

// The interface's int_status in route_ip is 1 (the first such row of the
// device of that name); false when there is no row.
bool RoutingInterfaceUp(store::Session& s, const std::string& device, const std::string& intName);

}  // namespace net::tables
