/*
 * Reads interface rows joined to their device rows from the session's protocol tables, for
 * rebuilding a network or listing the routed interfaces by name.
 */
#include "net/tables/SavedInterfaceRows.h"

namespace net::tables {

using store::Tbl;

std::vector<InterfaceRecordRow> InterfaceRowsMainFirst(store::Session& s, Tbl devices, Tbl interfaces) {
  // instr gives 0 for a name with no dot, so serial0 (0) sorts before serial0.1 (true, 1); ties go
  // by index, then by rowid.
  auto rs = s.db->Query("SELECT d.dev_no, d.dev_name, i.* FROM " + s.T(devices) + " d JOIN " + s.T(interfaces) +
                        " i ON d.dev_no = i.ref ORDER BY instr(i.int_name, '.') > 0, i.\"index\", i.rowid");
  std::vector<InterfaceRecordRow> out;
  out.reserve(rs.rows.size());
  // Columns 0 and 1 are dev_no and dev_name; the cells are the i.* columns from position 2 on.
  for (auto& r : rs.rows) out.push_back({r[0].Text(), r[1].Text(), std::vector<common::Value>(r.begin() + 2, r.end())});
  return out;
}

std::vector<DeviceInterfaceName> RoutedInterfaceNames(store::Session& s) {
  auto rs = s.db->Query("SELECT d.dev_name, i.int_name FROM " + s.T(Tbl::RoutDev) + " d JOIN " + s.T(Tbl::RouteIp) +
                        " i ON d.dev_no = i.ref ORDER BY i.rowid");
  std::vector<DeviceInterfaceName> out;
  for (auto& r : rs.rows) out.push_back({r[0].Text(), r[1].Text()});
  return out;
}

}  // namespace net::tables
