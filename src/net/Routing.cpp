#include "net/Routing.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <set>
#include <tuple>

#include "common/Ipv4.h"
#include "net/Costs.h"

namespace net {

namespace {

int Preference(RouteSource s) {
  switch (s) {
    case RouteSource::Connected:
      return 0;
    case RouteSource::Eigrp:
      return 90;
    case RouteSource::Ospf:
      return 110;
    case RouteSource::Rip:
      return 120;
  }
  return 255;
}

RouteSource SourceOf(Protocol p) {
  return p == Protocol::Rip ? RouteSource::Rip : p == Protocol::Ospf ? RouteSource::Ospf : RouteSource::Eigrp;
}

}  // namespace

Routing::Routing(const Network& n) : n_(n) {
  neighbours_.resize(n.devices.size());
  std::set<Addr, std::greater<>> masks;
  for (const Interface& f : n.interfaces) {
    auto sub = f.subnet();
    if (!sub || !n.Usable(f) || f.switchPort) continue;
    masks.insert(sub->mask);
    subnets_[{sub->network, sub->mask}].push_back(f.id);
  }
  masks_.assign(masks.begin(), masks.end());
  // Neighbours: pairs on one segment, in interface order.
  for (const auto& members : n.segments)
    for (IfaceId a : members)
      for (IfaceId b : members) {
        if (a == b) continue;
        const Interface &fa = n.iface(a), &fb = n.iface(b);
        if (fa.device == fb.device) continue;
        for (int p = 0; p < kProtocols; ++p)
          if (Joined(fa, fb, static_cast<Protocol>(p)))
            neighbours_[static_cast<std::size_t>(fa.device)][static_cast<std::size_t>(p)].push_back({a, b});
      }
  FindVirtualLinks();
}

bool Routing::Joined(const Interface& a, const Interface& b, Protocol p) const {
  if (!a.covered[Index(p)] || !b.covered[Index(p)]) return false;
  if (a.segment < 0 || a.segment != b.segment || !n_.Usable(a) || !n_.Usable(b)) return false;
  auto sa = a.subnet(), sb = b.subnet();
  if (!sa || !sb || !(*sa == *sb)) return false;
  if (p != Protocol::Ospf) return true;
  const bool stubA = a.areaType != AreaType::Normal, stubB = b.areaType != AreaType::Normal;
  return a.area && b.area && *a.area == *b.area && stubA == stubB;
}

bool Routing::OspfAdjacent(const Interface& a, const Interface& b) const {
  return a.device != b.device && Joined(a, b, Protocol::Ospf);
}

const std::vector<Adjacency>& Routing::Neighbours(DeviceId d, Protocol p) const {
  return neighbours_[static_cast<std::size_t>(d)][static_cast<std::size_t>(Index(p))];
}

bool Routing::IsAbr(DeviceId d) const {
  if (!virtualLinks_[static_cast<std::size_t>(d)].empty()) return true;
  for (IfaceId id : n_.device(d).interfaces) {
    const Interface& f = n_.iface(id);
    if (f.covered[Index(Protocol::Ospf)] && f.area == 0 && n_.Usable(f) && f.address) return true;
  }
  return false;
}

void Routing::FindVirtualLinks() {
  virtualLinks_.assign(n_.devices.size(), {});
  std::map<std::string, DeviceId> byRouterId;
  for (const Device& d : n_.devices)
    if (!d.routerId.empty()) byRouterId.emplace(d.routerId, d.id);
  auto named = [&](const std::string& id) -> std::optional<DeviceId> {
    auto it = byRouterId.find(id);
    if (it == byRouterId.end()) return std::nullopt;
    return it->second;
  };
  auto inArea = [&](DeviceId d, long long area) {
    for (IfaceId id : n_.device(d).interfaces) {
      const Interface& f = n_.iface(id);
      if (f.covered[Index(Protocol::Ospf)] && f.area == area && n_.Usable(f) && f.address) return true;
    }
    return false;
  };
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
      std::vector<long long> dist(n_.devices.size(), -1);
      std::vector<Adjacency> first(n_.devices.size());
      std::priority_queue<std::pair<long long, DeviceId>, std::vector<std::pair<long long, DeviceId>>, std::greater<>>
          todo;
      dist[static_cast<std::size_t>(d.id)] = 0;
      todo.emplace(0, d.id);
      while (!todo.empty()) {
        auto [cost, x] = todo.top();
        todo.pop();
        if (cost > dist[static_cast<std::size_t>(x)]) continue;
        for (const Adjacency& a : Neighbours(x, Protocol::Ospf)) {
          if (n_.iface(a.local).area != area) continue;
          DeviceId y = n_.iface(a.remote).device;
          long long c = cost + OspfCost(n_.iface(a.local));
          auto& dy = dist[static_cast<std::size_t>(y)];
          if (dy >= 0 && dy <= c) continue;
          dy = c;
          first[static_cast<std::size_t>(y)] = x == d.id ? a : first[static_cast<std::size_t>(x)];
          todo.emplace(c, y);
        }
      }
      if (dist[static_cast<std::size_t>(e.id)] > 0)
        virtualLinks_[static_cast<std::size_t>(d.id)].push_back(
            {e.id, area, dist[static_cast<std::size_t>(e.id)], first[static_cast<std::size_t>(e.id)]});
    }
}

