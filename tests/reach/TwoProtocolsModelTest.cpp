// Routers running two or three processes side by side, each on some of
// their interfaces, on many generated networks: whatever a router holds by
// RIP or EIGRP, the neighbour it goes through offers, as its own table
// holds it by that process (or as a network of its own where the process
// runs), RIP at one hop more than the neighbour's count and EIGRP at the
// distance the neighbour's topology table gives; and a ping arrives and is
// answered exactly where the routing tables, read hop by hop, say it is.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Ipv4.h"
#include "net/Classful.h"
#include "net/Current.h"
#include "net/InterfaceProcesses.h"
#include "reach/Probe.h"
#include "support/GeneratedRouters.h"

namespace {

using net::Addr;
using net::DeviceId;
using net::Protocol;

std::string Named(const net::Subnet& s) { return common::FormatIpv4(s.network) + "/" + common::FormatIpv4(s.mask); }

// Every router's routing table and EIGRP topology table, as the shows list them.
class Tables {
 public:
  explicit Tables(const net::Model& m) : n_(m.network) {
    for (const net::Device& d : n_.devices) {
      table_.push_back(m.routing.TableOf(d.id));
      topology_.push_back(m.routing.EigrpTopology(d.id));
    }
  }

  const std::vector<net::Route>& Of(DeviceId d) const { return table_[static_cast<std::size_t>(d)]; }
  const std::vector<net::EigrpEntry>& TopologyOf(DeviceId d) const { return topology_[static_cast<std::size_t>(d)]; }

  const net::Route* Find(DeviceId d, const net::Subnet& s) const {
    for (const net::Route& r : Of(d))
      if (r.subnet == s) return &r;
    return nullptr;
  }

  // What router x offers its neighbours for `s` by process p, at its own
  // metric (0 for a network of its own where p runs); none when it offers
  // nothing. A RIP router within a classful network offers the network
  // beyond it at the fewest hops of its own subnets of it.
  std::optional<long long> Offers(DeviceId x, const net::Subnet& s, Protocol p) const {
    for (net::IfaceId id : n_.device(x).interfaces) {
      const net::Interface& f = n_.iface(id);
      if (net::RunsOn(n_, f, p) && f.subnet() == s) return 0;
    }
    const auto source = p == Protocol::Rip ? net::RouteSource::Rip : net::RouteSource::Eigrp;
    if (const net::Route* r = Find(x, s); r && r->source == source) return r->metric;
    if (p != Protocol::Rip || net::MajorNetwork(s.network) != s) return std::nullopt;
    std::optional<long long> fewest;
    auto offer = [&](long long hops) { fewest = fewest ? std::min(*fewest, hops) : hops; };
    for (net::IfaceId id : n_.device(x).interfaces) {
      const net::Interface& f = n_.iface(id);
      if (net::RunsOn(n_, f, p) && s.Contains(*f.address)) offer(0);
    }
    for (const net::Route& r : Of(x))
      if (r.source == source && r.subnet.mask > s.mask && s.Contains(r.subnet.network)) offer(r.metric);
    return fewest;
  }

  // The router an interface's neighbour address names on its segment.
  std::optional<DeviceId> Beyond(net::IfaceId out, Addr via) const {
    const net::Interface& f = n_.iface(out);
    if (f.segment < 0) return std::nullopt;
    for (net::IfaceId id : n_.segments[static_cast<std::size_t>(f.segment)])
      if (n_.iface(id).device != f.device && n_.iface(id).address == via) return n_.iface(id).device;
    return std::nullopt;
  }

  // Whether an echo from `from` to `dst` is answered, read off the tables:
  // each router forwards by the longest network its table lists, an inbound
  // list judges what enters by the packet's source, the answer comes back
  // the same way to the address the echo left from.
  bool Answered(DeviceId from, Addr dst) const {
    std::optional<Addr> src = Owns(from, dst) ? std::optional<Addr>(dst) : std::nullopt;
    if (const net::Route* r = Longest(from, dst); !src && r && !r->paths.empty())
      src = n_.iface(r->Forwarded().out).address;
    if (!src) return false;
    const auto there = Delivered(from, *src, dst);
    if (!there) return false;
    return Delivered(*there, dst, *src) == from;
  }

 private:
  const net::Network& n_;
  std::vector<std::vector<net::Route>> table_;
  std::vector<std::vector<net::EigrpEntry>> topology_;

  bool Owns(DeviceId d, Addr a) const {
    for (net::IfaceId id : n_.Holders(a))
      if (n_.iface(id).device == d && n_.Usable(n_.iface(id))) return true;
    return false;
  }

  const net::Route* Longest(DeviceId d, Addr a) const {
    const net::Route* best = nullptr;
    for (const net::Route& r : Of(d))
      if (r.subnet.Contains(a) && (!best || r.subnet.mask > best->subnet.mask)) best = &r;
    return best;
  }

