// The network tables that exist once, not twinned per table set.
#pragma once

#include "store/Tables.h"

namespace net::tables {

// Empties the per-network tables a load refills; the frame-relay map table
// in force too when asked.
void EmptyPerNetworkRows(store::Tables t, bool withFrameMap);

}  // namespace net::tables
