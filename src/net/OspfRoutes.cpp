#include "net/OspfRoutes.h"

#include <algorithm>

#include "net/Costs.h"
#include "net/InterfaceProcesses.h"

namespace net {

namespace {

// A router's cheapest intra-area route to a network, and the areas it lies
// in (more than one when two areas offer the same cost).
struct BestIntra {
  long long cost = 0;
  std::set<long long> areas;
};

void OfferIntra(std::optional<BestIntra>& best, long long cost, long long area) {
  if (best && cost > best->cost) return;
  if (!best || cost < best->cost) best = BestIntra{cost, {}};
  best->areas.insert(area);
}

// What a border router advertises into `area` for a network, from its own
// best route: into the backbone the routes of its other areas; into another
// area any route that does not lie in that area, none into a totally stubby
// one; and a stub area's default route at cost 1.
std::optional<long long> Advertises(long long area, AreaType type, const std::optional<BestIntra>& intra,
                                    std::optional<long long> backbone, bool stubDefault) {
  if (stubDefault) return area != 0 && type != AreaType::Normal ? std::optional<long long>(1) : std::nullopt;
  if (area == 0) return intra && !intra->areas.count(0) ? std::optional<long long>(intra->cost) : std::nullopt;
  if (type == AreaType::TotallyStubby) return std::nullopt;
  if (intra) return intra->areas.count(area) ? std::nullopt : std::optional<long long>(intra->cost);
  return backbone;
}

enum class Offered { Refused, Shared, Taken };

// A route offered to a router: an intra-area one holds against any
// inter-area one, then the lower cost wins, and equal costs share hops.
Offered Offer(std::optional<Learned>& best, long long cost, bool interArea, const std::vector<Adjacency>& hops) {
  if (best) {
    if (best->interArea != interArea) {
      if (interArea) return Offered::Refused;
    } else if (cost > best->metric) {
      return Offered::Refused;
    } else if (cost == best->metric) {
      MergeHops(best->hops, hops);
      return Offered::Shared;
    }
  }
  best = Learned{cost, interArea, hops};
  return Offered::Taken;
}

// One way a router has to a network within an area: through a network
// advertisement (by its id) or a stub link.
struct IntraOffer {
  long long cost = 0;
  std::optional<Addr> network;
  const std::vector<Adjacency>* hops = nullptr;
  DeviceId source = 0;
};

// The ways a router takes of those it has to one network: the least cost,
// and where two network advertisements name it there, the one with the
// higher id alone, beside the stub links of that cost.
std::vector<IntraOffer> Taken(std::vector<IntraOffer> offers) {
  if (offers.empty()) return offers;
  long long least = offers.front().cost;
  for (const IntraOffer& o : offers) least = std::min(least, o.cost);
  std::optional<Addr> network;
  for (const IntraOffer& o : offers)
    if (o.cost == least && o.network && (!network || *o.network > *network)) network = o.network;
  std::erase_if(offers, [&](const IntraOffer& o) { return o.cost != least || (o.network && o.network != network); });
  return offers;
}

}  // namespace

OspfRoutes::OspfRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent, const OspfSegments& views)
    : n_(n),
      areas_(n.devices.size()),
      border_(n.devices.size(), false),
      backboneAdjacent_(n.devices.size(), false),
      virtualLinks_(n.devices.size()),
      network_(n.interfaces.size()) {
  for (const Interface& f : n.interfaces) {
    if (!RunsOn(n, f, Protocol::Ospf)) continue;
    if (auto dr = views.TransitTo(f.id); dr && views.Advertised(f.id))
      network_[static_cast<std::size_t>(f.id)] = n.iface(*dr).address;
    areas_[static_cast<std::size_t>(f.device)].emplace(*f.area, f.areaType);
    graphs_.try_emplace(*f.area, n.devices.size());
  }
  for (std::size_t d = 0; d < adjacent.size(); ++d)
    for (const Adjacency& a : adjacent[d])
      if (NetworkTypeOf(n.iface(a.local)) != OspfNetworkType::Broadcast)
        AddLink(static_cast<DeviceId>(d), n.iface(a.remote).device, a);
  AddBroadcastLinks(views);
  FindVirtualLinks();
  for (std::size_t d = 0; d < areas_.size(); ++d) {
    // A border router joins the backbone to another area; a router of the
    // backbone alone passes nothing on.
    const bool backbone = areas_[d].count(0) > 0 || !virtualLinks_[d].empty();
    border_[d] = backbone && std::any_of(areas_[d].begin(), areas_[d].end(), [](auto& a) { return a.first != 0; });
    if (!virtualLinks_[d].empty()) backboneAdjacent_[d] = true;
    for (const VirtualLink& v : virtualLinks_[d])
      graphs_.try_emplace(0, n.devices.size())
          .first->second.Add(static_cast<DeviceId>(d), Edge{v.peer, v.cost, v.firstHop});
  }
}

