// Resetting the default network and emptying the live tables.
#pragma once

#include "store/Session.h"

namespace store::NetworkReset {

// Puts the default network back exactly as shipped, picks the console's
// first device by the mode in which the console was opened and sets the
// window's caption and file buttons. The routers remember nothing of the
// network before. Runs as one unit of work: on failure nothing changes and
// the error is raised.
void PutDefaultNetwork(Session& s);

// Empties the live network (when the live set is in force: devices dropped
// from the variable store, the eleven live routing, frame-relay and NAT
// tables emptied) and, always, access_list and nat_pool; the routers
// remember nothing of the network before. One unit of work.
void EmptyLiveNetwork(Session& s);

}  // namespace store::NetworkReset
