// "network" and "no router ..." at the line's place, under the routing
// process its mode is in: the statements are kept, and the network model
// works out which interfaces take part, in which OSPF area, whenever it is
// built.
#pragma once

#include <string>

#include "commands/ActionTable.h"
#include "commands/ConfigLine.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands::routing {

// "network" on the router of `at` under its process (none: nothing
// happens): `wildcard` and `area` are OSPF's, empty and 0 for RIP and EIGRP.
// A router the tables do not know is refused.
void ApplyNetworkCmd(store::Session& s, const store::LineTarget& at, const std::string& address,
                     const std::string& wildcard, long long area);

// "no network" under the process of `at`: its statement goes
// (RoutingStatements.h says which), and what it covered leaves the process
// unless another statement covers it.
void RemoveNetworkCmd(store::Session& s, const store::LineTarget& at, const std::string& address,
                      const std::string& wildcard, long long area);

// "no router ..." for the process the line names: its statements go, and
// the console is in no process afterwards.
void RemoveRoutingProtocol(Context& c);

// "no ip routing" written: a router without IP routing keeps no routing
// process, so every one goes with all its lines, as "no router" takes each;
// "ip routing" later brings none back.
void RoutingOffAfterWrite(ConfigLine& line);

}  // namespace commands::routing
