/*
 * Adds, removes and lists port_security rows, each pairing a port as text with one secure MAC
 * address. The table is shared rather than twinned, so `t` supplies only the database.
 */
#include "net/tables/PortSecurityRows.h"

namespace net::tables {

void AddStickyMacAddress(store::Tables t, const std::string& port, const std::string& mac) {
  // The same pair can be inserted more than once.
  t.db->Exec("INSERT INTO port_security (port, mac_addr) VALUES (?, ?)", {port, mac});
}

void DeleteStickyMacAddress(store::Tables t, const std::string& port, const std::string& mac) {
  // Ports match as exact text, so "0/3" and "3" are different ports.
  t.db->Exec("DELETE FROM port_security WHERE port = ? AND mac_addr = ?", {port, mac});
}

std::vector<StickyMacRow> StickyMacAddresses(store::Tables t) {
  std::vector<StickyMacRow> out;
  for (const auto& r : t.db->Query("SELECT port, mac_addr FROM port_security ORDER BY rowid").rows)
    out.push_back({r[0].Text(), r[1].Text()});
  return out;
}

void DeletePortSecurityOfPort(store::Tables t, const std::string& port) {
  t.db->Exec("DELETE FROM port_security WHERE port = ?", {port});
}

}  // namespace net::tables
