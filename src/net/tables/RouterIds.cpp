#include "net/tables/RouterIds.h"

#include "common/Ipv4.h"

namespace net::tables {

using store::Tbl;

std::optional<std::string> StoredRouterId(store::Session& s, const std::string& device) {
  auto held =
      s.db->Scalar("SELECT device_id FROM " + s.T(Tbl::OspfDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  if (!held || !common::IsIpv4(held->Text())) return std::nullopt;
  return held->Text();
}

std::vector<std::string> OspfInterfaceAddresses(store::Session& s, const std::string& device) {
  std::vector<std::string> out;
  for (const auto& r : s.db->Query("SELECT i.ip FROM " + s.T(Tbl::OspfDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) +
                                       " i ON d.dev_no = i.ref WHERE d.dev_name = ? ORDER BY i.rowid",
                                   {device})
                           .rows)
    if (common::IsIpv4(r[0].Text())) out.push_back(r[0].Text());
  return out;
}

void WriteRouterId(store::Session& s, long long ref, const std::string& id) {
  s.db->Exec("UPDATE " + s.T(Tbl::OspfDev) + " SET device_id = ? WHERE dev_no = ?", {id, ref});
}

}  // namespace net::tables
