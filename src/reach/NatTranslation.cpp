/*
 * Translates addresses on a NAT router and remembers pool translations in made_, keyed by router
 * and global address, so that replies can be mapped back. Static translations are read from the
 * network on every call and take precedence over pools. Outbound must run before the matching
 * Inbound for a pool translation to be undone.
 */
#include "reach/NatTranslation.h"

namespace reach {

namespace {

// The pool of the router's that translates `src`: the first whose list selects it.
const net::NatPool* PoolFor(const net::Network& n, net::DeviceId router, const net::Nat& nat, net::Addr src) {
  // Pools are tried in the order stored, and the first whose access list selects the source wins.
  for (const auto& pool : nat.pools)
    if (net::Selects(n.FindAccessList(router, pool.acl), src)) return &pool;
  return nullptr;
}

const net::NatStatic* StaticFor(const net::Nat& nat, net::Addr src) {
  for (const auto& st : nat.statics)
    if (st.insideLocal == src) return &st;
  return nullptr;
}

}  // namespace

net::Addr NatTranslation::Translated(net::DeviceId router, net::Addr src) const {
  const net::Nat* nat = n_.FindNat(router);
  if (!nat) return src;
  if (const auto* st = StaticFor(*nat, src)) return st->insideGlobal;
  if (const auto* pool = PoolFor(n_, router, *nat, src)) return pool->first;
  return src;
}

bool NatTranslation::Outbound(net::DeviceId router, net::Addr& src) {
  const net::Nat* nat = n_.FindNat(router);
  // With no NAT configuration, or with a static match, the source is translated without touching
  // made_, so nothing remembered changes.
  if (!nat || StaticFor(*nat, src)) {
    src = Translated(router, src);
    return false;
  }
  const auto* pool = PoolFor(n_, router, *nat, src);
  if (!pool) return false;
  auto [made, added] = made_.try_emplace({router, pool->first}, src);
  const bool changed = added || made->second != src;
  made->second = src;
  src = pool->first;
  return changed;
}

bool NatTranslation::Inbound(net::DeviceId router, net::Addr& dst) const {
  // Remembered pool translations are checked before static ones.
  auto made = made_.find({router, dst});
  if (made != made_.end()) {
    dst = made->second;
    return true;
  }
  if (const net::Nat* nat = n_.FindNat(router))
    for (const auto& st : nat->statics)
      if (st.insideGlobal == dst) {
        dst = st.insideLocal;
        return true;
      }
  return false;
}

bool NatTranslation::Claims(net::DeviceId router, net::Addr global) const {
  if (made_.count({router, global})) return true;
  if (const net::Nat* nat = n_.FindNat(router))
    for (const auto& st : nat->statics)
      if (st.insideGlobal == global) return true;
  return false;
}

}  // namespace reach
