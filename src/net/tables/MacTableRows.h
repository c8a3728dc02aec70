// The switch's static MAC address entries (mac_addr).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Tables.h"

namespace net::tables {

// A repeated entry is stored again.
void AddStaticMacEntry(store::Tables t, long long vlan, const std::string& mac, const std::string& port);
// The entry goes, each time it was stored.
void DeleteStaticMacEntry(store::Tables t, long long vlan, const std::string& mac, const std::string& port);

struct MacEntryRow {
  std::optional<long long> vlan;  // none when a loaded record left it unassigned
  std::string mac, type, port;    // the port as typed: "0/3" or "3"
};
// In table order.
std::vector<MacEntryRow> MacEntries(store::Tables t);

}  // namespace net::tables
