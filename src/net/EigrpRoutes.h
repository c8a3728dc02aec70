// EIGRP's routes to one network. Each router takes the least composite
// metric its neighbours offer (the slowest bandwidth and the summed delays
// of the way, each link counted at the interface that takes the route in)
// and passes its own best on: a distance vector, so every router's route
// to a network is worked out at once, from the routers that advertise it.
// Within the classful borders (Classful.h): a router that runs EIGRP on a
// subnet of a classful network and beyond it holds the network's summary,
// at the least metric of its subnets, and drops what none of them covers.
//
// Beside the routes each router forwards by (its successors), its topology
// table holds the neighbours that offer a way it may fall back on: their
// own distance (the reported distance) below the router's (the feasible
// distance), so that the way cannot loop back through it. A neighbour does
// not offer a network back out of the interface its own successor is
// through (split horizon).
//
// A router offers only the routes its routing table holds by EIGRP: one
// whose table holds the network otherwise (an interface of its own on it
// where EIGRP does not run) keeps EIGRP's way to it in its topology table
// but offers it to nobody.
#pragma once

#include <optional>
#include <vector>

#include "net/Classful.h"
#include "net/Network.h"
#include "net/Prefixes.h"

namespace net {

// A way to a network as EIGRP measures it: its slowest bandwidth (kbit/s)
// and its summed delays (microseconds).
struct EigrpWay {
  long long bandwidth = 0, delay = 0;
  long long Metric() const;
  // The way a neighbour offers, taken in by `in`.
  EigrpWay Through(const Interface& in) const;
};

// One way of a router's topology table: through a neighbour, with the
// distance through it and the distance the neighbour reports.
struct EigrpFeasible {
  Adjacency hop;
  long long distance = 0, reported = 0;
  bool successor = false;
};

class EigrpRoutes {
 public:
  // `adjacent`: each router's EIGRP adjacencies, in interface order.
  EigrpRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent, const ClassfulBorders& borders);

  // Every router's distance to one network (its own for the routers that
  // advertise it: connected, or their summary) and its route.
  struct Toward {
    std::vector<std::optional<EigrpWay>> best;
    std::vector<bool> own;
    std::vector<std::optional<Learned>> routes;
    std::vector<bool> silent;  // the routers that offer the network to nobody
  };
  // `silent`: per router, whether its table holds the network by another
  // source than EIGRP (empty: no router's does).
  Toward CostsToward(const Prefix& p, std::vector<bool> silent = {}) const;

  // Router d's successors and feasible successors to that network:
  // successors first, in interface order, then the others by distance.
  std::vector<EigrpFeasible> Feasible(const Prefix& p, const Toward& t, DeviceId d) const;

 private:
  const Network& n_;
  const std::vector<std::vector<Adjacency>>& adjacent_;
  const ClassfulBorders& borders_;

  // Router d's route, once its best is settled: its summary, or its
  // successors.
  void Settle(const Prefix& p, const ClassfulBorders::Rule& rule, Toward& t, DeviceId d) const;
};

}  // namespace net
