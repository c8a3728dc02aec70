// Settings of one interface that route_ip, ospf_ip and eigrp_ip each keep a
// copy of: the three tables in force always change together.
#pragma once

#include <string>

#include "common/Db.h"
#include "store/Session.h"

namespace net::tables {

// Runs "UPDATE <table> SET <assignments> WHERE int_name = ? AND ref = ?" on
// route_ip, ospf_ip and eigrp_ip in force, in that order. `assignments` is
// fixed text of net::tables; every value travels in `values`.
void UpdateRoutingInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                                const std::string& intName, long long router);

// The interface's int_status in route_ip is 1 (the first such row of the
// device of that name); false when there is no row.
bool RoutingInterfaceUp(store::Session& s, const std::string& device, const std::string& intName);

}  // namespace net::tables
