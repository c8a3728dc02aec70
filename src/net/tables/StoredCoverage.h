// Saved files written before the routing statements were kept carry only
// what the statements covered: a process letter and an OSPF area per
// interface row, area types, and the virtual-link columns. Loading one turns
// those marks back into the statements that give them, so that the network
// model, which reads nothing but statements, routes as the file did.
#pragma once

#include "store/Tables.h"

namespace net::tables {

// Run once a file is read into the tables in force. A file carries its
// routing as marks only when none of its routers keeps a routing statement:
// then each router gets the statements of its marks (RIP and EIGRP the
// classful network of each interface they marked, OSPF each marked address
// alone, "A 0.0.0.0 N", in its area, with the router's stub areas and its
// virtual link). A file that keeps statements says by them what runs where,
// and a router of it without any runs nothing, whatever marks it carries.
// Either way the marks then go back to their defaults: nothing else reads
// them, and a file saved later must not carry what a statement taken back
// had left behind.
void TakeRoutingOfStoredMarks(store::Tables t);

}  // namespace net::tables
