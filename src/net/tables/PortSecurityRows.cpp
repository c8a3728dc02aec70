#include "net/tables/PortSecurityRows.h"

namespace net::tables {

void DeletePortSecurityOfPort(store::Session& s, const std::string& port) {
  s.db->Exec("DELETE FROM port_security WHERE port = ?", {port});
}

}  // namespace net::tables
