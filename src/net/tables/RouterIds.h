// The OSPF router id ospf_dev stores for each router, as saved files carry
// it. The id routing and the shows go by is the network model's.
#pragma once

#include <optional>
#include <string>

#include "store/Tables.h"

namespace net::tables {

// The id the device holds; nullopt when it holds none or no dotted quad.
std::optional<std::string> StoredRouterId(store::Tables t, const std::string& device);

void WriteRouterId(store::Tables t, long long ref, const std::string& id);

// Every OSPF device's router id becomes the highest of its OSPF interface
// addresses, or "UA" when it has no interface row: the ids of a freshly
// loaded network.
void SetOspfRouterIds(store::Tables t);

}  // namespace net::tables
