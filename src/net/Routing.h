// The routes each router holds: its connected networks, and per routing
// process what it learns from neighbours. Two routers are neighbours of a
// process when their interfaces on one segment both run it on the same
// subnet (and, for OSPF, in the same area). Routes pass between OSPF areas
// only through a router with an interface in area 0 (or a virtual link).
// Routes are worked out per destination network when first asked for and
// kept with the model.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "net/Network.h"

namespace net {

enum class RouteSource { Connected, Rip, Ospf, Eigrp };

struct Route {
  Subnet subnet;
  RouteSource source = RouteSource::Connected;
  IfaceId out = 0;
  std::optional<Addr> via;  // the neighbour's address; none when connected
  long long metric = 0;     // the process's own: OSPF cost, RIP hops, EIGRP composite
};

// Two interfaces that form an adjacency of `p`.
struct Adjacency {
  IfaceId local = 0, remote = 0;
};

class Routing {
 public:
  explicit Routing(const Network& n);

  // The one rule for OSPF neighbours: both ends up, on one segment, on one
  // subnet, OSPF on both, the same area at both ends and the same stub flag
  // (a router drops the hellos of a neighbour that disagrees).
  bool OspfAdjacent(const Interface& a, const Interface& b) const;
  // The adjacencies of device d under protocol p, in interface order.
  const std::vector<Adjacency>& Neighbours(DeviceId d, Protocol p) const;

  // The route device d forwards `dst` by: the longest matching network, and
  // among routes to it connected, then EIGRP, OSPF, RIP, each by the lowest
  // metric of its own.
  std::optional<Route> Lookup(DeviceId d, Addr dst) const;
  // An OSPF virtual link in force: a backbone adjacency carried through its
  // transit area, entered by the first hop of the way there.
  struct VirtualLink {
    DeviceId peer = 0;
    long long area = 0;
    long long cost = 0;
    Adjacency firstHop;
  };
  const std::vector<VirtualLink>& VirtualLinksOf(DeviceId d) const {
    return virtualLinks_[static_cast<std::size_t>(d)];
  }

  // Every route of device d for protocol p (for the route shows), in
  // numeric order of the networks.
  std::vector<Route> RoutesOf(DeviceId d, Protocol p) const;

 private:
  struct Learned {
    long long metric = 0;
    Adjacency hop;
  };
  using PerDevice = std::vector<std::optional<Learned>>;
  struct Known {
    std::array<PerDevice, kProtocols> by;
  };
  const Known& Compute(const Subnet& s) const;
  PerDevice Rip(const Subnet& s) const;
  PerDevice Eigrp(const Subnet& s) const;
  PerDevice Ospf(const Subnet& s) const;
  bool Joined(const Interface& a, const Interface& b, Protocol p) const;
  bool IsAbr(DeviceId d) const;

  const Network& n_;
  std::vector<std::array<std::vector<Adjacency>, kProtocols>> neighbours_;
  std::vector<std::vector<VirtualLink>> virtualLinks_;
  void FindVirtualLinks();
  std::vector<Addr> masks_;                                        // the distinct masks in use, longest first
  std::map<std::pair<Addr, Addr>, std::vector<IfaceId>> subnets_;  // network and mask -> usable interfaces
  mutable std::map<std::pair<Addr, Addr>, Known> known_;
};

}  // namespace net
