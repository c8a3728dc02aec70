#include "net/Routing.h"

#include <algorithm>
#include <set>

#include "net/InterfaceProcesses.h"
#include "net/OspfMemory.h"

namespace net {

namespace {

// The processes a router trusts, most first: EIGRP (90), OSPF (110), RIP (120).
constexpr std::array<Protocol, kProtocols> kTrusted{Protocol::Eigrp, Protocol::Ospf, Protocol::Rip};

RouteSource SourceOf(Protocol p) {
  return p == Protocol::Rip ? RouteSource::Rip : p == Protocol::Ospf ? RouteSource::Ospf : RouteSource::Eigrp;
}

// Two interfaces of process p would hear each other, lists aside: p runs on
// both, on one segment and one subnet (OSPF: one area, one stub flag, as a
// router drops the hellos of a neighbour that disagrees).
bool Meet(const Network& n, const Interface& a, const Interface& b, Protocol p) {
  if (!RunsOn(n, a, p) || !RunsOn(n, b, p)) return false;
  if (a.segment < 0 || a.segment != b.segment || !(*a.subnet() == *b.subnet())) return false;
  if (p != Protocol::Ospf) return true;
  const bool stubA = a.areaType != AreaType::Normal, stubB = b.areaType != AreaType::Normal;
  return *a.area == *b.area && stubA == stubB;
}

// An inbound list judges what the neighbour sends as it judges every packet
// that comes in by the interface: by its source, the neighbour's address on
// the shared subnet. An outbound list never judges the router's own packets.
bool LetsIn(const Network& n, const Interface& at, const Interface& from) {
  return !at.inAcl || Permits(n.FindAccessList(at.device, *at.inAcl), from.address);
}

// Router a takes b for a neighbour. RIP only listens: a learns from b when
// b's updates get in, whatever b does with a's. OSPF and EIGRP neighbours
// must hear each other's hellos, so a list on either end parts them both.
bool Joined(const Network& n, const Interface& a, const Interface& b, Protocol p) {
  if (!Meet(n, a, b, p) || !LetsIn(n, a, b)) return false;
  return p == Protocol::Rip || LetsIn(n, b, a);
}

// Neighbours: pairs on one segment, in interface order.
std::array<std::vector<std::vector<Adjacency>>, kProtocols> Neighbourhood(const Network& n) {
  std::array<std::vector<std::vector<Adjacency>>, kProtocols> out;
  for (auto& perDevice : out) perDevice.resize(n.devices.size());
  for (const auto& members : n.segments)
    for (IfaceId a : members)
      for (IfaceId b : members) {
        const Interface &fa = n.iface(a), &fb = n.iface(b);
        if (a == b || fa.device == fb.device) continue;
        for (int p = 0; p < kProtocols; ++p)
          if (Joined(n, fa, fb, static_cast<Protocol>(p)))
            out[static_cast<std::size_t>(p)][static_cast<std::size_t>(fa.device)].push_back({a, b});
      }
  return out;
}

}  // namespace

Subnet OspfSubnet(const Interface& f) {
  if (f.kind == InterfaceKind::Loopback && f.address) return Subnet{*f.address, 0xFFFFFFFFu};
  return f.subnet().value_or(Subnet{});
}

namespace {

OspfSegments Elected(const Network& n, const std::vector<std::vector<Adjacency>>& ospf, OspfMemory* memory) {
  if (memory) return memory->Elect(n, ospf);
  OspfMemory fresh;
  return fresh.Elect(n, ospf);
}

}  // namespace

Routing::Routing(const Network& n, OspfMemory* memory)
    : n_(n),
      neighbours_(Neighbourhood(n)),
      borders_(n),
      rip_(n, neighbours_[Index(Protocol::Rip)], borders_),
      eigrp_(n, neighbours_[Index(Protocol::Eigrp)], borders_),
      views_(Elected(n, neighbours_[Index(Protocol::Ospf)], memory)),
      ospf_(n, neighbours_[Index(Protocol::Ospf)], views_) {
  FindPrefixes();
  FindRipContested();
}

void Routing::FindPrefixes() {
  auto at = [&](const Subnet& s) -> Prefix& {
    Prefix& p = prefixes_[{s.network, s.mask}];
    p.subnet = s;
    return p;
  };
  for (const Interface& f : n_.interfaces) {
    auto sub = f.subnet();
    if (!sub || !n_.Usable(f) || f.switchPort) continue;
    Prefix& p = at(*sub);
    p.holders.push_back(f.id);
    for (Protocol proto : {Protocol::Rip, Protocol::Eigrp})
      if (RunsOn(n_, f, proto)) p.origins[Index(proto)].push_back(f.id);
    if (!RunsOn(n_, f, Protocol::Ospf)) continue;
    // A router's link to a network whose advertisement does not list it
    // back leads nowhere.
    if (views_.Advertised(f.id)) at(OspfSubnet(f)).origins[Index(Protocol::Ospf)].push_back(f.id);
    // A stub area's border router gives the area a default route.
    if (*f.area != 0 && f.areaType != AreaType::Normal && ospf_.IsBorder(f.device)) at(Subnet{0, 0}).stubDefault = true;
  }
  // RIP and EIGRP carry a subnet beyond its classful network as the network
  // itself: the network is known wherever one of its subnets is.
  std::map<PrefixKey, std::array<std::vector<IfaceId>, kProtocols>> within;
  for (const auto& [key, p] : prefixes_) {
    auto major = SubnetOf(p.subnet);
    if (!major) continue;
    for (Protocol proto : {Protocol::Rip, Protocol::Eigrp}) {
      const auto& origins = p.origins[Index(proto)];
      auto& list = within[{major->network, major->mask}][Index(proto)];
      list.insert(list.end(), origins.begin(), origins.end());
    }
  }
  for (auto& [key, lists] : within)
    if (!lists[Index(Protocol::Rip)].empty() || !lists[Index(Protocol::Eigrp)].empty())
      at(Subnet{key.first, key.second}).within = std::move(lists);
  std::set<Addr, std::greater<>> masks;
  for (const auto& [key, p] : prefixes_) masks.insert(key.second);
  masks_.assign(masks.begin(), masks.end());
}

void Routing::FindRipContested() {
  // Only a router that speaks RIP can keep a route from the others.
  auto speaks = [&](DeviceId d, Protocol p) { return !Neighbours(d, p).empty(); };
  bool withEigrp = false, withOspf = false;
  for (const Device& d : n_.devices) {
    if (!speaks(d.id, Protocol::Rip)) continue;
    withEigrp = withEigrp || speaks(d.id, Protocol::Eigrp);
    withOspf = withOspf || speaks(d.id, Protocol::Ospf);
  }
  for (const auto& [key, p] : prefixes_) {
    if (p.origins[Index(Protocol::Rip)].empty() && !p.Split(Protocol::Rip)) continue;
    bool contested = (withEigrp && (!p.origins[Index(Protocol::Eigrp)].empty() || p.Split(Protocol::Eigrp))) ||
                     (withOspf && (!p.origins[Index(Protocol::Ospf)].empty() || p.stubDefault));
    for (IfaceId id : p.holders) {
      const Interface& f = n_.iface(id);
      contested = contested || (!RunsOn(n_, f, Protocol::Rip) && speaks(f.device, Protocol::Rip));
    }
    if (contested) ripContested_.insert(key);
  }
}

std::vector<bool> Routing::HeldOtherwise(const Prefix& p, Protocol proto) const {
  const std::size_t count = n_.devices.size();
  // A router that gives the network to the process (its own interface on
  // it, or on one of its subnets, where the process runs) offers it by the
  // process whatever else it holds.
  std::vector<bool> gives(count, false), out(count, false);
  for (const auto* list : {&p.origins[Index(proto)], &p.within[Index(proto)]})
    for (IfaceId id : *list) gives[static_cast<std::size_t>(n_.iface(id).device)] = true;
  for (IfaceId id : p.holders) {
    const auto d = static_cast<std::size_t>(n_.iface(id).device);
    out[d] = !gives[d];
  }
  if (proto != Protocol::Rip || !ripContested_.count({p.subnet.network, p.subnet.mask})) return out;
  for (const Device& d : n_.devices) {
    const auto at = static_cast<std::size_t>(d.id);
    if (gives[at] || out[at] || Neighbours(d.id, Protocol::Rip).empty()) continue;
    out[at] = (!Neighbours(d.id, Protocol::Eigrp).empty() && LearnedToward(d.id, p, Protocol::Eigrp)) ||
              (!Neighbours(d.id, Protocol::Ospf).empty() && LearnedToward(d.id, p, Protocol::Ospf));
  }
  return out;
}

const std::vector<Adjacency>& Routing::Neighbours(DeviceId d, Protocol p) const {
  return neighbours_[static_cast<std::size_t>(Index(p))][static_cast<std::size_t>(d)];
}

std::vector<IfaceId> Routing::NeighboursOn(const Interface& f, Protocol p) const {
  std::vector<IfaceId> out;
  for (const Adjacency& a : Neighbours(f.device, p))
    if (a.local == f.id) out.push_back(a.remote);
  return out;
}

std::vector<IfaceId> Routing::OspfHeardOneWay(const Interface& f) const {
  std::vector<IfaceId> out;
  if (f.segment < 0) return out;
  for (IfaceId id : n_.segments[static_cast<std::size_t>(f.segment)]) {
    const Interface& far = n_.iface(id);
    if (far.device != f.device && Meet(n_, f, far, Protocol::Ospf) && LetsIn(n_, f, far) && !LetsIn(n_, far, f))
      out.push_back(id);
  }
  return out;
}

Route Routing::Made(const Prefix& p, RouteSource source, const Learned& l) const {
  Route r{p.subnet, source, l.interArea, l.metric, {}, l.summary};
  for (const Adjacency& h : l.hops) r.paths.push_back({h.local, n_.iface(h.remote).address});
  return r;
}

std::optional<Route> Routing::Connected(DeviceId d, const Prefix& p) const {
  Route r{p.subnet, RouteSource::Connected, false, 0, {}};
  for (IfaceId id : p.holders)
    if (n_.iface(id).device == d) r.paths.push_back({id, std::nullopt});
  if (r.paths.empty()) return std::nullopt;
  return r;
}

const EigrpRoutes::Toward& Routing::EigrpToward(const Prefix& p) const {
  Toward& t = toward_[{p.subnet.network, p.subnet.mask}];
  if (!t.eigrp) t.eigrp = eigrp_.CostsToward(p, HeldOtherwise(p, Protocol::Eigrp));
  return *t.eigrp;
}

std::optional<Learned> Routing::LearnedToward(DeviceId d, const Prefix& p, Protocol proto) const {
  if (p.origins[Index(proto)].empty() && !p.Split(proto) && !(proto == Protocol::Ospf && p.stubDefault))
    return std::nullopt;
  switch (proto) {
    case Protocol::Rip: {
      Toward& t = toward_[{p.subnet.network, p.subnet.mask}];
      if (!t.rip) t.rip = rip_.CostsToward(p, HeldOtherwise(p, Protocol::Rip));
      return rip_.RouteAt(p, *t.rip, d);
    }
    case Protocol::Ospf: {
      Toward& t = toward_[{p.subnet.network, p.subnet.mask}];
      if (!t.ospf) t.ospf = ospf_.CostsToward(p);
      return ospf_.RouteAt(*t.ospf, d);
    }
    case Protocol::Eigrp:
      return EigrpToward(p).routes[static_cast<std::size_t>(d)];
  }
  return std::nullopt;
}

const Routing::Own& Routing::OwnRoutes(DeviceId d) const {
  if (auto it = own_.find(d); it != own_.end()) return it->second;
  Own own;
  own.rip = rip_.RoutesFrom(d, prefixes_, ripContested_);
  own.ospf = ospf_.RoutesFrom(d, prefixes_);
  return own_.emplace(d, std::move(own)).first->second;
}

std::optional<Learned> Routing::Learns(DeviceId d, const PrefixKey& key, const Prefix& p, Protocol proto) const {
  if (proto == Protocol::Eigrp || (proto == Protocol::Rip && ripContested_.count(key)))
    return LearnedToward(d, p, proto);
  const auto& routes = proto == Protocol::Rip ? OwnRoutes(d).rip : OwnRoutes(d).ospf;
  auto it = routes.find(key);
  if (it == routes.end()) return std::nullopt;
  return it->second;
}

std::optional<Route> Routing::RouteTo(DeviceId d, const Subnet& s) const {
  auto it = prefixes_.find({s.network, s.mask});
  if (it == prefixes_.end()) return std::nullopt;
  if (auto c = Connected(d, it->second)) return c;
  for (Protocol proto : kTrusted)
    if (auto l = LearnedToward(d, it->second, proto)) return Made(it->second, SourceOf(proto), *l);
  return std::nullopt;
}

std::optional<Route> Routing::Lookup(DeviceId d, Addr dst) const {
  for (Addr mask : masks_)
    if (auto r = RouteTo(d, Subnet{dst & mask, mask})) return r;
  return std::nullopt;
}

std::vector<Route> Routing::TableOf(DeviceId d) const {
  std::vector<Route> out;
  for (const auto& [key, p] : prefixes_) {
    if (auto c = Connected(d, p)) {
      out.push_back(std::move(*c));
      continue;
    }
    for (Protocol proto : kTrusted)
      if (auto l = Learns(d, key, p, proto)) {
        out.push_back(Made(p, SourceOf(proto), *l));
        break;
      }
  }
  return out;
}

std::vector<EigrpEntry> Routing::EigrpTopology(DeviceId d) const {
  std::vector<EigrpEntry> out;
  const auto at = static_cast<std::size_t>(d);
  for (const auto& [key, p] : prefixes_) {
    const auto& origins = p.origins[Index(Protocol::Eigrp)];
    if (origins.empty() && !p.Split(Protocol::Eigrp)) continue;
    const EigrpRoutes::Toward& t = EigrpToward(p);
    EigrpEntry e{p.subnet, 0, std::nullopt, false, {}};
    for (IfaceId id : origins)
      if (n_.iface(id).device == d && !e.connected) e.connected = id;
    if (e.connected) {
      e.feasibleDistance = t.best[at]->Metric();
    } else if (const auto& route = t.routes[at]) {
      e.feasibleDistance = route->metric;
      e.summary = route->summary;
      e.ways = eigrp_.Feasible(p, t, d);
    } else {
      continue;
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace net
