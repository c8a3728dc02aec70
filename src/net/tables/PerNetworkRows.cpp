/*
 * Deletes every row of the shared network tables that a load refills, and the frame map of the
 * table set in force when withFrameMap is set.
 */
#include "net/tables/PerNetworkRows.h"

namespace net::tables {

void EmptyPerNetworkRows(store::Tables t, bool withFrameMap) {
  auto& db = *t.db;
  for (const char* name : {"device", "vlan_info", "mac_addr", "port_security"})
    db.Exec(std::string("DELETE FROM ") + name);
  if (withFrameMap) db.Exec("DELETE FROM " + t.T(store::Tbl::FrameMap));
  for (const char* name : {"int_device", "int_det"}) db.Exec(std::string("DELETE FROM ") + name);
}

}  // namespace net::tables
