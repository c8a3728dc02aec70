#include "net/tables/PerNetworkRows.h"

namespace net::tables {

void EmptyPerNetworkRows(store::Session& s, bool withFrameMap) {
  auto& db = *s.db;
  for (const char* t : {"device", "vlan_info", "mac_addr", "port_security"}) db.Exec(std::string("DELETE FROM ") + t);
  if (withFrameMap) db.Exec("DELETE FROM " + s.T(store::Tbl::FrameMap));
  for (const char* t : {"int_device", "int_det"}) db.Exec(std::string("DELETE FROM ") + t);
}

}  // namespace net::tables
