#include "net/tables/PortSecurityRows.h"

namespace net::tables {

void AddStickyMacAddress(store::Session& s, const std::string& port, const std::string& mac) {
  s.db->Exec("INSERT INTO port_security (port, mac_addr) VALUES (?, ?)", {port, mac});
}

std::vector<StickyMacRow> StickyMacAddresses(store::Session& s) {
  std::vector<StickyMacRow> out;
  for (const auto& r : s.db->Query("SELECT port, mac_addr FROM port_security ORDER BY rowid").rows)
    out.push_back({r[0].Text(), r[1].Text()});
  return out;
}

void DeletePortSecurityOfPort(store::Session& s, const std::string& port) {
  s.db->Exec("DELETE FROM port_security WHERE port = ?", {port});
}

}  // namespace net::tables
