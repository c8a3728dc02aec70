/*
 * Holds OSPF state that carries from one change to the next: each started process's router id, and
 * each broadcast interface's DR and backup view with the routers it heard. Device and interface
 * names are stored lower case, so lookups ignore case. Elect numbers the electing interfaces,
 * restores the views of members whose Place is unchanged, settles the election, and stores the
 * result as Members keyed by name. Forget drops a device's process and members and re-elects among
 * the members left. Elect counts only interfaces whose router has an id, and KeepRouterIds writes
 * that id for routers with an OSPF process.
 */
#include "net/OspfMemory.h"

#include <algorithm>

#include "common/Text.h"
#include "net/InterfaceProcesses.h"
#include "net/OspfElection.h"

namespace net {

namespace {

// Takes part in an election: OSPF runs on it, its line is up, it is a
// broadcast network's, and its router has an id.
bool Elects(const Network& n, const Interface& f) {
  return RunsOn(n, f, Protocol::Ospf) && NetworkTypeOf(f) == OspfNetworkType::Broadcast &&
         n.device(f.device).routerId.has_value();
}

// The place in a list of the member `key` names, by the list's index of keys.
template <class Key>
std::optional<int> IndexOf(const std::map<Key, int>& index, const std::optional<Key>& key) {
  // An absent key, or one naming a member that no longer elects, gives an empty role.
  if (!key) return std::nullopt;
  auto it = index.find(*key);
  return it == index.end() ? std::nullopt : std::optional<int>(it->second);
}

}  // namespace

OspfMemory::OspfMemory(const std::map<std::string, Addr>& loadedRouterIds) {
  for (const auto& [device, id] : loadedRouterIds) processes_.emplace(common::ToLower(device), id);
}

void OspfMemory::Start(const std::string& device, std::optional<Addr> id) {
  // emplace does not overwrite, so starting a process that is already known keeps its first id.
  processes_.emplace(common::ToLower(device), id);
}

bool OspfMemory::Knows(const std::string& device) const { return processes_.count(common::ToLower(device)) > 0; }

void OspfMemory::KeepRouterIds(Network& n) {
  std::map<std::string, std::optional<Addr>> kept;
  for (Device& d : n.devices) {
    if (d.kind != store::DeviceKind::Router || !d.routing) continue;
    const std::string key = common::ToLower(d.name);
    auto started = processes_.find(key);
    // Routers with neither a started process nor a configured one are left out, and the move below
    // forgets them.
    if (started == processes_.end() && !d.ospfProcess) continue;
    const std::optional<Addr> id = started != processes_.end() && started->second ? started->second : d.routerId;
    kept.emplace(key, id);
    // A started process without a configured one is remembered but does not change the device.
    if (d.ospfProcess) d.routerId = id;
  }
  processes_ = std::move(kept);
}

OspfSegments OspfMemory::Elect(const Network& n, const std::vector<std::vector<Adjacency>>& ospfNeighbours) {
  auto keyOf = [&](const Interface& f) {
    return Key{common::ToLower(n.device(f.device).name), common::ToLower(f.name)};
  };
  auto placeOf = [](const Interface& f) { return Place{*f.address, f.mask, *f.area, f.areaType != AreaType::Normal}; };

  std::vector<IfaceId> taking;
  // Maps interface id to the interface's place among the electors, or -1 if it does not elect. It
  // is used to turn adjacencies into indices.
  std::vector<int> indexOf(n.interfaces.size(), -1);
  for (const Interface& f : n.interfaces)
    if (Elects(n, f)) {
      indexOf[static_cast<std::size_t>(f.id)] = static_cast<int>(taking.size());
      taking.push_back(f.id);
    }
  std::map<Key, int> byKey;
  for (std::size_t i = 0; i < taking.size(); ++i) byKey.emplace(keyOf(n.iface(taking[i])), static_cast<int>(i));
  std::map<Key, const Member*> kept;
  for (const Member& m : members_) kept.emplace(m.key, &m);

  std::vector<Elector> electors(taking.size());
  for (std::size_t i = 0; i < taking.size(); ++i) {
    const Interface& f = n.iface(taking[i]);
    Elector& e = electors[i];
    e.rank = {*n.device(f.device).routerId, *f.address};
    // Only adjacencies on this interface to another electing interface count as heard.
    for (const Adjacency& a : ospfNeighbours[static_cast<std::size_t>(f.device)])
      if (a.local == f.id && indexOf[static_cast<std::size_t>(a.remote)] >= 0)
        e.hears.push_back(indexOf[static_cast<std::size_t>(a.remote)]);
    // Sorted because Elect offers an elector among its neighbours in list order.
    std::sort(e.hears.begin(), e.hears.end());
    // A view stays with its router while the router stays where it took it:
    // an interface given another address, mask or area has left and come back.
    auto it = kept.find(keyOf(f));
    // A member whose address, mask, area or stub flag changed starts with both roles empty.
    if (it != kept.end() && it->second->place == placeOf(f)) {
      e.dr = IndexOf(byKey, it->second->dr);
      e.bdr = IndexOf(byKey, it->second->bdr);
    }
  }
  SettleElection(electors);

  OspfSegments out(n.interfaces.size());
  std::vector<Member> members;
  auto keyAt = [&](std::optional<int> i) -> std::optional<Key> {
    if (!i) return std::nullopt;
    return keyOf(n.iface(taking[static_cast<std::size_t>(*i)]));
  };
  auto idAt = [&](std::optional<int> i) -> std::optional<IfaceId> {
    if (!i) return std::nullopt;
    return taking[static_cast<std::size_t>(*i)];
  };
  for (std::size_t i = 0; i < taking.size(); ++i) {
    const Interface& f = n.iface(taking[i]);
    const Elector& e = electors[i];
    OspfView view{{}, idAt(e.dr), idAt(e.bdr)};
    Member m{keyOf(f), e.rank.routerId, placeOf(f), keyAt(e.dr), keyAt(e.bdr), {}};
    for (int h : e.hears) {
      view.twoWay.push_back(taking[static_cast<std::size_t>(h)]);
      // keyAt never returns empty here, since h is always an index.
      m.hears.push_back(*keyAt(h));
    }
    out.Add(f.id, std::move(view));
    members.push_back(std::move(m));
  }
  // Members that do not elect this time are dropped and return later as newcomers.
  members_ = std::move(members);
  return out;
}

void OspfMemory::Forget(const std::string& device) {
  const std::string name = common::ToLower(device);
  processes_.erase(name);
  const auto left = std::erase_if(members_, [&](const Member& m) { return m.key.first == name; });
  // If the device held no member, no role changed and no election is needed.
  if (left == 0) return;
  // The routers left elect at once among themselves, before the router
  // comes back, if it does.
  std::map<Key, int> byKey;
  // Indices follow members_ order, so electors[i] and members_[i] stay paired.
  for (std::size_t i = 0; i < members_.size(); ++i) byKey.emplace(members_[i].key, static_cast<int>(i));
  std::vector<Elector> electors(members_.size());
  for (std::size_t i = 0; i < members_.size(); ++i) {
    Member& m = members_[i];
    Elector& e = electors[i];
    e.rank = {m.routerId, m.place.address};
    // Heard keys of removed members are dropped first; otherwise byKey.at would throw on them.
    std::erase_if(m.hears, [&](const Key& k) { return !byKey.count(k); });
    for (const Key& k : m.hears) e.hears.push_back(byKey.at(k));
    std::sort(e.hears.begin(), e.hears.end());
    // A role the removed router held maps to empty, so the election below fills it.
    e.dr = IndexOf(byKey, m.dr);
    e.bdr = IndexOf(byKey, m.bdr);
  }
  SettleElection(electors);
  for (std::size_t i = 0; i < members_.size(); ++i) {
    // Elector indices are turned back into keys through members_, whose order matches electors.
    members_[i].dr =
        electors[i].dr ? std::optional(members_[static_cast<std::size_t>(*electors[i].dr)].key) : std::nullopt;
    members_[i].bdr =
        electors[i].bdr ? std::optional(members_[static_cast<std::size_t>(*electors[i].bdr)].key) : std::nullopt;
  }
}

}  // namespace net
