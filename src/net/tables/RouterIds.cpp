#include "net/tables/RouterIds.h"

#include <map>
#include <vector>

#include "common/Ipv4.h"
#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

std::optional<std::string> StoredRouterId(store::Tables t, const std::string& device) {
  auto held =
      t.db->Scalar("SELECT device_id FROM " + t.T(Tbl::OspfDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  if (!held || !common::IsIpv4(held->Text())) return std::nullopt;
  return held->Text();
}

void WriteRouterId(store::Tables t, long long ref, const std::string& id) {
  t.db->Exec("UPDATE " + t.T(Tbl::OspfDev) + " SET device_id = ? WHERE dev_no = ?", {id, ref});
}

void SetOspfRouterIds(store::Tables t) {
  auto& db = *t.db;
  const std::string& dev = t.T(store::Tbl::OspfDev);
  const std::string& ip = t.T(store::Tbl::OspfIp);
  // The addresses of each device in table order, read once.
  std::map<long long, std::vector<const common::Value*>> addresses;
  auto all = db.Query("SELECT ref, ip FROM " + ip + " ORDER BY rowid");
  for (auto& r : all.rows)
    if (!r[0].IsNull()) addresses[r[0].Int()].push_back(&r[1]);
  for (auto& d : db.Query("SELECT dev_no FROM " + dev + " ORDER BY rowid").rows) {
    const auto& rows = addresses[d[0].Int()];
    std::string candidate = store::kUnassignedMarker;
    if (!rows.empty() && !rows[0]->IsNull()) candidate = rows[0]->Text();
    for (std::size_t i = 1; i < rows.size(); ++i) {
      if (rows[i]->IsNull()) continue;
      std::string next = rows[i]->Text();
      if (!common::IsIpv4(next)) continue;
      // The router-id rule typed addresses follow too: 172.16.10.1 is above
      // 172.16.1.5. An equal address keeps the earlier row; text that is no
      // address gives way to the first address.
      if (!common::IsIpv4(candidate) || common::RouterIdOutranks(next, candidate)) candidate = next;
    }
    db.Exec("UPDATE " + dev + " SET device_id = ? WHERE dev_no = ?", {candidate, d[0]});
  }
}

}  // namespace net::tables
