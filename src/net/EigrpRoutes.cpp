#include "net/EigrpRoutes.h"

#include <algorithm>
#include <queue>
#include <tuple>

#include "net/Costs.h"

namespace net {

long long EigrpWay::Metric() const { return EigrpMetric(bandwidth, delay); }

EigrpWay EigrpWay::Through(const Interface& in) const {
  LinkFigures link = FiguresOf(in);
  return {std::min(bandwidth, link.bandwidthKbit), delay + link.delayMicroseconds};
}

EigrpRoutes::EigrpRoutes(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent,
                         const ClassfulBorders& borders)
    : n_(n), adjacent_(adjacent), borders_(borders) {}

EigrpRoutes::Toward EigrpRoutes::CostsToward(const Prefix& p, std::vector<bool> silent) const {
  const std::size_t count = n_.devices.size();
  const auto rule = ClassfulBorders::RuleFor(p, Protocol::Eigrp);
  Toward t;
  t.best.resize(count);
  t.own.assign(count, false);
  t.routes.resize(count);
  t.silent = std::move(silent);
  t.silent.resize(count, false);
  std::vector<bool> done(count, false);
  using Entry = std::tuple<long long, DeviceId>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
  // The routers that advertise the network on an interface of their own
  // (for a summary, on one of its subnets), each at its best such interface;
  // what they hold themselves they never take from a neighbour.
  for (const auto* list : {&p.origins[Index(Protocol::Eigrp)], &p.within[Index(Protocol::Eigrp)]})
    for (IfaceId id : *list) {
      const Interface& f = n_.iface(id);
      const auto o = static_cast<std::size_t>(f.device);
      const LinkFigures figures = FiguresOf(f);
      const EigrpWay way{figures.bandwidthKbit, figures.delayMicroseconds};
      if (t.best[o] && t.best[o]->Metric() <= way.Metric()) continue;
      t.best[o] = way;
      t.own[o] = true;
      todo.emplace(way.Metric(), f.device);
    }
  // In order of metric, each router's best is settled before it passes it
  // on: the neighbours that offered it are settled before it, so its route
  // is known, and split horizon keeps it from offering the network back out
  // of the interfaces its successors are through. A router whose table
  // holds the network otherwise offers it to nobody.
  while (!todo.empty()) {
    auto [metric, x] = todo.top();
    todo.pop();
    const auto at = static_cast<std::size_t>(x);
    if (done[at]) continue;
    done[at] = true;
    Settle(p, rule, t, x);
    if (t.silent[at]) continue;
    const EigrpWay wx = *t.best[at];
    for (const Adjacency& a : adjacent_[at]) {
      if (const auto& own = t.routes[at]; own && std::any_of(own->hops.begin(), own->hops.end(),
                                                             [&](const Adjacency& h) { return h.local == a.local; }))
        continue;
      const DeviceId y = n_.iface(a.remote).device;
      const auto to = static_cast<std::size_t>(y);
      if (done[to] || t.own[to] || !borders_.Takes(rule, y, a.remote)) continue;
      const EigrpWay wy = wx.Through(n_.iface(a.remote));
      auto& slot = t.best[to];
      if (slot && slot->Metric() <= wy.Metric()) continue;
      slot = wy;
      todo.emplace(wy.Metric(), y);
    }
  }
  return t;
}

void EigrpRoutes::Settle(const Prefix& p, const ClassfulBorders::Rule& rule, Toward& t, DeviceId d) const {
  const auto y = static_cast<std::size_t>(d);
  const long long metric = t.best[y]->Metric();
  if (rule.major && !rule.subnet && borders_.Inside(d, *rule.major, Protocol::Eigrp)) {
    // A router that holds subnets of the network summarises it where it
    // runs EIGRP beyond it; else it holds no route to the whole network.
    if (borders_.Beyond(d, *rule.major, Protocol::Eigrp)) t.routes[y] = Learned{metric, false, {}, true};
    return;
  }
  if (t.own[y]) return;
  // Every neighbour whose way gives the router its best metric is a
  // successor: equal metrics share the traffic.
  Learned l{metric, false, {}};
  for (const EigrpFeasible& f : Feasible(p, t, d))
    if (f.successor) l.hops.push_back(f.hop);
  if (!l.hops.empty()) t.routes[y] = std::move(l);
}

std::vector<EigrpFeasible> EigrpRoutes::Feasible(const Prefix& p, const Toward& t, DeviceId d) const {
  std::vector<EigrpFeasible> out;
  const auto at = static_cast<std::size_t>(d);
  if (!t.best[at] || t.own[at]) return out;
  const auto rule = ClassfulBorders::RuleFor(p, Protocol::Eigrp);
  const long long fd = t.best[at]->Metric();
  for (const Adjacency& b : adjacent_[at]) {
    const auto x = static_cast<std::size_t>(n_.iface(b.remote).device);
    if (!t.best[x] || t.silent[x] || !borders_.Takes(rule, d, b.local)) continue;
    // Split horizon: the neighbour keeps quiet where its own way goes.
    if (const auto& theirs = t.routes[x];
        theirs &&
        std::any_of(theirs->hops.begin(), theirs->hops.end(), [&](const Adjacency& h) { return h.local == b.remote; }))
      continue;
    const long long reported = t.best[x]->Metric();
    const long long distance = t.best[x]->Through(n_.iface(b.local)).Metric();
    if (distance == fd || reported < fd) out.push_back({b, distance, reported, distance == fd});
  }
  std::stable_sort(out.begin(), out.end(), [](const EigrpFeasible& a, const EigrpFeasible& b) {
    return std::tuple(!a.successor, a.successor ? 0 : a.distance, a.hop) <
           std::tuple(!b.successor, b.successor ? 0 : b.distance, b.hop);
  });
  return out;
}

}  // namespace net
