// What the routers' routing statements (RoutingStatements.h) cover once the
// model knows every interface's address: the processes on each interface,
// its OSPF area and the area's type, the virtual links asked for, and the
// router ids. Nothing of this is stored: it follows from the statements and
// the addresses whenever the model is built, so the order the learner types
// them in does not matter.
#pragma once

#include <vector>

#include "net/Network.h"
#include "net/RoutingStatements.h"
#include "store/Tables.h"

namespace net {

// Marks, per interface of every router, the processes its statements run on
// it, its OSPF area and that area's type as the router declared it. The
// first OSPF statement in the router's list that matches an address decides
// its area, as a router adopts the first area of its network list; typing
// a statement again with another area moves it to the end of the list.
void ApplyRoutingStatements(Network& n, const std::vector<RoutingStatements>& byDevice);

// Everything the model derives from the routers' routing statements, on a
// network whose devices, interfaces (with the settings the routers read)
// and addresses are read: coverage, areas and their types, virtual-link
// requests, router ids.
void WorkOutRouting(store::Tables t, Network& n);

}  // namespace net
