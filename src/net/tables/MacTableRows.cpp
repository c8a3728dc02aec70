/*
 * Adds, deletes and lists the static entries of mac_addr with plain SQL on the shared handle.
 */
#include "net/tables/MacTableRows.h"

#include "net/tables/MarkerValues.h"

namespace net::tables {

void AddStaticMacEntry(store::Tables t, long long vlan, const std::string& mac, const std::string& port) {
  t.db->Exec("INSERT INTO mac_addr (vla_num, mac_addr, type, ports) VALUES (?, ?, 'static', ?)", {vlan, mac, port});
}

void DeleteStaticMacEntry(store::Tables t, long long vlan, const std::string& mac, const std::string& port) {
  // Matching on VLAN, MAC, port and the 'static' type removes every copy of the entry at once.
  // Rows of another type with the same values stay.
  t.db->Exec("DELETE FROM mac_addr WHERE vla_num = ? AND mac_addr = ? AND ports = ? AND type = 'static'",
             {vlan, mac, port});
}

std::vector<MacEntryRow> MacEntries(store::Tables t) {
  std::vector<MacEntryRow> out;
  for (const auto& r : t.db->Query("SELECT vla_num, mac_addr, type, ports FROM mac_addr ORDER BY rowid").rows) {
    MacEntryRow row{std::nullopt, r[1].Text(), r[2].Text(), r[3].Text()};
    // A VLAN column that holds a marker text stays nullopt and is not read as a number.
    if (AssignedText(r[0])) row.vlan = r[0].Int();
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace net::tables
