// The peer address and mask each linked interface keeps.
#pragma once

#include "net/Network.h"
#include "store/Tables.h"

namespace net::tables {

// Every interface linked to a device and interface that the tables hold takes
// that interface's address and mask ("UA" for an empty one); every row of the
// same interface name on the device takes them.
void FillPeerAddresses(store::Tables t, Protocol p);

}  // namespace net::tables