  std::optional<DeviceId> Delivered(DeviceId from, Addr src, Addr dst) const {
    DeviceId at = from;
    std::optional<net::IfaceId> in;
    for (std::size_t hop = 0; hop <= n_.devices.size(); ++hop) {
      if (in && n_.iface(*in).inAcl && !net::Permits(n_.FindAccessList(at, *n_.iface(*in).inAcl), src))
        return std::nullopt;
      if (Owns(at, dst)) return at;
      const net::Route* r = Longest(at, dst);
      if (!r || r->paths.empty()) return std::nullopt;
      const net::IfaceId out = r->Forwarded().out;
      const Addr next = r->Forwarded().via.value_or(dst);
      const net::Interface& f = n_.iface(out);
      if (f.segment < 0) return std::nullopt;
      in.reset();
      for (net::IfaceId id : n_.segments[static_cast<std::size_t>(f.segment)])
        if (n_.iface(id).device != at && n_.iface(id).address == next) in = id;
      if (!in) return std::nullopt;
      at = n_.iface(*in).device;
    }
    return std::nullopt;
  }
};

TEST(TwoProtocolsModelTest, WhatARouterIsOfferedItsNeighbourHoldsAndPingsFollowTheTables) {
  int rip = 0, eigrp = 0, keptToItself = 0, answered = 0, unanswered = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    net::OspfMemory memory;
    // RIP, EIGRP and OSPF each on some interfaces of some routers; RIP beside
    // OSPF's areas on some routers.
    const net::Model m(testsupport::GeneratedNetwork(seed), memory);
    const net::Network& n = m.network;
    const Tables tables(m);
    for (const net::Device& y : n.devices) {
      for (const net::Route& r : tables.Of(y.id)) {
        if (r.summary || (r.source != net::RouteSource::Rip && r.source != net::RouteSource::Eigrp)) continue;
        const Protocol p = r.source == net::RouteSource::Rip ? Protocol::Rip : Protocol::Eigrp;
        for (const net::NextHop& hop : r.paths) {
          const auto x = tables.Beyond(hop.out, *hop.via);
          ASSERT_TRUE(x) << "R" << y.id << " " << Named(r.subnet);
          const auto offered = tables.Offers(*x, r.subnet, p);
          EXPECT_TRUE(offered) << "R" << y.id << " holds " << Named(r.subnet) << " by "
                               << (p == Protocol::Rip ? "RIP" : "EIGRP") << " through R" << *x
                               << ", which does not offer it";
          if (offered && p == Protocol::Rip) {
            EXPECT_EQ(r.metric, *offered + 1) << "R" << y.id << " " << Named(r.subnet);
          }
          ++(p == Protocol::Rip ? rip : eigrp);
        }
      }
      for (const net::EigrpEntry& e : tables.TopologyOf(y.id)) {
        const net::Route* held = tables.Find(y.id, e.subnet);
        keptToItself += !e.ways.empty() && held && held->source == net::RouteSource::Connected;
        for (const net::EigrpFeasible& way : e.ways) {
          const DeviceId x = n.iface(way.hop.remote).device;
          EXPECT_TRUE(tables.Offers(x, e.subnet, Protocol::Eigrp))
              << "R" << y.id << "'s topology lists " << Named(e.subnet) << " through R" << x
              << ", which does not offer it";
          std::optional<long long> distance;
          for (const net::EigrpEntry& theirs : tables.TopologyOf(x))
            if (theirs.subnet == e.subnet) distance = theirs.feasibleDistance;
          EXPECT_EQ(std::optional(way.reported), distance) << "R" << y.id << " " << Named(e.subnet) << " by R" << x;
        }
      }
      // RIP runs on the router and its table holds a network RIP carries
      // by another process: RIP keeps that network to itself.
      for (const net::Route& r : tables.Of(y.id))
        keptToItself += (r.source == net::RouteSource::Eigrp || r.source == net::RouteSource::Ospf) && !r.summary &&
                        !m.routing.Neighbours(y.id, Protocol::Rip).empty() &&
                        std::any_of(n.interfaces.begin(), n.interfaces.end(), [&](const net::Interface& f) {
                          return net::RunsOn(n, f, Protocol::Rip) && f.subnet() == r.subnet;
                        });
    }
    for (const net::Device& from : n.devices)
      for (const net::Interface& f : n.interfaces) {
        if (f.id % 3 != from.id % 3) continue;
        const bool reached = reach::SendEcho(m, from.id, *f.address, reach::Probe::Ping).reached;
        EXPECT_EQ(reached, tables.Answered(from.id, *f.address))
            << "R" << from.id << " pings " << common::FormatIpv4(*f.address);
        ++(reached ? answered : unanswered);
      }
  }
  // The networks drawn reach what the rules are about.
  EXPECT_GT(rip, 5000);
  EXPECT_GT(eigrp, 1000);
  EXPECT_GT(keptToItself, 1000);
  EXPECT_GT(answered, 5000);
  EXPECT_GT(unanswered, 5000);
}

}  // namespace
