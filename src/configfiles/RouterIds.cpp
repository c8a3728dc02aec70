#include "configfiles/RouterIds.h"

#include "common/Ipv4.h"
#include "shell/TableSet.h"

namespace configfiles::frmRoutSim {

void InsertDeviceId(shell::Session& s) {
  auto& db = *s.db;
  const std::string& dev = s.T(shell::Tbl::OspfDev);
  const std::string& ip = s.T(shell::Tbl::OspfIp);
  for (auto& d : db.Query("SELECT dev_no FROM " + dev + " ORDER BY rowid").rows) {
    auto rows = db.Query("SELECT ip FROM " + ip + " WHERE ref = ? ORDER BY rowid", {d[0]});
    std::string candidate = "UA";
    if (!rows.Empty() && !rows.At(0, 0).IsNull()) candidate = rows.At(0, 0).Text();
    for (std::size_t i = 1; i < rows.size(); ++i) {
      if (rows.At(i, 0).IsNull()) continue;
      std::string next = rows.At(i, 0).Text();
      if (!common::IsIpv4(next)) continue;
      // Addresses compare as numbers: 172.16.10.1 is above 172.16.1.5. An
      // equal address keeps the earlier row; text that is no address gives
      // way to the first address.
      if (!common::IsIpv4(candidate) || common::Ipv4Less(candidate, next)) candidate = next;
    }
    db.Exec("UPDATE " + dev + " SET device_id = ? WHERE dev_no = ?", {candidate, d[0]});
  }
}

}  // namespace configfiles::frmRoutSim
