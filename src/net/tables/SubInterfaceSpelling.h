// A sub-interface is named after its main interface as the router spells it
// (Serial0.3, Serial0/0.100). Earlier builds stored a sub-interface typed on
// a router of the 2500 series under the letters typed (serial0.3); a file
// saved then keeps that name, and a load puts the router's spelling back.
#pragma once

#include "store/Tables.h"

namespace net::tables {

// Every sub-interface row of the three routing tables, and every link that
// names one as its far end, takes its main interface's spelling.
void SpellSubInterfacesAfterTheirMains(store::Tables t);

}  // namespace net::tables