namespace {

// The addresses' interfaces on `s` that run `p`, by device: where a
// process's routes to the network start.
std::map<DeviceId, IfaceId> Origins(const Network& n, const std::vector<IfaceId>& holders, Protocol p) {
  std::map<DeviceId, IfaceId> out;
  for (IfaceId id : holders)
    if (n.iface(id).covered[Index(p)]) out.emplace(n.iface(id).device, id);
  return out;
}

}  // namespace

Routing::PerDevice Routing::Rip(const Subnet& s) const {
  PerDevice out(n_.devices.size());
  std::vector<int> dist(n_.devices.size(), -1);
  std::deque<DeviceId> todo;
  auto it = subnets_.find({s.network, s.mask});
  if (it == subnets_.end()) return out;
  for (const auto& [o, f] : Origins(n_, it->second, Protocol::Rip)) {
    dist[static_cast<std::size_t>(o)] = 0;
    todo.push_back(o);
  }
  // Breadth first from the routers that advertise the network: each router
  // learns it from the neighbour nearest to them, the first in interface
  // order among equals.
  while (!todo.empty()) {
    DeviceId x = todo.front();
    todo.pop_front();
    int dx = dist[static_cast<std::size_t>(x)];
    for (const Adjacency& a : Neighbours(x, Protocol::Rip)) {
      DeviceId y = n_.iface(a.remote).device;
      if (dist[static_cast<std::size_t>(y)] >= 0) continue;
      dist[static_cast<std::size_t>(y)] = dx + 1;
      // y reaches the network through x: y's interface a.remote, x's a.local.
      out[static_cast<std::size_t>(y)] = Learned{dx + 1, {a.remote, a.local}};
      todo.push_back(y);
    }
  }
  return out;
}

Routing::PerDevice Routing::Eigrp(const Subnet& s) const {
  PerDevice out(n_.devices.size());
  auto it = subnets_.find({s.network, s.mask});
  if (it == subnets_.end()) return out;
  // Each router keeps the way of least composite metric, as its neighbours
  // report theirs: the slowest link's bandwidth and the delays added up.
  struct Way {
    long long bandwidth = 0, delay = 0;
    long long Metric() const { return EigrpMetric(bandwidth, delay); }
  };
  std::vector<std::optional<Way>> best(n_.devices.size());
  std::vector<bool> done(n_.devices.size(), false);
  using Entry = std::tuple<long long, DeviceId>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
  for (const auto& [o, f] : Origins(n_, it->second, Protocol::Eigrp)) {
    LinkFigures own = FiguresOf(n_.iface(f));
    best[static_cast<std::size_t>(o)] = Way{own.bandwidthKbit, own.delayMicroseconds};
    todo.emplace(best[static_cast<std::size_t>(o)]->Metric(), o);
  }
  while (!todo.empty()) {
    auto [metric, x] = todo.top();
    todo.pop();
    if (done[static_cast<std::size_t>(x)]) continue;
    done[static_cast<std::size_t>(x)] = true;
    const Way wx = *best[static_cast<std::size_t>(x)];
    for (const Adjacency& a : Neighbours(x, Protocol::Eigrp)) {
      DeviceId y = n_.iface(a.remote).device;
      if (done[static_cast<std::size_t>(y)]) continue;
      LinkFigures link = FiguresOf(n_.iface(a.remote));
      Way wy{std::min(wx.bandwidth, link.bandwidthKbit), wx.delay + link.delayMicroseconds};
      auto& slot = best[static_cast<std::size_t>(y)];
      if (slot && slot->Metric() <= wy.Metric()) continue;
      slot = wy;
      out[static_cast<std::size_t>(y)] = Learned{wy.Metric(), {a.remote, a.local}};
      todo.emplace(wy.Metric(), y);
    }
  }
  return out;
}