void OspfRoutes::AddLink(DeviceId from, DeviceId to, const Adjacency& hop) {
  const Interface& local = n_.iface(hop.local);
  if (!local.area) return;
  if (*local.area == 0) backboneAdjacent_[static_cast<std::size_t>(from)] = true;
  graphs_.try_emplace(*local.area, n_.devices.size()).first->second.Add(from, Edge{to, OspfCost(local), hop});
}

void OspfRoutes::AddBroadcastLinks(const OspfSegments& views) {
  for (const Interface& dr : n_.interfaces) {
    // The routers the DR's advertisement lists that link to it in turn.
    std::vector<IfaceId> linked = views.Attached(dr.id);
    std::erase_if(linked, [&](IfaceId g) { return views.TransitTo(g) != dr.id; });
    for (IfaceId from : linked)
      for (IfaceId to : linked)
        if (from != to) AddLink(n_.iface(from).device, n_.iface(to).device, {from, to});
  }
}

// Every area a router has an interface in has its graph, and the backbone
// one as soon as a virtual link joins it.
const WayGraph& OspfRoutes::Graph(long long area) const { return graphs_.at(area); }

std::set<long long> OspfRoutes::IntraAreas(DeviceId d) const {
  std::set<long long> out;
  for (const auto& [area, type] : areas_[static_cast<std::size_t>(d)]) out.insert(area);
  if (!VirtualLinksOf(d).empty()) out.insert(0);
  return out;
}

std::set<long long> OspfRoutes::InterAreas(DeviceId d) const {
  if (IsBorder(d) && backboneAdjacent_[static_cast<std::size_t>(d)]) return {0};
  return IntraAreas(d);
}

void OspfRoutes::FindVirtualLinks() {
  std::map<Addr, DeviceId> byRouterId;
  for (const Device& d : n_.devices)
    if (d.routerId) byRouterId.emplace(*d.routerId, d.id);
  auto named = [&](Addr id) -> std::optional<DeviceId> {
    auto it = byRouterId.find(id);
    if (it == byRouterId.end()) return std::nullopt;
    return it->second;
  };
  auto inArea = [&](DeviceId d, long long area) { return areas_[static_cast<std::size_t>(d)].count(area) > 0; };
  // A stub area carries no virtual link, whoever declared it stub.
  std::set<long long> stubAreas;
  for (const Interface& f : n_.interfaces)
    if (f.area && f.areaType != AreaType::Normal) stubAreas.insert(*f.area);
  for (const Device& d : n_.devices)
    for (const VirtualLinkRequest& request : d.virtualLinks) {
      const long long area = request.area;
      auto peer = named(request.routerId);
      if (!peer || *peer == d.id || stubAreas.count(area) || area == 0) continue;
      const Device& e = n_.device(*peer);
      // Both ends name each other over the same transit area, and one of
      // them is on the backbone.
      bool answered = std::any_of(e.virtualLinks.begin(), e.virtualLinks.end(), [&](const VirtualLinkRequest& r) {
        return r.area == area && named(r.routerId) == d.id;
      });
      if (!answered || !inArea(d.id, area) || !inArea(e.id, area) || !(inArea(d.id, 0) || inArea(e.id, 0))) continue;
      // The cheapest way through the transit area.
      const WayGraph::FromOne way = Graph(area).WaysFrom(d.id);
      const long long cost = way.cost[static_cast<std::size_t>(e.id)];
      if (cost > 0)
        virtualLinks_[static_cast<std::size_t>(d.id)].push_back({e.id, area, cost, way.First(e.id).front()});
    }
}

