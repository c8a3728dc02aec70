#include "net/RipRoutes.h"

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

}  // namespace

RipRoutes::RipRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent,
                     const ClassfulBorders& borders)
    : n_(n), borders_(borders), graph_(HopGraph(n, adjacent)) {}

WayGraph::Takes RipRoutes::TakesFor(const ClassfulBorders::Rule& rule) const {
  if (!rule.major) return {};
  return [this, rule](DeviceId receiver, const Edge& e) { return borders_.Takes(rule, receiver, e.hop.local); };
}

std::vector<WayGraph::Seed> RipRoutes::Seeds(const Network& n, const Prefix& p) {
  std::vector<WayGraph::Seed> seeds;
  for (const auto* list : {&p.origins[Index(Protocol::Rip)], &p.within[Index(Protocol::Rip)]})
    for (IfaceId id : *list) seeds.push_back({n.iface(id).device, 0});
  return seeds;
}

std::vector<long long> RipRoutes::CostsToward(const Prefix& p) const {
  const auto rule = ClassfulBorders::RuleFor(p, Protocol::Rip);
  return graph_.CostsToward(Seeds(n_, p), TakesFor(rule), kFarthest);
}

std::optional<Learned> RipRoutes::RouteAt(const Prefix& p, const std::vector<long long>& cost, DeviceId d) const {
  const long long hops = cost[static_cast<std::size_t>(d)];
  if (hops <= 0) return std::nullopt;
  const auto rule = ClassfulBorders::RuleFor(p, Protocol::Rip);
  // Where the network's subnets are held, its summary is not taken: what
  // the walk counted there are the ways to the subnets.
  if (p.Split(Protocol::Rip) && borders_.Inside(d, p.subnet, Protocol::Rip)) return std::nullopt;
  auto next = graph_.NextHops(cost, d, TakesFor(rule));
  if (next.empty()) return std::nullopt;
  return Learned{hops, false, std::move(next)};
}

std::map<PrefixKey, Learned> RipRoutes::RoutesFrom(DeviceId d, const Prefixes& all) const {
  // One walk for the networks that travel everywhere, and one per classful
  // network with subnets: within it for a router that holds some of it,
  // toward its border routers for one that does not.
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
    if (origins.empty() && within.empty()) continue;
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
