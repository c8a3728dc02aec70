// OSPF router ids of a freshly loaded network.
#pragma once

#include "store/Session.h"

namespace net::tables {

// Every OSPF device's router id becomes the highest of its OSPF interface
// addresses, or "UA" when it has no interface row.
void SetOspfRouterIds(store::Session& s);

}  // namespace net::tables
