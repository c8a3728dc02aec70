// A router's link-state databases, one per area it takes part in, as OSPF
// floods them: each router of the area lists the same, the advertisements
// of every router that flooding reaches from it within the area (over its
// full adjacencies, and in the backbone over virtual links). A router
// advertises its links in the area (a point-to-point link to a neighbour
// counts twice, the link and its network); each router that takes itself
// for a network's DR and is fully adjacent to a router there advertises the
// network (a list that parts a pair may leave a network two); each border
// router the summaries it floods into the area.
#pragma once

#include <set>
#include <vector>

#include "net/Current.h"

namespace net {

struct RouterLsa {
  Addr routerId = 0;
  int links = 0;
};
// A broadcast network, named by its designated router's interface address.
struct NetworkLsa {
  Addr address = 0, routerId = 0;
};
// A network summarised into the area, named by its address, and the
// border router that floods it.
struct SummaryLsa {
  Addr network = 0, routerId = 0;
};

struct AreaDatabase {
  long long area = 0;
  std::vector<RouterLsa> routers;  // in the order of their ids
  std::vector<NetworkLsa> networks;
  std::vector<SummaryLsa> summaries;
};

// Router d's databases, by area number.
std::vector<AreaDatabase> DatabasesOf(const Model& m, DeviceId d);

// The ids of the routers whose advertisements give router d the OSPF routes
// of its routing table, each once.
std::set<Addr> OspfSources(const Model& m, DeviceId d);

}  // namespace net
