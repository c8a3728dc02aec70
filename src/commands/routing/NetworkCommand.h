// The routing processes of the console's router: which NAT global
// addresses each process advertises. Which interfaces take part, and in
// which OSPF area, the network model works out from the kept statements.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::routing {

// "network" under the process CurRouterProtocol (none: nothing happens):
// `wildcard` is OSPF's, empty for RIP and EIGRP (the area goes with the
// statement kept). Marks
// the NAT addresses the command covers now; nothing is undone.
void ApplyNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard);

// "no router ..." for the process CurRouterProtocol: the NAT addresses it
// advertised leave it. Empties CurRouterProtocol.
void RemoveRoutingProtocol(store::Session& s);

}  // namespace commands::routing
