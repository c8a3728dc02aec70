// Least-cost ways between routers, asked two ways over the same edges: from
// one router to every other (what that router works out for itself), or
// from the routers that hold a network back to every router (what each of
// them holds for that one network). The edges and their costs are the same
// in both, so a router's choice does not depend on which is asked.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "net/Network.h"

namespace net {

// Two interfaces that form an adjacency: the local one a router sends by,
// the remote one that takes it.
struct Adjacency {
  IfaceId local = 0, remote = 0;
  friend bool operator==(const Adjacency&, const Adjacency&) = default;
  friend auto operator<=>(const Adjacency&, const Adjacency&) = default;
};

// An edge from one router to another at a cost: the router leaves by
// `hop.local` (over a virtual link, by the first hop of the way through its
// transit area).
struct Edge {
  DeviceId to = 0;
  long long cost = 0;
  Adjacency hop;
};

class WayGraph {
 public:
  explicit WayGraph(std::size_t devices = 0) : out_(devices), in_(devices) {}
  void Add(DeviceId from, const Edge& e);
  const std::vector<Edge>& Out(DeviceId d) const { return out_[static_cast<std::size_t>(d)]; }
  std::size_t size() const { return out_.size(); }

  // Whether a router takes what the router at the far end of its edge `e`
  // advertises; empty: every edge counts. A way only goes over edges its
  // routers take, and none costs more than a limit (-1: no limit).
  using Takes = std::function<bool(DeviceId receiver, const Edge& e)>;

  // Ways from `from` to every router: the least cost (-1: none) and the
  // equal-cost first hops of each, in order.
  struct FromOne {
    std::vector<long long> cost;
    std::vector<int> firstSet;                 // index into `sets`; -1 for `from` itself and the unreached
    std::vector<std::vector<Adjacency>> sets;  // shared between routers reached by the same first hops
    const std::vector<Adjacency>& First(DeviceId d) const;
  };
  FromOne WaysFrom(DeviceId from, const Takes& takes = {}, long long limit = -1) const;

  // A router a way may end at, with what the rest of it costs there.
  struct Seed {
    DeviceId device = 0;
    long long cost = 0;
  };
  // The least cost from every router to the nearest seed (-1: none).
  std::vector<long long> CostsToward(const std::vector<Seed>& seeds, const Takes& takes = {},
                                     long long limit = -1) const;
  // The hops of `d` that begin a least-cost way toward the seeds, in order.
  std::vector<Adjacency> NextHops(const std::vector<long long>& cost, DeviceId d, const Takes& takes = {}) const;

 private:
  std::vector<std::vector<Edge>> out_;
  // Edges into a router: the router they leave and their place in its list.
  std::vector<std::vector<std::pair<DeviceId, std::size_t>>> in_;
};

// Merges `add` into the sorted hops `into`, keeping them sorted and distinct.
void MergeHops(std::vector<Adjacency>& into, const std::vector<Adjacency>& add);

}  // namespace net
