// A router's OSPF router id in ospf_dev and the addresses it is chosen from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Session.h"

namespace net::tables {

// The id the device holds; nullopt when it holds none or no dotted quad.
std::optional<std::string> StoredRouterId(store::Session& s, const std::string& device);

// The addresses of the device's interfaces in ospf_ip, in table order;
// rows without an address are left out.
std::vector<std::string> OspfInterfaceAddresses(store::Session& s, const std::string& device);

void WriteRouterId(store::Session& s, long long ref, const std::string& id);

}  // namespace net::tables
