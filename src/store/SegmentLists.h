// The two lists derived from the links of switched segments:
// eth_iplist (which router addresses front a switch or PC address) and
// sw_riplist (which router interfaces a switch or PC hangs off).
#pragma once

#include <string>

#include "store/Session.h"

namespace store {

// Adds every missing (router address, switch-or-PC address) pair of the
// network by following its links. Never deletes; a second run adds nothing.
void BuildEthIpList(Session& s);

// Adds one pair for every router Ethernet interface on the network of the
// new switch or PC address, linked or not, without looking for equal rows.
void AddEthIpListEntries(Session& s, const std::string& address, const std::string& mask);

// Adds a row for every switch and PC reachable from each router interface
// over switch and PC links. Expects the table emptied by its caller.
void BuildSwRipList(Session& s);

}  // namespace store
