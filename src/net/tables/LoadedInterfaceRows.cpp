#include "net/tables/LoadedInterfaceRows.h"

namespace net::tables {

using store::Tbl;

void AddFrameAndSettingRows(store::Session& s) {
  auto& db = *s.db;
  auto rs = db.Query("SELECT \"index\", int_name, ip, mask, ref FROM " + s.T(Tbl::RouteIp) + " ORDER BY rowid");
  for (auto& r : rs.rows) {
    if (r[0].IsNull() || r[0].Int() == 0 || r[4].Int() <= 0) continue;
    db.Exec("INSERT INTO " + s.T(Tbl::FrameIp) + " (\"index\", int_name, ref) VALUES (?, ?, ?)",
            {r[0], r[1].Text(), r[4]});
    db.Exec("INSERT INTO int_det (\"index\", int_name, ip_address, mask_address, ref) VALUES (?, ?, ?, ?, ?)",
            {r[0], r[1].Text(), r[2].Text(), r[3].Text(), r[4]});
  }
}

void RaiseDeviceInterfaces(store::Session& s, long long device) {
  auto& db = *s.db;
  for (Tbl t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    db.Exec("UPDATE " + s.T(t) + " SET int_status = 1 WHERE ref = ?", {device});
  db.Exec("UPDATE int_det SET shutdown = 'up' WHERE ref = ?", {device});
}

void DropInterfaceRowsOfDevice(store::Session& s, long long device) {
  auto& db = *s.db;
  db.Exec("DELETE FROM int_device WHERE \"index\" = ?", {device});
  db.Exec("DELETE FROM int_det WHERE ref = ?", {device});
  db.Exec("DELETE FROM " + s.T(Tbl::FrameDevice) + " WHERE dev_no = ?", {device});
  db.Exec("DELETE FROM " + s.T(Tbl::FrameIp) + " WHERE ref = ?", {device});
}

}  // namespace net::tables