OspfRoutes::Toward OspfRoutes::CostsToward(const Prefix& p) const {
  Toward t;
  // Per area, the routers that hold the network, by the advertisement
  // they give it through.
  std::map<long long, std::map<std::optional<Addr>, std::vector<WayGraph::Seed>>> seeds;
  for (IfaceId id : p.origins[Index(Protocol::Ospf)]) {
    const Interface& f = n_.iface(id);
    seeds[*f.area][network_[static_cast<std::size_t>(id)]].push_back({f.device, OspfCost(f)});
  }
  for (const auto& [area, byNetwork] : seeds) {
    const WayGraph& g = Graph(area);
    Intra& in = t.intra[area];
    const auto networks =
        std::count_if(byNetwork.begin(), byNetwork.end(), [](auto& b) { return b.first.has_value(); });
    if (networks < 2) {
      std::vector<WayGraph::Seed> all;
      for (const auto& [network, s] : byNetwork) all.insert(all.end(), s.begin(), s.end());
      in.cost = g.CostsToward(all);
      continue;
    }
    in.cost.assign(g.size(), -1);
    for (const auto& [network, s] : byNetwork) {
      std::vector<long long> cost = g.CostsToward(s);
      for (std::size_t d = 0; d < cost.size(); ++d)
        if (cost[d] >= 0 && (in.cost[d] < 0 || cost[d] < in.cost[d])) in.cost[d] = cost[d];
      in.apart.emplace_back(network, std::move(cost));
    }
  }
  // A router's cost in an area is known only where it has an interface
  // there (or, in the backbone, a virtual link): its own intra areas.
  auto intraOf = [&](DeviceId d) {
    std::optional<BestIntra> best;
    for (const auto& [area, in] : t.intra)
      if (in.cost[static_cast<std::size_t>(d)] >= 0) OfferIntra(best, in.cost[static_cast<std::size_t>(d)], area);
    return best;
  };
  std::vector<WayGraph::Seed> backbone;
  for (std::size_t d = 0; d < border_.size(); ++d)
    if (border_[d])
      if (auto c = Advertises(0, AreaType::Normal, intraOf(static_cast<DeviceId>(d)), std::nullopt, p.stubDefault))
        backbone.push_back({static_cast<DeviceId>(d), *c});
  if (!backbone.empty()) t.backbone = Graph(0).CostsToward(backbone);
  for (const auto& [area, graph] : graphs_) {
    if (area == 0) continue;
    std::vector<WayGraph::Seed> into;
    for (std::size_t d = 0; d < border_.size(); ++d) {
      auto type = areas_[d].find(area);
      if (!border_[d] || type == areas_[d].end()) continue;
      std::optional<long long> viaBackbone;
      if (!t.backbone.empty() && t.backbone[d] >= 0) viaBackbone = t.backbone[d];
      if (auto c = Advertises(area, type->second, intraOf(static_cast<DeviceId>(d)), viaBackbone, p.stubDefault))
        into.push_back({static_cast<DeviceId>(d), *c});
    }
    if (!into.empty()) t.summaries[area] = graph.CostsToward(into);
  }
  return t;
}

