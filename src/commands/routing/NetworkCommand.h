// "network" and "no router ..." on the router `device`: the statements
// are kept, and the network model works out which interfaces take part, in
// which OSPF area, whenever it is built.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::routing {

// "network" under the process CurRouterProtocol (none: nothing happens):
// `wildcard` and `area` are OSPF's, empty and 0 for RIP and EIGRP. A router
// the tables do not know is refused.
void ApplyNetworkCmd(store::Session& s, const std::string& device, const std::string& address,
                     const std::string& wildcard, long long area);

// "no network" under the process CurRouterProtocol: its statement goes
// (RoutingStatements.h says which), and what it covered leaves the process
// unless another statement covers it.
void RemoveNetworkCmd(store::Session& s, const std::string& device, const std::string& address,
                      const std::string& wildcard, long long area);

// "no router ..." for the process CurRouterProtocol: its statements go.
// Empties CurRouterProtocol.
void RemoveRoutingProtocol(store::Session& s, const std::string& device);

}  // namespace commands::routing
