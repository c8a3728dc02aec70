#include "net/tables/TypedBandwidths.h"

#include "common/Text.h"

namespace net::tables {

std::map<std::pair<std::string, std::string>, long long> TypedBandwidths(store::Tables t) {
  std::map<std::pair<std::string, std::string>, long long> out;
  for (const auto& r : t.db->Query("SELECT d.dev_name, i.int_name, i.bandwidth FROM int_device d INNER JOIN int_det i "
                                   "ON d.\"index\" = i.ref ORDER BY d.dev_name, i.int_name, i.rowid")
                           .rows) {
    long long kbit = 0;
    if (!common::ParseInt(common::Trim(r[2].Text()), kbit) || kbit <= 0) continue;
    out.emplace(std::pair(common::ToLower(r[0].Text()), common::ToLower(r[1].Text())), kbit);
  }
  return out;
}

}  // namespace net::tables
