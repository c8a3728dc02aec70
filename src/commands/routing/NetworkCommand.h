// The routing processes of the console's router: which interfaces take
// part in RIP, EIGRP or OSPF (and in which OSPF area), and which NAT global
// addresses the process advertises.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::routing {

// "network" under the process CurRouterProtocol (none: nothing happens):
// `wildcard` and `area` are OSPF's, empty and 0 for RIP and EIGRP. Marks
// what the command covers now; nothing is undone.
void ApplyNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard, long long area);

// "no router ..." for the process CurRouterProtocol: its interfaces and
// the NAT addresses it advertised leave it; OSPF areas stay. Empties
// CurRouterProtocol.
void RemoveRoutingProtocol(store::Session& s);

}  // namespace commands::routing
