/*
 * Lookups over the network model's indexes (lower-cased device name, address, device-and-number
 * key), and the verdicts of standard access lists, whose entries are tried in stored order so that
 * the first match decides.
 */
#include "net/Network.h"

#include <algorithm>

#include "common/Ipv4.h"
#include "common/Text.h"

namespace net {

const Device* Network::FindDevice(const std::string& name) const {
  // byName is keyed in lower case, so the name is lowered first; a miss gives nullptr.
  auto it = byName.find(common::ToLower(name));
  return it == byName.end() ? nullptr : &device(it->second);
}

const Interface* Network::FindInterface(DeviceId d, const std::string& name) const {
  for (IfaceId id : device(d).interfaces)
    if (common::IEquals(iface(id).name, name)) return &iface(id);
  return nullptr;
}

std::vector<IfaceId> Network::Holders(Addr a) const {
  std::vector<IfaceId> out;
  auto [b, e] = byAddress.equal_range(a);
  for (auto it = b; it != e; ++it) out.push_back(it->second);
  // A multimap's order within equal keys is unspecified, so sorting makes the result independent
  // of insertion.
  std::sort(out.begin(), out.end());
  return out;
}

const AccessList* Network::FindAccessList(DeviceId device, long long number) const {
  auto it = accessLists.find(AclKey(device, number));
  return it == accessLists.end() ? nullptr : &it->second;
}

const Nat* Network::FindNat(DeviceId device) const {
  auto it = nat.find(device);
  return it == nat.end() ? nullptr : &it->second;
}

namespace {

// The first entry that matches decides; nullopt when none matches.
std::optional<bool> FirstMatch(const AccessList& list, Addr a) {
  for (const AclEntry& e : list)
    if (e.any || common::MatchWildcard(a, e.address, e.wildcard)) return !e.deny;
  return std::nullopt;
}

}  // namespace

bool Permits(const AccessList* list, std::optional<Addr> source) {
  if (!list || list->empty()) return true;
  if (!source) {
    // A sender without an address matches only "any".
    for (const AclEntry& e : *list)
      if (e.any) return !e.deny;
    // A list of address entries only, permit or deny alike, therefore rejects a sender without an
    // address.
    return false;
  }
  return FirstMatch(*list, *source).value_or(false);
}

// Unlike Permits, a null or empty list selects nothing, since no entry matches.
bool Selects(const AccessList* list, Addr address) { return list && FirstMatch(*list, address).value_or(false); }

}  // namespace net
