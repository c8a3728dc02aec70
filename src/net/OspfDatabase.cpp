/*
 * Builds the link-state databases one router holds, one per area, and finds which routers'
 * advertisements give it its OSPF routes. DatabasesOf takes the areas where the router runs OSPF,
 * adding the backbone when it has a virtual link. For each area it walks the routers that flooding
 * reaches and counts each one's links. It also collects their network and summary advertisements,
 * then sorts every list by id or address. OspfSources matches the routing table's OSPF routes
 * against the devices the routing model credits for each prefix.
 */
#include "net/OspfDatabase.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "net/InterfaceProcesses.h"

namespace net {

namespace {

// A router without an id is listed under id 0.
Addr IdOf(const Network& n, DeviceId d) { return n.device(d).routerId.value_or(0); }

bool InArea(const Network& n, const Interface& f, long long area) {
  // Short-circuit order means the area is read only for interfaces that run OSPF.
  return RunsOn(n, f, Protocol::Ospf) && *f.area == area;
}

// The routers flooding reaches from `d` within the area, `d` first: over
// the adjacencies where the databases are exchanged in full.
std::vector<DeviceId> Reached(const Model& m, DeviceId d, long long area) {
  const Network& n = m.network;
  std::vector<DeviceId> out{d};
  std::set<DeviceId> seen{d};
  // A breadth-first walk: `out` grows while it is read, so it is indexed rather than iterated, and
  // `seen` admits each router once so loops in the topology end.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const DeviceId at = out[i];
    auto reach = [&](DeviceId next) {
      if (seen.insert(next).second) out.push_back(next);
    };
    for (const Adjacency& a : m.routing.Neighbours(at, Protocol::Ospf))
      if (n.iface(a.local).area == area && m.ospf.FullyAdjacent(a.local, a.remote)) reach(n.iface(a.remote).device);
    // Virtual links belong to the backbone, so they extend flooding only in area 0.
    if (area == 0)
      for (const VirtualLink& v : m.routing.VirtualLinksOf(at)) reach(v.peer);
  }
  return out;
}

}  // namespace

std::vector<AreaDatabase> DatabasesOf(const Model& m, DeviceId d) {
  const Network& n = m.network;
  const Routing& r = m.routing;
  std::set<long long> areas;
  for (IfaceId id : n.device(d).interfaces)
    if (const Interface& f = n.iface(id); RunsOn(n, f, Protocol::Ospf)) areas.insert(*f.area);
  // A router with a virtual link takes part in the backbone even without an area-0 interface.
  if (!r.VirtualLinksOf(d).empty()) areas.insert(0);

  std::vector<AreaDatabase> out;
  for (long long area : areas) {
    AreaDatabase db;
    db.area = area;
    for (DeviceId x : Reached(m, d, area)) {
      const Addr id = IdOf(n, x);
      // In the backbone each virtual link counts as one link. For example, one virtual link plus
      // one point-to-point interface with one neighbour gives 1 + 1 + 1 = 3.
      int links = area == 0 ? static_cast<int>(r.VirtualLinksOf(x).size()) : 0;
      for (IfaceId g : n.device(x).interfaces) {
        const Interface& f = n.iface(g);
        if (!InArea(n, f, area)) continue;
        ++links;
        if (NetworkTypeOf(f) == OspfNetworkType::PointToPoint)
          links += static_cast<int>(r.NeighboursOn(f, Protocol::Ospf).size());
        // The network is named by this interface's address and the originating router's id.
        if (m.ospf.Originates(g)) db.networks.push_back({*f.address, id});
      }
      db.routers.push_back({id, links});
      if (const auto* summaries = r.Ospf().SummariesFrom(x, area, r.Networks()))
        for (const auto& [key, cost] : *summaries) db.summaries.push_back({key.first, id});
    }
    std::sort(db.routers.begin(), db.routers.end(),
              [](const RouterLsa& a, const RouterLsa& b) { return a.routerId < b.routerId; });
    std::sort(db.networks.begin(), db.networks.end(), [](const NetworkLsa& a, const NetworkLsa& b) {
      return std::tie(a.address, a.routerId) < std::tie(b.address, b.routerId);
    });
    std::sort(db.summaries.begin(), db.summaries.end(), [](const SummaryLsa& a, const SummaryLsa& b) {
      return std::tie(a.network, a.routerId) < std::tie(b.network, b.routerId);
    });
    out.push_back(std::move(db));
  }
  return out;
}

std::set<Addr> OspfSources(const Model& m, DeviceId d) {
  const auto sources = m.routing.Ospf().SourcesFrom(d, m.routing.Networks());
  std::set<Addr> out;
  for (const Route& r : m.routing.TableOf(d)) {
    if (r.source != RouteSource::Ospf) continue;
    // A table route counts only if the OSPF choice has the same network and mask; the set keeps
    // each source id once.
    auto it = sources.find({r.subnet.network, r.subnet.mask});
    if (it == sources.end()) continue;
    for (DeviceId x : it->second) out.insert(IdOf(m.network, x));
  }
  return out;
}

}  // namespace net
