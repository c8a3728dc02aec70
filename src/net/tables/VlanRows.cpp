/*
 * Reads and writes vlan_info, whose table name is fixed in the queries rather than taken through
 * t.T as the routing tables are.
 */
#include "net/tables/VlanRows.h"

namespace net::tables {

bool HasVlan(store::Tables t, long long number) {
  return t.db->Scalar("SELECT 1 FROM vlan_info WHERE vlan_num = ?", {number}).has_value();
}

void AddVlan(store::Tables t, long long number, const std::string& name) {
  // Nothing stops a second row with the same number; HasVlan is the check. RenameVlan and
  // DeleteVlan then act on every row of that number.
  t.db->Exec("INSERT INTO vlan_info (vlan_num, vlan_name) VALUES (?, ?)", {number, name});
}

void RenameVlan(store::Tables t, long long number, const std::string& name) {
  t.db->Exec("UPDATE vlan_info SET vlan_name = ? WHERE vlan_num = ?", {name, number});
}

void DeleteVlan(store::Tables t, long long number) { t.db->Exec("DELETE FROM vlan_info WHERE vlan_num = ?", {number}); }

std::vector<VlanRow> Vlans(store::Tables t) {
  std::vector<VlanRow> out;
  for (const auto& r : t.db->Query("SELECT vlan_num, vlan_name FROM vlan_info ORDER BY rowid").rows)
    out.push_back({r[0].Int(), r[1].Text()});
  return out;
}

std::vector<long long> VlanNumbers(store::Tables t) {
  std::vector<long long> out;
  // DISTINCT lists a repeated number once, whereas Vlans lists every row.
  for (const auto& r : t.db->Query("SELECT DISTINCT vlan_num FROM vlan_info ORDER BY vlan_num").rows)
    out.push_back(r[0].Int());
  return out;
}

}  // namespace net::tables
