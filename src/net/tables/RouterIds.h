// A router's OSPF router id: the one ospf_dev holds, and the rule that
// chooses it from the router's OSPF interface addresses.
#pragma once

#include <optional>
#include <string>

#include "store/Session.h"

namespace net::tables {

// The id the device holds; nullopt when it holds none or no dotted quad.
std::optional<std::string> StoredRouterId(store::Session& s, const std::string& device);

// The id as every command and show uses it: the one the device holds; when
// it holds none (a network loaded without ids), its highest interface
// address by the router-id rule. Empty when the device has no address at all.
std::string RouterIdOf(store::Session& s, const std::string& device);

void WriteRouterId(store::Session& s, long long ref, const std::string& id);

// Every OSPF device's router id becomes the highest of its OSPF interface
// addresses, or "UA" when it has no interface row: the ids of a freshly
// loaded network.
void SetOspfRouterIds(store::Session& s);

}  // namespace net::tables
