#include "reach/NatTranslation.h"

namespace reach {

void NatTranslation::Outbound(net::DeviceId router, net::Addr& src) {
  const net::Nat* nat = n_.FindNat(router);
  if (!nat) return;
  for (const auto& st : nat->statics)
    if (st.insideLocal == src) {
      src = st.insideGlobal;
      return;
    }
  for (const auto& pool : nat->pools)
    if (net::Selects(n_.FindAccessList(router, pool.acl), src)) {
      made_[{router, pool.first}] = src;
      src = pool.first;
      return;
    }
}

bool NatTranslation::Inbound(net::DeviceId router, net::Addr& dst) {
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