Routing::PerDevice Routing::Ospf(const Subnet& s) const {
  PerDevice out(n_.devices.size());
  auto it = subnets_.find({s.network, s.mask});
  if (it == subnets_.end()) return out;
  // A way within the network's own area wins over any way between areas.
  constexpr long long kInterArea = 1LL << 40;
  // States: a router in an area at a stage of the route's way: 0 inside the
  // area it comes from, 1 in the backbone, 2 in the area it was passed on to.
  using State = std::tuple<long long, DeviceId, long long, int>;  // cost, device, area, stage
  std::map<std::tuple<DeviceId, long long, int>, std::pair<long long, std::optional<Adjacency>>> best;
  std::priority_queue<State, std::vector<State>, std::greater<>> todo;
  auto reach = [&](DeviceId d, long long area, int stage, long long cost, std::optional<Adjacency> hop) {
    auto key = std::tuple(d, area, stage);
    auto b = best.find(key);
    if (b != best.end() && b->second.first <= cost) return;
    best[key] = {cost, hop};
    todo.emplace(cost, d, area, stage);
  };
  std::set<long long> originAreas;
  for (IfaceId id : it->second) {
    const Interface& f = n_.iface(id);
    if (!f.covered[Index(Protocol::Ospf)] || !f.area) continue;
    originAreas.insert(*f.area);
    // The way's cost begins with the network's own link.
    reach(f.device, *f.area, *f.area == 0 ? 1 : 0, OspfCost(f), std::nullopt);
  }
  auto areasOf = [&](DeviceId d) {
    std::set<long long> areas;
    for (IfaceId id : n_.device(d).interfaces) {
      const Interface& f = n_.iface(id);
      if (f.covered[Index(Protocol::Ospf)] && f.area && n_.Usable(f) && f.address) areas.insert(*f.area);
    }
    return areas;
  };
  while (!todo.empty()) {
    auto [cost, d, area, stage] = todo.top();
    todo.pop();
    const auto& here = best[std::tuple(d, area, stage)];
    if (here.first < cost) continue;
    const std::optional<Adjacency> hop = here.second;
    for (const Adjacency& a : Neighbours(d, Protocol::Ospf)) {
      if (n_.iface(a.local).area != area) continue;
      // The neighbour pays the cost of its own interface toward d.
      reach(n_.iface(a.remote).device, area, stage, cost + OspfCost(n_.iface(a.remote)), Adjacency{a.remote, a.local});
    }
    if (area == 0)
      for (const VirtualLink& v : virtualLinks_[static_cast<std::size_t>(d)]) {
        // The peer forwards toward d by its own first hop toward d.
        for (const VirtualLink& back : virtualLinks_[static_cast<std::size_t>(v.peer)])
          if (back.peer == d) reach(v.peer, 0, 1, cost + back.cost, back.firstHop);
      }
    if (!IsAbr(d)) continue;
    // An area border router passes the route into the backbone, and from
    // the backbone into its areas: into the network's own area too, whose
    // other part it may join when that area is cut in two.
    if (stage == 0) reach(d, 0, 1, cost, hop);
    if (stage == 1)
      for (long long a : areasOf(d))
        if (a != 0) reach(d, a, 2, cost, hop);
  }
  // Each router's best way: within an area of the network itself first.
  for (const auto& [key, value] : best) {
    auto [d, area, stage] = key;
    if (!value.second) continue;
    // Within the network's own area, without passing through the backbone.
    bool intra = originAreas.count(area) > 0 && stage == (area == 0 ? 1 : 0);
    auto& slot = out[static_cast<std::size_t>(d)];
    long long rank = value.first + (intra ? 0 : kInterArea);
    if (!slot || rank < slot->metric) slot = Learned{rank, *value.second};
  }
  for (auto& slot : out)
    if (slot && slot->metric >= kInterArea) slot->metric -= kInterArea;
  return out;
}

const Routing::Known& Routing::Compute(const Subnet& s) const {
  auto key = std::pair(s.network, s.mask);
  auto it = known_.find(key);
  if (it != known_.end()) return it->second;
  Known k;
  k.by[Index(Protocol::Rip)] = Rip(s);
  k.by[Index(Protocol::Eigrp)] = Eigrp(s);
  k.by[Index(Protocol::Ospf)] = Ospf(s);
  return known_.emplace(key, std::move(k)).first->second;
}

std::optional<Route> Routing::Lookup(DeviceId d, Addr dst) const {
  for (Addr mask : masks_) {
    Subnet s{dst & mask, mask};
    auto it = subnets_.find({s.network, s.mask});
    if (it == subnets_.end()) continue;
    std::optional<Route> best;
    for (IfaceId id : it->second)
      if (n_.iface(id).device == d) return Route{s, RouteSource::Connected, id, std::nullopt, 0};
    const Known& k = Compute(s);
    for (int p = 0; p < kProtocols; ++p) {
      const auto& l = k.by[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)];
      if (!l) continue;
      Route r{s, SourceOf(static_cast<Protocol>(p)), l->hop.local, n_.iface(l->hop.remote).address, l->metric};
      if (!best || Preference(r.source) < Preference(best->source)) best = r;
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::vector<Route> Routing::RoutesOf(DeviceId d, Protocol p) const {
  std::vector<Route> out;
  std::vector<std::pair<Addr, Addr>> keys;
  for (const auto& [key, members] : subnets_) keys.push_back(key);
  for (const auto& [network, mask] : keys) {
    const auto& l = Compute({network, mask}).by[Index(p)][static_cast<std::size_t>(d)];
    if (l) out.push_back({{network, mask}, SourceOf(p), l->hop.local, n_.iface(l->hop.remote).address, l->metric});
  }
  return out;
}

}  // namespace net
