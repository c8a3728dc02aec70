// Saved files written before the routing statements were kept carry only
// what the statements covered: a process letter and an OSPF area per
// interface row, area types, and the virtual-link columns. Loading one turns
// those marks back into the statements that give them, so that the network
// model, which reads nothing but statements, routes as the file did.
#pragma once

#include "store/Tables.h"

namespace net::tables {

// For every router of the tables in force that keeps no routing statement:
// RIP and EIGRP take the classful network of each interface they marked,
// OSPF each marked address alone ("A 0.0.0.0 N") in its area, with the
// router's stub areas and its virtual link.
void KeepStatementsOfStoredMarks(store::Tables t);

}  // namespace net::tables
