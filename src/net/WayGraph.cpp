/*
 * Edges are stored by the router they leave. in_ indexes them by the router they reach, as a pair
 * of source and position, so CostsToward can walk them backward without a second copy. Both
 * searches are Dijkstra with lazy deletion: an entry popped at a cost above the recorded one is
 * stale and is skipped. NextHops reads a cost vector from CostsToward, and it must be given the
 * same takes, or it may pick hops the costs never used.
 */
#include "net/WayGraph.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>

namespace net {

namespace {

using Entry = std::pair<long long, DeviceId>;
using Queue = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;

// An empty list returned by reference for routers with no first-hop set.
const std::vector<Adjacency> kNone;

}  // namespace

void MergeHops(std::vector<Adjacency>& into, const std::vector<Adjacency>& add) {
  std::vector<Adjacency> merged;
  merged.reserve(into.size() + add.size());
  std::set_union(into.begin(), into.end(), add.begin(), add.end(), std::back_inserter(merged));
  into = std::move(merged);
}

void WayGraph::Add(DeviceId from, const Edge& e) {
  auto& list = out_[static_cast<std::size_t>(from)];
  list.push_back(e);
  // The position is recorded instead of a pointer, so it stays valid as out_ lists grow.
  in_[static_cast<std::size_t>(e.to)].emplace_back(from, list.size() - 1);
}

const std::vector<Adjacency>& WayGraph::FromOne::First(DeviceId d) const {
  const int set = firstSet[static_cast<std::size_t>(d)];
  return set < 0 ? kNone : sets[static_cast<std::size_t>(set)];
}

WayGraph::FromOne WayGraph::WaysFrom(DeviceId from, const Takes& takes, long long limit) const {
  FromOne w;
  w.cost.assign(out_.size(), -1);
  w.firstSet.assign(out_.size(), -1);
  Queue todo;
  w.cost[static_cast<std::size_t>(from)] = 0;
  todo.emplace(0, from);
  // Every edge costs at least 1, so a router is taken from the queue only
  // once every equal-cost way into it has been offered: its first hops are
  // complete before they pass on.
  while (!todo.empty()) {
    auto [cost, u] = todo.top();
    todo.pop();
    if (cost > w.cost[static_cast<std::size_t>(u)]) continue;
    for (const Edge& e : Out(u)) {
      const auto v = static_cast<std::size_t>(e.to);
      const long long c = cost + e.cost;
      if ((limit >= 0 && c > limit) || (takes && !takes(u, e))) continue;
      // A router passes on its own first-hop set. At the source, each taken edge starts a new
      // one-hop set instead.
      int offered = w.firstSet[static_cast<std::size_t>(u)];
      if (u == from) {
        offered = static_cast<int>(w.sets.size());
        w.sets.push_back({e.hop});
      }
      if (w.cost[v] >= 0 && c > w.cost[v]) continue;
      // A cheaper way replaces the set. An equal-cost way with a different set builds a merged
      // copy, appended as a new set. For example, v reached at cost 5 with {A}, then again at 5
      // with {B}, ends up with a new set {A,B}. The shared set is never changed in place, because
      // other routers may point at it.
      if (w.cost[v] < 0 || c < w.cost[v]) {
        w.cost[v] = c;
        w.firstSet[v] = offered;
        todo.emplace(c, e.to);
      } else if (w.firstSet[v] != offered) {
        std::vector<Adjacency> merged = w.sets[static_cast<std::size_t>(w.firstSet[v])];
        MergeHops(merged, w.sets[static_cast<std::size_t>(offered)]);
        w.firstSet[v] = static_cast<int>(w.sets.size());
        w.sets.push_back(std::move(merged));
      }
    }
  }
  return w;
}

std::vector<long long> WayGraph::CostsToward(const std::vector<Seed>& seeds, const Takes& takes,
                                             long long limit) const {
  std::vector<long long> cost(out_.size(), -1);
  Queue todo;
  for (const Seed& s : seeds) {
    auto& c = cost[static_cast<std::size_t>(s.device)];
    // When seeds repeat a router, the lowest cost wins.
    if (c >= 0 && c <= s.cost) continue;
    c = s.cost;
    todo.emplace(s.cost, s.device);
  }
  while (!todo.empty()) {
    auto [c, u] = todo.top();
    todo.pop();
    if (c > cost[static_cast<std::size_t>(u)]) continue;
    for (const auto& [from, at] : in_[static_cast<std::size_t>(u)]) {
      const Edge& e = out_[static_cast<std::size_t>(from)][at];
      const long long via = c + e.cost;
      // takes is asked of the router the edge leaves, which receives what the far end advertises.
      if ((limit >= 0 && via > limit) || (takes && !takes(from, e))) continue;
      auto& cf = cost[static_cast<std::size_t>(from)];
      if (cf >= 0 && cf <= via) continue;
      cf = via;
      todo.emplace(via, from);
    }
  }
  return cost;
}

std::vector<Adjacency> WayGraph::NextHops(const std::vector<long long>& cost, DeviceId d, const Takes& takes) const {
  std::vector<Adjacency> hops;
  const long long own = cost[static_cast<std::size_t>(d)];
  if (own < 0) return hops;
  for (const Edge& e : Out(d)) {
    const long long there = cost[static_cast<std::size_t>(e.to)];
    // An edge begins a least-cost way when the cost at its end plus its own cost equals the
    // router's cost. For example, own 10, edge 4 and far cost 6 qualify. Sorting and unique then
    // drop hops that several edges share.
    if (there >= 0 && there + e.cost == own && (!takes || takes(d, e))) hops.push_back(e.hop);
  }
  std::sort(hops.begin(), hops.end());
  hops.erase(std::unique(hops.begin(), hops.end()), hops.end());
  return hops;
}

}  // namespace net
