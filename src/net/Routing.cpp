#include "net/Routing.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <set>
#include <tuple>

#include "common/Ipv4.h"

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
  return p != Protocol::Ospf || (a.area && b.area && *a.area == *b.area);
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
  auto named = [&](const std::string& id) -> std::optional<DeviceId> {
    auto a = common::ParseIpv4(id);
    if (!a) return std::nullopt;
    for (const Device& d : n_.devices)
      if (d.routerId == id) return d.id;
    auto holders = n_.Holders(*a);
    if (holders.empty()) return std::nullopt;
    return n_.iface(holders.front()).device;
  };
  for (const Device& d : n_.devices) {
    if (!d.virtualLink || !d.virtualLinkPeer || !d.transitArea) continue;
    auto peer = named(*d.virtualLinkPeer);
    if (!peer || *peer == d.id) continue;
    const Device& e = n_.device(*peer);
    // Both ends name each other over the same transit area.
    if (!e.virtualLink || !e.virtualLinkPeer || e.transitArea != d.transitArea || named(*e.virtualLinkPeer) != d.id)
      continue;
    // The way through the transit area, breadth first.
    const long long area = *d.transitArea;
    std::vector<int> dist(n_.devices.size(), -1);
    std::vector<Adjacency> first(n_.devices.size());
    std::deque<DeviceId> todo{d.id};
    dist[static_cast<std::size_t>(d.id)] = 0;
    while (!todo.empty()) {
      DeviceId x = todo.front();
      todo.pop_front();
      for (const Adjacency& a : Neighbours(x, Protocol::Ospf)) {
        if (n_.iface(a.local).area != area) continue;
        DeviceId y = n_.iface(a.remote).device;
        if (dist[static_cast<std::size_t>(y)] >= 0) continue;
        dist[static_cast<std::size_t>(y)] = dist[static_cast<std::size_t>(x)] + 1;
        first[static_cast<std::size_t>(y)] = x == d.id ? a : first[static_cast<std::size_t>(x)];
        todo.push_back(y);
      }
    }
    if (dist[static_cast<std::size_t>(e.id)] > 0)
      virtualLinks_[static_cast<std::size_t>(d.id)].push_back(
          {e.id, dist[static_cast<std::size_t>(e.id)], first[static_cast<std::size_t>(e.id)]});
  }
}

Routing::PerDevice Routing::DistanceVector(const Subnet& s, Protocol p) const {
  PerDevice out(n_.devices.size());
  std::vector<int> dist(n_.devices.size(), -1);
  std::deque<DeviceId> todo;
  auto it = subnets_.find({s.network, s.mask});
  if (it == subnets_.end()) return out;
  std::set<DeviceId> origins;
  for (IfaceId id : it->second)
    if (n_.iface(id).covered[Index(p)]) origins.insert(n_.iface(id).device);
  for (DeviceId o : origins) {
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
    for (const Adjacency& a : Neighbours(x, p)) {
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

Routing::PerDevice Routing::Ospf(const Subnet& s) const {
  PerDevice out(n_.devices.size());
  auto it = subnets_.find({s.network, s.mask});
  if (it == subnets_.end()) return out;
  // States: a router in an area at a stage of the route's way: 0 inside the
  // area it comes from, 1 in the backbone, 2 in the area it was passed on to.
  using State = std::tuple<int, DeviceId, long long, int>;  // cost, device, area, stage
  std::map<std::tuple<DeviceId, long long, int>, std::pair<int, std::optional<Adjacency>>> best;
  std::priority_queue<State, std::vector<State>, std::greater<>> todo;
  auto reach = [&](DeviceId d, long long area, int stage, int cost, std::optional<Adjacency> hop) {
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
    reach(f.device, *f.area, *f.area == 0 ? 1 : 0, 0, std::nullopt);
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
      reach(n_.iface(a.remote).device, area, stage, cost + 1, Adjacency{a.remote, a.local});
    }
    if (area == 0)
      for (const VirtualLink& v : virtualLinks_[static_cast<std::size_t>(d)]) {
        // The peer forwards toward d by its own first hop toward d.
        for (const VirtualLink& back : virtualLinks_[static_cast<std::size_t>(v.peer)])
          if (back.peer == d) reach(v.peer, 0, 1, cost + v.cost, back.firstHop);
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
    int rank = value.first + (intra ? 0 : 1 << 20);
    if (!slot || rank < slot->metric) slot = Learned{rank, *value.second};
  }
  for (auto& slot : out)
    if (slot) slot->metric &= (1 << 20) - 1;
  return out;
}

const Routing::Known& Routing::Compute(const Subnet& s) const {
  auto key = std::pair(s.network, s.mask);
  auto it = known_.find(key);
  if (it != known_.end()) return it->second;
  Known k;
  k.by[Index(Protocol::Rip)] = DistanceVector(s, Protocol::Rip);
  k.by[Index(Protocol::Eigrp)] = DistanceVector(s, Protocol::Eigrp);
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
