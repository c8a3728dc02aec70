// A router's numbered standard access lists (access_list) and the lists its
// interfaces apply in each direction (route_ip, ospf_ip, eigrp_ip).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Tables.h"

namespace net::tables {

enum class ListDirection { Inbound, Outbound };

// One entry at the end of the list; no address means "any".
void AddAccessListEntry(store::Tables t, long long router, long long list, bool deny,
                        const std::optional<std::string>& address, const std::string& wildcard);
void DeleteAccessList(store::Tables t, long long router, long long list);

struct AccessListEntryRow {
  long long list = 0;
  bool any = false;
  std::string address, wildcard;  // as typed; empty for "any"
  bool deny = false;
};
// Ordered by list number, then in the order they were typed.
std::vector<AccessListEntryRow> AccessListEntries(store::Tables t, long long router);

struct StoredAccessListEntry {
  long long router = 0, list = 0;
  std::string address, wildcard;  // as stored, "any" included
  bool deny = true;               // an entry stored with no action denies
};
// Every router's entries in the order they were stored (rowid): a list is
// matched from the top, so the order of its entries is part of what it says.
std::vector<StoredAccessListEntry> StoredAccessListEntries(store::Tables t);

// The list the interface applies in that direction, as route_ip holds it;
// none when it applies none or has no row.
std::optional<long long> AppliedAccessList(store::Tables t, long long router, const std::string& intName,
                                           ListDirection direction);
// Sets (or, with no list, clears) the list the interface applies in that direction.
void SetAppliedAccessList(store::Tables t, long long router, const std::string& intName, ListDirection direction,
                          std::optional<long long> list);

}  // namespace net::tables
