#include "net/OspfMemory.h"

#include <algorithm>
#include <tuple>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/RoutingStatements.h"

namespace net {

namespace {

// Takes part in an election: OSPF runs on it, its line is up, and it is a
// broadcast network's.
bool Elects(const Network& n, const Interface& f) {
  return RunsOn(n, f, Protocol::Ospf) && NetworkTypeOf(f) == OspfNetworkType::Broadcast &&
         !n.device(f.device).routerId.empty();
}

}  // namespace

void OspfMemory::KeepRouterIds(Network& n) {
  std::map<std::string, Addr> kept;
  for (Device& d : n.devices) {
    if (!d.ospfProcess) continue;
    const std::string key = common::ToLower(d.name);
    std::optional<Addr> id;
    if (auto it = routerIds_.find(key); it != routerIds_.end())
      id = it->second;
    else
      id = common::ParseIpv4(d.routerId);
    if (!id) continue;
    kept.emplace(key, *id);
    d.routerId = common::FormatIpv4(*id);
  }
  routerIds_ = std::move(kept);
}

OspfSegments OspfMemory::Elect(const Network& n, const Routing& r) {
  std::map<Key, OspfRole> held;
  for (const Sitting& s : sittings_) {
    if (s.dr) held.emplace(*s.dr, OspfRole::DesignatedRouter);
    if (s.bdr) held.emplace(*s.bdr, OspfRole::Backup);
  }
  auto keyOf = [&](const Interface& f) {
    return Key{common::ToLower(n.device(f.device).name), common::ToLower(f.name)};
  };
  // Router ids rank as numbers; two routers that share one (a slip of the
  // learner's) are told apart by their addresses on the network.
  auto rank = [&](IfaceId id) {
    const Interface& f = n.iface(id);
    return std::tuple(common::ParseIpv4(n.device(f.device).routerId).value_or(0), f.address.value_or(0), id);
  };

  OspfSegments out(n.interfaces.size());
  std::vector<Sitting> sittings;
  std::vector<bool> placed(n.interfaces.size(), false);
  for (const Interface& f : n.interfaces) {
    if (placed[static_cast<std::size_t>(f.id)] || !Elects(n, f)) continue;
    OspfSegment segment;
    segment.members.push_back(f.id);
    for (IfaceId far : r.OspfElectorsWith(f))
      if (Elects(n, n.iface(far))) segment.members.push_back(far);
    std::sort(segment.members.begin(), segment.members.end());
    for (IfaceId id : segment.members) placed[static_cast<std::size_t>(id)] = true;

    // The highest ranked member that `take` admits.
    auto best = [&](auto take) {
      std::optional<IfaceId> found;
      for (IfaceId id : segment.members)
        if (take(id) && (!found || rank(id) > rank(*found))) found = id;
      return found;
    };
    auto holds = [&](IfaceId id, OspfRole role) {
      auto it = held.find(keyOf(n.iface(id)));
      return it != held.end() && it->second == role;
    };
    segment.dr = best([&](IfaceId id) { return holds(id, OspfRole::DesignatedRouter); });
    segment.bdr = best([&](IfaceId id) { return id != segment.dr && holds(id, OspfRole::Backup); });
    if (!segment.dr) std::swap(segment.dr, segment.bdr);
    if (!segment.dr) segment.dr = best([](IfaceId) { return true; });
    if (!segment.bdr) segment.bdr = best([&](IfaceId id) { return id != segment.dr; });

    Sitting s;
    for (IfaceId id : segment.members) {
      const Interface& g = n.iface(id);
      Member m{keyOf(g), common::ParseIpv4(n.device(g.device).routerId).value_or(0),
               Place{common::ToLower(g.name), *g.address, g.mask, *g.area, g.areaType != AreaType::Normal}};
      if (id == segment.dr) s.dr = m.key;
      if (id == segment.bdr) s.bdr = m.key;
      s.members.push_back(std::move(m));
    }
    sittings.push_back(std::move(s));
    out.Add(std::move(segment));
  }
  sittings_ = std::move(sittings);
  sittingsOf_.clear();
  for (std::size_t i = 0; i < sittings_.size(); ++i)
    for (const Member& m : sittings_[i].members) sittingsOf_[m.key.first].push_back(i);
  return out;
}

bool OspfMemory::Knows(const std::string& device) const { return routerIds_.count(common::ToLower(device)) > 0; }

std::vector<OspfMemory::Place> OspfMemory::PlacesOf(const std::string& device) const {
  std::vector<Place> out;
  const std::string key = common::ToLower(device);
  auto it = sittingsOf_.find(key);
  if (it == sittingsOf_.end()) return out;
  for (std::size_t i : it->second)
    for (const Member& m : sittings_[i].members)
      if (m.key.first == key) out.push_back(m.place);
  return out;
}

std::optional<OspfMemory::Key> OspfMemory::Elected(const Sitting& s, const std::optional<Key>& except) {
  const Member* found = nullptr;
  for (const Member& m : s.members)
    if (m.key != except &&
        (!found || std::tie(m.routerId, m.place.address) > std::tie(found->routerId, found->place.address)))
      found = &m;
  if (!found) return std::nullopt;
  return found->key;
}

void OspfMemory::Leave(const std::string& device, const std::string& interface) {
  const Key key{common::ToLower(device), common::ToLower(interface)};
  auto it = sittingsOf_.find(key.first);
  if (it == sittingsOf_.end()) return;
  for (std::size_t i : it->second) {
    Sitting& s = sittings_[i];
    auto member = std::find_if(s.members.begin(), s.members.end(), [&](const Member& m) { return m.key == key; });
    if (member == s.members.end()) continue;
    s.members.erase(member);
    if (s.dr == key) {
      s.dr = s.bdr;
      s.bdr = Elected(s, s.dr);
    } else if (s.bdr == key) {
      s.bdr = Elected(s, s.dr);
    }
    return;
  }
}

void OspfMemory::Forget(const std::string& device) {
  for (const Place& p : PlacesOf(device)) Leave(device, p.interface);
  routerIds_.erase(common::ToLower(device));
}

}  // namespace net
