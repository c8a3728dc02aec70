#include "net/OspfMemory.h"

#include <algorithm>

#include "common/Text.h"
#include "net/RoutingStatements.h"

namespace net {

namespace {

// The one rule of an election: the higher router id wins, then the higher
// address on the network. Router ids rank as numbers; two routers that
// share one (a slip of the learner's) are told apart by their addresses.
struct Rank {
  Addr routerId = 0, address = 0;
  auto operator<=>(const Rank&) const = default;
};

// The candidate an election picks among those `take` admits: the highest
// ranked, the first of equals.
template <class Items, class RankOf, class Take>
const typename Items::value_type* Best(const Items& items, RankOf rankOf, Take take) {
  const typename Items::value_type* found = nullptr;
  for (const auto& item : items)
    if (take(item) && (!found || rankOf(item) > rankOf(*found))) found = &item;
  return found;
}

// Takes part in an election: OSPF runs on it, its line is up, and it is a
// broadcast network's.
bool Elects(const Network& n, const Interface& f) {
  return RunsOn(n, f, Protocol::Ospf) && NetworkTypeOf(f) == OspfNetworkType::Broadcast &&
         n.device(f.device).routerId.has_value();
}

}  // namespace

OspfMemory::OspfMemory(const std::map<std::string, Addr>& loadedRouterIds) {
  for (const auto& [device, id] : loadedRouterIds) processes_.emplace(common::ToLower(device), id);
}

void OspfMemory::Start(const std::string& device, std::optional<Addr> id) {
  processes_.emplace(common::ToLower(device), id);
}

bool OspfMemory::Knows(const std::string& device) const { return processes_.count(common::ToLower(device)) > 0; }

void OspfMemory::KeepRouterIds(Network& n) {
  std::map<std::string, std::optional<Addr>> kept;
  for (Device& d : n.devices) {
    if (d.kind != store::DeviceKind::Router || !d.routing) continue;
    const std::string key = common::ToLower(d.name);
    auto started = processes_.find(key);
    if (started == processes_.end() && !d.ospfProcess) continue;
    const std::optional<Addr> id = started != processes_.end() && started->second ? started->second : d.routerId;
    kept.emplace(key, id);
    if (d.ospfProcess) d.routerId = id;
  }
  processes_ = std::move(kept);
}

OspfSegments OspfMemory::Elect(const Network& n, const Routing& r) {
  struct Held {
    OspfRole role;
    Place place;
  };
  std::map<Key, Held> held;
  for (const Sitting& s : sittings_)
    for (const Member& m : s.members) {
      if (m.key == s.dr) held.emplace(m.key, Held{OspfRole::DesignatedRouter, m.place});
      if (m.key == s.bdr) held.emplace(m.key, Held{OspfRole::Backup, m.place});
    }
  auto keyOf = [&](const Interface& f) {
    return Key{common::ToLower(n.device(f.device).name), common::ToLower(f.name)};
  };
  auto placeOf = [](const Interface& f) { return Place{*f.address, f.mask, *f.area, f.areaType != AreaType::Normal}; };
  auto rank = [&](IfaceId id) {
    const Interface& f = n.iface(id);
    return Rank{*n.device(f.device).routerId, *f.address};
  };
  // A role stays with its holder while the holder stays where it took it:
  // an interface given another address, mask or area has left and come back.
  auto holds = [&](IfaceId id, OspfRole role) {
    const Interface& f = n.iface(id);
    auto it = held.find(keyOf(f));
    return it != held.end() && it->second.role == role && it->second.place == placeOf(f);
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

    auto best = [&](auto take) -> std::optional<IfaceId> {
      const IfaceId* found = Best(segment.members, rank, take);
      return found ? std::optional(*found) : std::nullopt;
    };
    segment.dr = best([&](IfaceId id) { return holds(id, OspfRole::DesignatedRouter); });
    segment.bdr = best([&](IfaceId id) { return id != segment.dr && holds(id, OspfRole::Backup); });
    if (!segment.dr) std::swap(segment.dr, segment.bdr);
    if (!segment.dr) segment.dr = best([](IfaceId) { return true; });
    if (!segment.bdr) segment.bdr = best([&](IfaceId id) { return id != segment.dr; });

    Sitting s;
    for (IfaceId id : segment.members) {
      const Interface& g = n.iface(id);
      Member m{keyOf(g), *n.device(g.device).routerId, placeOf(g)};
      if (id == segment.dr) s.dr = m.key;
      if (id == segment.bdr) s.bdr = m.key;
      s.members.push_back(std::move(m));
    }
    sittings.push_back(std::move(s));
    out.Add(std::move(segment));
  }
  sittings_ = std::move(sittings);
  return out;
}

void OspfMemory::Leave(Sitting& s, const Key& key) {
  std::erase_if(s.members, [&](const Member& m) { return m.key == key; });
  if (s.dr != key && s.bdr != key) return;
  if (s.dr == key) s.dr = s.bdr;
  s.bdr.reset();
  auto best = [&](auto take) -> std::optional<Key> {
    const Member* found = Best(
        s.members,
        [](const Member& m) {
          return Rank{m.routerId, m.place.address};
        },
        take);
    return found ? std::optional(found->key) : std::nullopt;
  };
  if (!s.dr) s.dr = best([](const Member&) { return true; });
  s.bdr = best([&](const Member& m) { return m.key != s.dr; });
}

void OspfMemory::Forget(const std::string& device) {
  const std::string name = common::ToLower(device);
  for (Sitting& s : sittings_) {
    std::vector<Key> leaving;
    for (const Member& m : s.members)
      if (m.key.first == name) leaving.push_back(m.key);
    for (const Key& key : leaving) Leave(s, key);
  }
  processes_.erase(name);
}

}  // namespace net
