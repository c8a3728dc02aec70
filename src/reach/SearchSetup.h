// Steps that ping, traceroute and telnet take alike before and around a search.
#pragma once

#include <string>

#include "common/Text.h"
#include "reach/PathSearch.h"
#include "store/Session.h"

namespace reach::ModRoutSim {

// `address` is an up interface address of PingFromDevice: it answers at once.
bool IsOwnUpAddress(store::Session& s, PathSearch& p, const std::string& address);
// Source addresses, a fresh record, the protocol of a PC's router, one search.
void StartSearch(store::Session& s, PathSearch& p);

}  // namespace reach::ModRoutSim
