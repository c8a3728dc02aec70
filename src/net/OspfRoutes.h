// OSPF's routes as its routers work them out. Within an area a router takes
// the least-cost way (each interface it leaves by costs its OSPF cost) to
// the routers that advertise a network there: an intra-area route. The ways
// run over the area's advertisements, each link used only where both ends
// list each other: a point-to-point link both routers advertise, and across
// a broadcast network from a router to each other router its network
// advertisement lists, both linking to that advertisement (so a list that
// parts a pair on a switch leaves them a way through the network, and a
// router whose own DR nobody else links to is cut off). A border
// router (one on the backbone, area 0, or joined to it by a virtual link,
// and in another area too) advertises its own best route to each network
// into its other areas, at its cost: into the backbone the routes of its
// other areas, into another area every route but those of that area itself,
// and into a totally stubby area nothing but a default route, which it also
// gives a stub area. A router takes an intra-area route whatever an
// inter-area one costs; a border router with an adjacency in the backbone
// (or a virtual link) takes inter-area routes from the backbone only, one
// cut from the backbone from every area it is in.
//
// The same rules answer two questions: every router's route to one network
// (what a probe forwarding hop by hop asks), and one router's route to every
// network (what its routing table shows), each from one set of searches.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "net/Network.h"
#include "net/OspfSegments.h"
#include "net/Prefixes.h"
#include "net/WayGraph.h"

namespace net {

// An OSPF virtual link in force: a backbone adjacency carried through its
// transit area, entered by the first hop of the cheapest way there.
struct VirtualLink {
  DeviceId peer = 0;
  long long area = 0;
  long long cost = 0;
  Adjacency firstHop;
};

class OspfRoutes {
 public:
  // `adjacent`: each router's OSPF adjacencies, in interface order;
  // `views`: each router's view of its broadcast networks.
  OspfRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent, const OspfSegments& views);

  const std::vector<VirtualLink>& VirtualLinksOf(DeviceId d) const {
    return virtualLinks_[static_cast<std::size_t>(d)];
  }
  bool IsBorder(DeviceId d) const { return border_[static_cast<std::size_t>(d)]; }

  // Every router's costs toward one network: within each area it is
  // advertised in, across the backbone, and within each other area from
  // its border routers.
  struct Toward {
    std::map<long long, std::vector<long long>> intra;
    std::vector<long long> backbone;
    std::map<long long, std::vector<long long>> summaries;
  };
  Toward CostsToward(const Prefix& p) const;
  // Router d's route to that network.
  std::optional<Learned> RouteAt(const Toward& t, DeviceId d) const;

  // Router d's routes to every network OSPF carries.
  std::map<PrefixKey, Learned> RoutesFrom(DeviceId d, const Prefixes& all) const;
  // For each of them, the routers whose advertisements give it: the router
  // holding the network within an area, else the border router.
  std::map<PrefixKey, std::set<DeviceId>> SourcesFrom(DeviceId d, const Prefixes& all) const;

  // The summaries a border router floods into an area: each network with
  // its cost from the border router; nullptr when it floods none there.
  const std::map<PrefixKey, long long>* SummariesFrom(DeviceId border, long long area, const Prefixes& all) const;

 private:
  const Network& n_;
  // Per router: the areas it has an interface in (up, addressed, covered),
  // with the area's type as the router declared it.
  std::vector<std::map<long long, AreaType>> areas_;
  std::vector<bool> border_;
  std::vector<bool> backboneAdjacent_;    // a neighbour in the backbone, or a virtual link
  std::map<long long, WayGraph> graphs_;  // per area; the backbone's holds the virtual links
  std::vector<std::vector<VirtualLink>> virtualLinks_;

  void AddLink(DeviceId from, DeviceId to, const Adjacency& hop);
  void AddBroadcastLinks(const OspfSegments& views);
  void FindVirtualLinks();
  // The areas a router's intra-area routes come from: its own, and the
  // backbone when a virtual link joins it.
  std::set<long long> IntraAreas(DeviceId d) const;
  // The areas a router takes inter-area routes from.
  std::set<long long> InterAreas(DeviceId d) const;
  const WayGraph& Graph(long long area) const;

  // What each border router advertises, by area: into the backbone, and
  // into each of its other areas. Worked out once, when a router's own
  // routes are first asked for.
  struct Advertised {
    std::map<DeviceId, std::map<PrefixKey, long long>> backbone;
    std::map<std::pair<DeviceId, long long>, std::map<PrefixKey, long long>> into;
  };
  const Advertised& Advertisements(const Prefixes& all) const;
  mutable std::optional<Advertised> advertised_;

  // A router's best route to each network, with the routers that give it.
  struct Chosen {
    std::optional<Learned> route;
    std::set<DeviceId> sources;
  };
  std::map<PrefixKey, Chosen> Choose(DeviceId d, const Prefixes& all) const;
};

}  // namespace net
