// Steps that ping, traceroute and telnet take alike before and around a search.
#pragma once

#include <string>

#include "common/Text.h"
#include "reach/PathSearch.h"
#include "store/Session.h"

namespace reach::ModRoutSim {

// The console device's kind as the number it is compared as (0 for none).
inline long long KindNumber(const std::string& kind) {
  long long k = 0;
  common::ParseInt(kind, k);
  return k;
}

// `address` is an up interface address of PingFromDevice: it answers at once.
bool IsOwnUpAddress(store::Session& s, PathSearch& p, const std::string& address);
// Source addresses, a fresh record, the protocol of a PC's router, one search.
void StartSearch(store::Session& s, PathSearch& p);

}  // namespace reach::ModRoutSim
