// The routes each router holds: its connected networks, and per routing
// process what it learns from neighbours. Two routers are neighbours of a
// process when their interfaces on one segment both run it on the same
// subnet (and, for OSPF, in the same area). RIP counts hops (RipRoutes.h),
// EIGRP its composite metric (EigrpRoutes.h), both within the classful
// borders (Classful.h), OSPF its costs area by area (OspfRoutes.h). Of the
// processes that reach a network a router takes the one it trusts most:
// EIGRP, then OSPF, then RIP; and it forwards by the longest matching
// network. Routes are worked out when first asked for and kept with the
// model: per network for every router at once (a probe asks each router on
// its way for the same address), or per router for every network (its
// routing table), by the same rules.
//
// Nothing is redistributed: RIP and EIGRP pass on only what the table
// holds by their own process (and the networks of their own interfaces),
// so a router whose table holds a network otherwise keeps its process's
// way to it to itself. Where a router runs two processes they meet there,
// yet the one it trusts more never waits on the other: EIGRP's route gives
// way to a connected network alone, OSPF floods its advertisements
// whatever the table holds, and RIP, trusted least, yields to all three.
// So the processes settle one after the other, in order of trust, at the
// routes the routers converge to whatever order they were configured in.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "net/Classful.h"
#include "net/EigrpRoutes.h"
#include "net/Network.h"
#include "net/OspfRoutes.h"
#include "net/OspfSegments.h"
#include "net/Prefixes.h"
#include "net/RipRoutes.h"
#include "net/WayGraph.h"

namespace net {

class OspfMemory;

enum class RouteSource { Connected, Rip, Ospf, Eigrp };

// One way a router sends by: the interface it leaves by, and the
// neighbour's address it hands to (none on a connected network).
struct NextHop {
  IfaceId out = 0;
  std::optional<Addr> via;
};

struct Route {
  Subnet subnet;
  RouteSource source = RouteSource::Connected;
  bool interArea = false;  // OSPF: learned from another area through a border router
  long long metric = 0;    // the process's own: OSPF cost, RIP hops, EIGRP composite
  // The equal-cost ways, in interface order; a router forwards by the first.
  std::vector<NextHop> paths;
  // EIGRP's own summary of a classful network: no way, what it covers and
  // no longer route does is dropped (Null0).
  bool summary = false;
  const NextHop& Forwarded() const { return paths.front(); }
};

// A network in a router's EIGRP topology table with its feasible distance:
// on an interface of the router's own, its summary, or reached through its
// successors and feasible successors.
struct EigrpEntry {
  Subnet subnet;
  long long feasibleDistance = 0;
  std::optional<IfaceId> connected;
  bool summary = false;
  std::vector<EigrpFeasible> ways;
};

class Routing {
 public:
  // `memory`: what the OSPF routers remember of their broadcast networks,
  // taken into the election and brought up to date; none: the routers all
  // start together, as in a network just loaded.
  explicit Routing(const Network& n, OspfMemory* memory = nullptr);

  // The one rule for neighbours, per process: both ends up, on one segment,
  // on one subnet, the process on both (OSPF: the same area at both ends
  // and the same stub flag, as a router drops the hellos of a neighbour that
  // disagrees), and what the neighbour sends let in by the inbound list of
  // the interface it comes in by (RIP one way: the router that hears;
  // OSPF and EIGRP both ways, as each must hear the other's hellos).
  // The adjacencies of device d under protocol p, in interface order: the
  // neighbours it hears.
  const std::vector<Adjacency>& Neighbours(DeviceId d, Protocol p) const;
  // The far ends of the interface's adjacencies of process p, in order.
  std::vector<IfaceId> NeighboursOn(const Interface& f, Protocol p) const;
  // The far ends whose OSPF hellos `f` takes in while their list drops its
  // own, so that their hellos never name it: the neighbours it holds in
  // INIT, in id order. They are no adjacencies and take no part in its
  // election.
  std::vector<IfaceId> OspfHeardOneWay(const Interface& f) const;
  // Each router's view of the broadcast networks OSPF runs on.
  const OspfSegments& OspfViews() const { return views_; }

  using VirtualLink = net::VirtualLink;
  const std::vector<VirtualLink>& VirtualLinksOf(DeviceId d) const { return ospf_.VirtualLinksOf(d); }

  // OSPF's areas and border routers, and the networks the routers know of
  // (its link-state databases read both).
  const OspfRoutes& Ospf() const { return ospf_; }
  const Prefixes& Networks() const { return prefixes_; }

  // The route device d forwards `dst` by: the longest matching network it
  // has a route to.
  std::optional<Route> Lookup(DeviceId d, Addr dst) const;
  // Device d's route to the network `s` itself: connected, else the most
  // trusted process's.
  std::optional<Route> RouteTo(DeviceId d, const Subnet& s) const;
  // Device d's routing table: the route to every network it has one to, in
  // numeric order of the networks (then of the masks).
  std::vector<Route> TableOf(DeviceId d) const;
  // Device d's EIGRP topology table, in numeric order of the networks.
  std::vector<EigrpEntry> EigrpTopology(DeviceId d) const;

 private:
  const Network& n_;
  // Per process, each device's adjacencies.
  std::array<std::vector<std::vector<Adjacency>>, kProtocols> neighbours_;
  ClassfulBorders borders_;
  RipRoutes rip_;
  EigrpRoutes eigrp_;
  OspfSegments views_;
  OspfRoutes ospf_;
  Prefixes prefixes_;
  std::vector<Addr> masks_;  // the distinct masks in use, longest first

  // RIP's networks some router's table may hold otherwise: their routes
  // come from each network's own walk, which knows those routers.
  std::set<PrefixKey> ripContested_;

  void FindPrefixes();
  void FindRipContested();
  // Per router, whether its table holds the network by a source other than
  // process `proto`: an interface on it where the process does not run,
  // and for RIP another process's route too.
  std::vector<bool> HeldOtherwise(const Prefix& p, Protocol proto) const;
  Route Made(const Prefix& p, RouteSource source, const Learned& l) const;
  std::optional<Route> Connected(DeviceId d, const Prefix& p) const;

  // Per network, every router's route, by process; kept once asked for.
  struct Toward {
    std::optional<RipRoutes::Toward> rip;
    std::optional<OspfRoutes::Toward> ospf;
    std::optional<EigrpRoutes::Toward> eigrp;
  };
  mutable std::map<PrefixKey, Toward> toward_;
  const EigrpRoutes::Toward& EigrpToward(const Prefix& p) const;
  std::optional<Learned> LearnedToward(DeviceId d, const Prefix& p, Protocol proto) const;
  // Per router, its RIP and OSPF routes to every network; kept once asked for.
  struct Own {
    std::map<PrefixKey, Learned> rip, ospf;
  };
  mutable std::map<DeviceId, Own> own_;
  const Own& OwnRoutes(DeviceId d) const;
  std::optional<Learned> Learns(DeviceId d, const PrefixKey& key, const Prefix& p, Protocol proto) const;
};

}  // namespace net
