#include "net/RipRoutes.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace net {

namespace {

constexpr long long kFarthest = RipRoutes::kInfinity - 1;

WayGraph HopGraph(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent) {
  WayGraph g(n.devices.size());
  for (std::size_t d = 0; d < adjacent.size(); ++d)
    for (const Adjacency& a : adjacent[d]) g.Add(static_cast<DeviceId>(d), Edge{n.iface(a.remote).device, 1, a});
  return g;
}

// Whether every interface that hears or is heard by another of its group
// (the interfaces joined by hearing) hears all of the group's interfaces on
// other routers.
bool Parted(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent) {
  std::vector<IfaceId> parent(n.interfaces.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](IfaceId x) {
    while (parent[static_cast<std::size_t>(x)] != x)
      x = parent[static_cast<std::size_t>(x)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
    return x;
  };
  std::vector<long long> heard(n.interfaces.size(), 0);
  std::vector<bool> joined(n.interfaces.size(), false);
  for (const auto& list : adjacent)
    for (const Adjacency& a : list) {
      ++heard[static_cast<std::size_t>(a.local)];
      joined[static_cast<std::size_t>(a.local)] = joined[static_cast<std::size_t>(a.remote)] = true;
      const IfaceId x = find(a.local), y = find(a.remote);
      if (x != y) parent[static_cast<std::size_t>(std::max(x, y))] = std::min(x, y);
    }
  std::map<IfaceId, long long> size;
  std::map<std::pair<IfaceId, DeviceId>, long long> onDevice;
  for (const Interface& f : n.interfaces)
    if (joined[static_cast<std::size_t>(f.id)]) ++size[find(f.id)], ++onDevice[{find(f.id), f.device}];
  for (const Interface& f : n.interfaces) {
    if (!joined[static_cast<std::size_t>(f.id)]) continue;
    const IfaceId g = find(f.id);
    if (heard[static_cast<std::size_t>(f.id)] != size[g] - onDevice[{g, f.device}]) return true;
  }
  return false;
}

// Split horizon, on by default everywhere but on a frame relay main
// interface.
bool SplitHorizon(const Interface& f) { return !(f.frameRelay && !f.main); }

}  // namespace

RipRoutes::RipRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent,
                     const ClassfulBorders& borders)
    : n_(n),
      borders_(borders),
      graph_(HopGraph(n, adjacent)),
      heardBy_(n.devices.size()),
      parted_(Parted(n, adjacent)) {
  for (const auto& list : adjacent)
    for (const Adjacency& a : list) heardBy_[static_cast<std::size_t>(n.iface(a.remote).device)].push_back(a);
}

WayGraph::Takes RipRoutes::TakesFor(const ClassfulBorders::Rule& rule) const {
  if (!rule.major) return {};
  return [this, rule](DeviceId receiver, const Edge& e) { return borders_.Takes(rule, receiver, e.hop.local); };
}

RipRoutes::Toward RipRoutes::CostsToward(const Prefix& p, const std::vector<bool>& silent) const {
  const std::size_t count = n_.devices.size();
  const auto rule = ClassfulBorders::RuleFor(p, Protocol::Rip);
  Toward t;
  t.hops.assign(count, -1);
  t.ways.resize(count);
  // The routers that hold the network (for a classful network, one of its
  // subnets) advertise it at no hop.
  std::vector<DeviceId> level;
  for (const auto* list : {&p.origins[Index(Protocol::Rip)], &p.within[Index(Protocol::Rip)]})
    for (IfaceId id : *list) {
      const DeviceId d = n_.iface(id).device;
      if (t.hops[static_cast<std::size_t>(d)] == 0) continue;
      t.hops[static_cast<std::size_t>(d)] = 0;
      level.push_back(d);
    }
  // Hop by hop: a router's route is settled by those one hop nearer, so its
  // ways are known before its updates are sent. Those that hear the holders
  // themselves are on their network: split horizon has nothing to keep.
  // A router that keeps its route to itself counts its hops all the same.
  for (long long hop = 0; hop < kFarthest && !level.empty(); ++hop) {
    std::vector<DeviceId> next, reached;
    for (const DeviceId x : level) {
      const auto& learned = t.ways[static_cast<std::size_t>(x)];
      for (const Adjacency& a : heardBy_[static_cast<std::size_t>(x)]) {
        if (SplitHorizon(n_.iface(a.remote)) &&
            std::any_of(learned.begin(), learned.end(), [&](const Adjacency& h) { return h.local == a.remote; }))
          continue;
        const DeviceId y = n_.iface(a.local).device;
        auto& hy = t.hops[static_cast<std::size_t>(y)];
        if ((hy >= 0 && hy <= hop) || (rule.major && !borders_.Takes(rule, y, a.local))) continue;
        if (hy < 0) {
          hy = hop + 1;
          reached.push_back(y);
          if (silent.empty() || !silent[static_cast<std::size_t>(y)]) next.push_back(y);
        }
        t.ways[static_cast<std::size_t>(y)].push_back(a);
      }
    }
    for (const DeviceId y : reached)
      std::sort(t.ways[static_cast<std::size_t>(y)].begin(), t.ways[static_cast<std::size_t>(y)].end());
    level = std::move(next);
  }
  return t;
}

