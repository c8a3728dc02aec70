// RIP's routes: each router takes the fewest hops its neighbours offer to a
// network and passes its own on, within the classful borders (Classful.h).
// Sixteen hops is infinity: a network farther than 15 hops away is
// unreachable, neither held nor passed on.
//
// A router sends its updates out of every interface RIP runs on, and an
// update reaches the routers that hear it there (their inbound lists judge
// it by its source). Split horizon keeps a route off the interfaces it was
// learned on, except on a frame relay main interface, where it is off so
// that the spokes behind one hub go on learning each other's networks. On a
// segment where every router hears every other this changes no route: the
// router a route was learned from reaches the others itself. Where a list
// parts a pair of a segment, a router that learned a network there does not
// pass it on to the router that cannot hear its source.
//
// A router passes on only the routes its routing table holds by RIP, and
// the networks of its own where RIP runs: one whose table holds a network
// otherwise (an interface of its own on it where RIP does not run, or
// another process's route, which a router trusts more) passes nothing on
// for it, as nothing is redistributed.
//
// The same rules answer two questions: every router's route to one network
// (what a probe forwarding hop by hop asks), and one router's route to every
// network (what its routing table shows).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "net/Classful.h"
#include "net/Network.h"
#include "net/Prefixes.h"
#include "net/WayGraph.h"

namespace net {

class RipRoutes {
 public:
  static constexpr long long kInfinity = 16;

  // `adjacent`: each router's RIP adjacencies, in interface order: the
  // routers it hears, by the interface it hears them on.
  RipRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent, const ClassfulBorders& borders);

  // Every router's route toward one network: its hop count (-1: none; 0: it
  // holds the network) and the neighbours it takes that count from.
  struct Toward {
    std::vector<long long> hops;
    std::vector<std::vector<Adjacency>> ways;
  };
  // `silent`: per router, whether its table holds the network otherwise
  // (empty: no router's does).
  Toward CostsToward(const Prefix& p, const std::vector<bool>& silent = {}) const;
  // Router d's route to that network.
  std::optional<Learned> RouteAt(const Prefix& p, const Toward& t, DeviceId d) const;

  // Router d's routes to every network RIP carries to it but those of
  // `contested` (networks some router's table may hold otherwise, whose
  // routes only CostsToward with its silent routers tells).
  std::map<PrefixKey, Learned> RoutesFrom(DeviceId d, const Prefixes& all,
                                          const std::set<PrefixKey>& contested = {}) const;

 private:
  const Network& n_;
  const ClassfulBorders& borders_;
  WayGraph graph_;  // one hop per adjacency, from the router that hears
  // Per router, the adjacencies of the routers that hear it (their
  // interface, then its own).
  std::vector<std::vector<Adjacency>> heardBy_;
  // Some router of a segment does not hear another that a third hears
  // there: split horizon may then keep a route from it.
  bool parted_ = false;

  WayGraph::Takes TakesFor(const ClassfulBorders::Rule& rule) const;
  std::map<PrefixKey, Learned> WalkedFrom(DeviceId d, const Prefixes& all, const std::set<PrefixKey>& contested) const;
};

}  // namespace net
