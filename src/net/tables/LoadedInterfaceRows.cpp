/*
 * Derives rows for a loaded network's interfaces, sets a device's interfaces up, and deletes a
 * device's interface-setting and frame-relay rows. Each function runs its own statements on the
 * database handle in `t` and keeps no state between calls.
 */
#include "net/tables/LoadedInterfaceRows.h"

namespace net::tables {

using store::Tbl;

void AddFrameAndSettingRows(store::Tables t) {
  auto& db = *t.db;
  auto rs = db.Query("SELECT \"index\", int_name, ip, mask, ref FROM " + t.T(Tbl::RouteIp) + " ORDER BY rowid");
  for (auto& r : rs.rows) {
    // A row with a null or zero index, or a ref of zero or below, has no numbered interface on a
    // device and gets no derived rows. For example, a row with index 3 and ref 0 is skipped.
    if (r[0].IsNull() || r[0].Int() == 0 || r[4].Int() <= 0) continue;
    db.Exec("INSERT INTO " + t.T(Tbl::FrameIp) + " (\"index\", int_name, ref) VALUES (?, ?, ?)",
            {r[0], r[1].Text(), r[4]});
    db.Exec("INSERT INTO int_det (\"index\", int_name, ip_address, mask_address, ref) VALUES (?, ?, ?, ?, ?)",
            {r[0], r[1].Text(), r[2].Text(), r[3].Text(), r[4]});
  }
}

void RaiseDeviceInterfaces(store::Tables t, long long device) {
  auto& db = *t.db;
  for (Tbl tbl : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    db.Exec("UPDATE " + t.T(tbl) + " SET int_status = 1 WHERE ref = ?", {device});
  db.Exec("UPDATE int_det SET shutdown = 'up' WHERE ref = ?", {device});
}

void DropInterfaceRowsOfDevice(store::Tables t, long long device) {
  auto& db = *t.db;
  db.Exec("DELETE FROM int_device WHERE \"index\" = ?", {device});
  db.Exec("DELETE FROM int_det WHERE ref = ?", {device});
  db.Exec("DELETE FROM " + t.T(Tbl::FrameDevice) + " WHERE dev_no = ?", {device});
  db.Exec("DELETE FROM " + t.T(Tbl::FrameIp) + " WHERE ref = ?", {device});
}

}  // namespace net::tables