std::vector<Adjacency> OspfRoutes::IntraHops(long long area, const Intra& in, DeviceId d) const {
  const WayGraph& g = Graph(area);
  if (in.apart.empty()) return g.NextHops(in.cost, d);
  const auto at = static_cast<std::size_t>(d);
  std::vector<IntraOffer> offers;
  std::vector<std::vector<Adjacency>> hops;
  hops.reserve(in.apart.size());
  for (const auto& [network, cost] : in.apart)
    if (cost[at] >= 0) offers.push_back({cost[at], network, &hops.emplace_back(g.NextHops(cost, d)), d});
  std::vector<Adjacency> out;
  for (const IntraOffer& o : Taken(std::move(offers))) MergeHops(out, *o.hops);
  return out;
}

std::optional<Learned> OspfRoutes::RouteAt(const Toward& t, DeviceId d) const {
  std::optional<Learned> best;
  const auto at = static_cast<std::size_t>(d);
  for (const auto& [area, in] : t.intra)
    if (in.cost[at] >= 0) Offer(best, in.cost[at], false, IntraHops(area, in, d));
  for (long long area : InterAreas(d)) {
    const std::vector<long long>* cost = nullptr;
    if (area == 0)
      cost = t.backbone.empty() ? nullptr : &t.backbone;
    else if (auto it = t.summaries.find(area); it != t.summaries.end())
      cost = &it->second;
    if (cost && (*cost)[at] >= 0) Offer(best, (*cost)[at], true, Graph(area).NextHops(*cost, d));
  }
  if (!best || best->hops.empty()) return std::nullopt;
  return best;
}

const OspfRoutes::Advertised& OspfRoutes::Advertisements(const Prefixes& all) const {
  if (advertised_) return *advertised_;
  Advertised a;
  // Each border router's own routes: intra-area from its areas, then
  // inter-area from what the other border routers give the backbone.
  std::map<DeviceId, std::map<long long, WayGraph::FromOne>> from;
  std::map<DeviceId, std::map<PrefixKey, std::optional<BestIntra>>> intra;
  for (std::size_t i = 0; i < border_.size(); ++i) {
    if (!border_[i]) continue;
    const auto d = static_cast<DeviceId>(i);
    auto& ways = from[d];
    for (long long area : IntraAreas(d)) ways.emplace(area, Graph(area).WaysFrom(d));
    auto& own = intra[d];
    for (const auto& [key, p] : all)
      for (IfaceId id : p.origins[Index(Protocol::Ospf)]) {
        const Interface& f = n_.iface(id);
        auto w = ways.find(*f.area);
        if (w == ways.end() || w->second.cost[static_cast<std::size_t>(f.device)] < 0) continue;
        OfferIntra(own[key], w->second.cost[static_cast<std::size_t>(f.device)] + OspfCost(f), *f.area);
      }
    for (const auto& [key, best] : own)
      if (auto c = Advertises(0, AreaType::Normal, best, std::nullopt, false)) a.backbone[d][key] = *c;
  }
  for (auto& [d, ways] : from) {
    std::map<PrefixKey, long long> viaBackbone;
    const WayGraph::FromOne& w = ways.at(0);
    for (const auto& [other, routes] : a.backbone) {
      const long long to = w.cost[static_cast<std::size_t>(other)];
      if (other == d || to < 0) continue;
      for (const auto& [key, c] : routes) {
        auto [slot, added] = viaBackbone.emplace(key, to + c);
        if (!added) slot->second = std::min(slot->second, to + c);
      }
    }
    for (const auto& [area, type] : areas_[static_cast<std::size_t>(d)]) {
      if (area == 0) continue;
      auto& into = a.into[{area, d}];
      for (const auto& [key, p] : all) {
        auto own = intra[d].find(key);
        auto via = viaBackbone.find(key);
        std::optional<long long> backbone;
        if (via != viaBackbone.end()) backbone = via->second;
        if (auto c =
                Advertises(area, type, own == intra[d].end() ? std::nullopt : own->second, backbone, p.stubDefault))
          into[key] = *c;
      }
    }
  }
  advertised_ = std::move(a);
  return *advertised_;
}

