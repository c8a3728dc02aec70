// RIP's routes: each router takes the fewest hops its neighbours offer to a
// network and passes its own on, within the classful borders (Classful.h).
// Sixteen hops is infinity: a network farther than 15 hops away is
// unreachable, neither held nor passed on.
//
// The same rules answer two questions: every router's route to one network
// (what a probe forwarding hop by hop asks), and one router's route to every
// network (what its routing table shows).
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "net/Classful.h"
#include "net/Network.h"
#include "net/Prefixes.h"
#include "net/WayGraph.h"

namespace net {

class RipRoutes {
 public:
  static constexpr long long kInfinity = 16;

  // `adjacent`: each router's RIP adjacencies, in interface order.
  RipRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent, const ClassfulBorders& borders);

  // Every router's hop count toward one network (-1: none).
  std::vector<long long> CostsToward(const Prefix& p) const;
  // Router d's route to that network.
  std::optional<Learned> RouteAt(const Prefix& p, const std::vector<long long>& cost, DeviceId d) const;

  // Router d's routes to every network RIP carries to it.
  std::map<PrefixKey, Learned> RoutesFrom(DeviceId d, const Prefixes& all) const;

 private:
  const Network& n_;
  const ClassfulBorders& borders_;
  WayGraph graph_;  // one hop per adjacency

  WayGraph::Takes TakesFor(const ClassfulBorders::Rule& rule) const;
  // The routers a network is advertised from, at no hop.
  static std::vector<WayGraph::Seed> Seeds(const Network& n, const Prefix& p);
};

}  // namespace net
