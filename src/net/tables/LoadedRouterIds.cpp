/*
 * Maps each lower-cased OSPF device name to its device_id, keeping only ids that parse as dotted
 * IPv4 addresses.
 */
#include "net/tables/LoadedRouterIds.h"

#include "common/Ipv4.h"
#include "common/Text.h"

namespace net::tables {

std::map<std::string, Addr> LoadedRouterIds(store::Tables t) {
  std::map<std::string, Addr> out;
  for (const auto& r :
       t.db->Query("SELECT dev_name, device_id FROM " + t.T(store::Tbl::OspfDev) + " ORDER BY rowid").rows)
    if (auto id = common::ParseIpv4(r[1].Text())) out.emplace(common::ToLower(r[0].Text()), *id);
  return out;
}

}  // namespace net::tables