const std::map<PrefixKey, long long>* OspfRoutes::SummariesFrom(DeviceId border, long long area,
                                                                const Prefixes& all) const {
  const Advertised& a = Advertisements(all);
  if (area == 0) {
    auto it = a.backbone.find(border);
    return it == a.backbone.end() ? nullptr : &it->second;
  }
  auto it = a.into.find({area, border});
  return it == a.into.end() ? nullptr : &it->second;
}

std::map<PrefixKey, OspfRoutes::Chosen> OspfRoutes::Choose(DeviceId d, const Prefixes& all) const {
  std::map<long long, WayGraph::FromOne> from;
  for (long long area : IntraAreas(d)) from.emplace(area, Graph(area).WaysFrom(d));
  std::map<PrefixKey, Chosen> best;
  auto offer = [&](const PrefixKey& key, long long cost, bool interArea, const std::vector<Adjacency>& hops,
                   DeviceId source) {
    Chosen& c = best[key];
    switch (Offer(c.route, cost, interArea, hops)) {
      case Offered::Taken:
        c.sources = {source};
        break;
      case Offered::Shared:
        c.sources.insert(source);
        break;
      case Offered::Refused:
        break;
    }
  };
  for (const auto& [key, p] : all) {
    std::vector<IntraOffer> offers;
    for (IfaceId id : p.origins[Index(Protocol::Ospf)]) {
      const Interface& f = n_.iface(id);
      auto w = from.find(*f.area);
      if (w == from.end() || w->second.cost[static_cast<std::size_t>(f.device)] < 0) continue;
      offers.push_back({w->second.cost[static_cast<std::size_t>(f.device)] + OspfCost(f),
                        network_[static_cast<std::size_t>(id)], &w->second.First(f.device), f.device});
    }
    for (const IntraOffer& o : Taken(std::move(offers))) offer(key, o.cost, false, *o.hops, o.source);
  }
  const Advertised& a = Advertisements(all);
  for (long long area : InterAreas(d)) {
    const WayGraph::FromOne& w = from.at(area);
    // What the router floods into the area itself it does not take back
    // from the area (a stub area's default route, which a border router
    // cut from the backbone would otherwise take from the area's other
    // border router).
    auto own = a.into.find({area, d});
    auto offerFrom = [&](DeviceId border, const std::map<PrefixKey, long long>& routes) {
      const long long to = w.cost[static_cast<std::size_t>(border)];
      if (border == d || to < 0) return;
      for (const auto& [key, c] : routes)
        if (own == a.into.end() || !own->second.count(key)) offer(key, to + c, true, w.First(border), border);
    };
    if (area == 0)
      for (const auto& [border, routes] : a.backbone) offerFrom(border, routes);
    else
      for (auto it = a.into.lower_bound({area, 0}); it != a.into.end() && it->first.first == area; ++it)
        offerFrom(it->first.second, it->second);
  }
  std::erase_if(best, [](const auto& entry) { return !entry.second.route || entry.second.route->hops.empty(); });
  return best;
}

std::map<PrefixKey, Learned> OspfRoutes::RoutesFrom(DeviceId d, const Prefixes& all) const {
  std::map<PrefixKey, Learned> out;
  for (auto& [key, chosen] : Choose(d, all)) out.emplace(key, std::move(*chosen.route));
  return out;
}

std::map<PrefixKey, std::set<DeviceId>> OspfRoutes::SourcesFrom(DeviceId d, const Prefixes& all) const {
  std::map<PrefixKey, std::set<DeviceId>> out;
  for (auto& [key, chosen] : Choose(d, all)) out.emplace(key, std::move(chosen.sources));
  return out;
}

}  // namespace net
