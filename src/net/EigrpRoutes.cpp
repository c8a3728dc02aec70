#include "net/EigrpRoutes.h"

#include <algorithm>
#include <queue>
#include <tuple>

#include "net/Costs.h"

namespace net {

namespace {

struct Way {
  long long bandwidth = 0, delay = 0;
  long long Metric() const { return EigrpMetric(bandwidth, delay); }
  // The way a neighbour offers, taken in by `in`.
  Way Through(const Interface& in) const {
    LinkFigures link = FiguresOf(in);
    return {std::min(bandwidth, link.bandwidthKbit), delay + link.delayMicroseconds};
  }
};

}  // namespace

std::vector<std::optional<Learned>> EigrpToward(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent,
                                                const std::vector<IfaceId>& origins) {
  const std::size_t count = n.devices.size();
  std::vector<std::optional<Way>> best(count);
  std::vector<bool> done(count, false), origin(count, false);
  using Entry = std::tuple<long long, DeviceId>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
  for (IfaceId id : origins) {
    const Interface& f = n.iface(id);
    const auto o = static_cast<std::size_t>(f.device);
    if (origin[o]) continue;
    origin[o] = true;
    LinkFigures own = FiguresOf(f);
    best[o] = Way{own.bandwidthKbit, own.delayMicroseconds};
    todo.emplace(best[o]->Metric(), f.device);
  }
  // In order of metric, each router's best is settled before it passes it on.
  while (!todo.empty()) {
    auto [metric, x] = todo.top();
    todo.pop();
    if (done[static_cast<std::size_t>(x)]) continue;
    done[static_cast<std::size_t>(x)] = true;
    const Way wx = *best[static_cast<std::size_t>(x)];
    for (const Adjacency& a : adjacent[static_cast<std::size_t>(x)]) {
      const DeviceId y = n.iface(a.remote).device;
      if (done[static_cast<std::size_t>(y)]) continue;
      const Way wy = wx.Through(n.iface(a.remote));
      auto& slot = best[static_cast<std::size_t>(y)];
      if (slot && slot->Metric() <= wy.Metric()) continue;
      slot = wy;
      todo.emplace(wy.Metric(), y);
    }
  }
  // Every neighbour whose way gives the router its best metric is a
  // successor: equal metrics share the traffic.
  std::vector<std::optional<Learned>> out(count);
  for (std::size_t y = 0; y < count; ++y) {
    if (!best[y] || origin[y]) continue;
    Learned l{best[y]->Metric(), false, {}};
    for (const Adjacency& b : adjacent[y]) {
      const auto& offered = best[static_cast<std::size_t>(n.iface(b.remote).device)];
      if (offered && offered->Through(n.iface(b.local)).Metric() == l.metric) l.hops.push_back(b);
    }
    std::sort(l.hops.begin(), l.hops.end());
    if (!l.hops.empty()) out[y] = std::move(l);
  }
  return out;
}

}  // namespace net
