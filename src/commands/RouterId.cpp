#include "commands/RouterId.h"

#include "common/Ipv4.h"

namespace commands {

using store::Tbl;

std::string RouterIdOf(store::Session& s, const std::string& device) {
  auto held =
      s.db->Scalar("SELECT device_id FROM " + s.T(Tbl::OspfDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  if (held && common::IsIpv4(held->Text())) return held->Text();
  std::string best;
  for (const auto& r : s.db->Query("SELECT i.ip FROM " + s.T(Tbl::OspfDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) +
                                       " i ON d.dev_no = i.ref WHERE d.dev_name = ? ORDER BY i.rowid",
                                   {device})
                           .rows) {
    const std::string ip = r[0].Text();
    if (common::IsIpv4(ip) && (best.empty() || common::RouterIdOutranks(ip, best))) best = ip;
  }
  return best;
}

}  // namespace commands
