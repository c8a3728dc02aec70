// Whether a routing process takes part on an interface, as the network
// model marked it from the routers' statements (StatementCoverage.h).
#pragma once

#include "net/Network.h"

namespace net {

// A statement of process `p` covers the interface (OSPF: and gives it an
// area), whether or not its line is up: what the configuration shows list.
bool Covers(const Interface& f, Protocol p);
// Process `p` runs on the interface: a statement covers it and its line
// protocol is up, so it sends and hears the process's packets there.
bool RunsOn(const Network& n, const Interface& f, Protocol p);

}  // namespace net