std::optional<Learned> RipRoutes::RouteAt(const Prefix& p, const Toward& t, DeviceId d) const {
  const auto at = static_cast<std::size_t>(d);
  if (t.hops[at] <= 0 || t.ways[at].empty()) return std::nullopt;
  // Where the network's subnets are held, its summary is not taken: what
  // was counted there are the ways to the subnets.
  if (p.Split(Protocol::Rip) && borders_.Inside(d, p.subnet, Protocol::Rip)) return std::nullopt;
  return Learned{t.hops[at], false, t.ways[at]};
}

std::map<PrefixKey, Learned> RipRoutes::RoutesFrom(DeviceId d, const Prefixes& all,
                                                   const std::set<PrefixKey>& contested) const {
  if (!parted_) return WalkedFrom(d, all, contested);
  // Split horizon may keep a route from a router: each network's own walk
  // from the routers that hold it tells.
  std::map<PrefixKey, Learned> out;
  for (const auto& [key, p] : all) {
    if (p.origins[Index(Protocol::Rip)].empty() && p.within[Index(Protocol::Rip)].empty()) continue;
    if (contested.count(key)) continue;
    if (auto l = RouteAt(p, CostsToward(p), d)) out.emplace(key, std::move(*l));
  }
  return out;
}

std::map<PrefixKey, Learned> RipRoutes::WalkedFrom(DeviceId d, const Prefixes& all,
                                                   const std::set<PrefixKey>& contested) const {
  // Every router of a segment hears every other: the fewest hops from the
  // router to the holders of a network are its route. One walk for the
  // networks that travel everywhere, and one per classful network with
  // subnets: within it for a router that holds some of it, toward its
  // border routers for one that does not.
  std::optional<WayGraph::FromOne> plain;
  std::map<std::pair<Addr, Addr>, WayGraph::FromOne> byMajor;  // by network and the subnets' mask
  auto ways = [&](const ClassfulBorders::Rule& rule) -> const WayGraph::FromOne& {
    if (!rule.major) {
      if (!plain) plain = graph_.WaysFrom(d, {}, kFarthest);
      return *plain;
    }
    const std::pair key{rule.major->network, rule.mask};
    auto it = byMajor.find(key);
    if (it == byMajor.end()) {
      const ClassfulBorders::Rule walk{rule.major, false, Protocol::Rip, rule.mask};
      it = byMajor.emplace(key, graph_.WaysFrom(d, TakesFor(walk), kFarthest)).first;
    }
    return it->second;
  };
  std::map<PrefixKey, Learned> out;
  for (const auto& [key, p] : all) {
    const auto& origins = p.origins[Index(Protocol::Rip)];
    const auto& within = p.within[Index(Protocol::Rip)];
    if ((origins.empty() && within.empty()) || contested.count(key)) continue;
    const auto rule = ClassfulBorders::RuleFor(p, Protocol::Rip);
    if (rule.major && borders_.Inside(d, *rule.major, Protocol::Rip) != rule.subnet) continue;
    const WayGraph::FromOne& w = ways(rule);
    std::optional<Learned> best;
    for (const auto* list : {&origins, &within})
      for (IfaceId id : *list) {
        const DeviceId o = n_.iface(id).device;
        const long long c = w.cost[static_cast<std::size_t>(o)];
        if (c < 0 || (best && c > best->metric)) continue;
        if (!best || c < best->metric) best = Learned{c, false, {}};
        MergeHops(best->hops, w.First(o));
      }
    if (best && best->metric > 0 && !best->hops.empty()) out.emplace(key, std::move(*best));
  }
  return out;
}

}  // namespace net
