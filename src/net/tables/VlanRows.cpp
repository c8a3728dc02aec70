#include "net/tables/VlanRows.h"

namespace net::tables {

bool HasVlan(store::Session& s, long long number) {
  return s.db->Scalar("SELECT 1 FROM vlan_info WHERE vlan_num = ?", {number}).has_value();
}

void AddVlan(store::Session& s, long long number, const std::string& name) {
  s.db->Exec("INSERT INTO vlan_info (vlan_num, vlan_name) VALUES (?, ?)", {number, name});
}

void DeleteVlan(store::Session& s, long long number) {
  s.db->Exec("DELETE FROM vlan_info WHERE vlan_num = ?", {number});
}

std::vector<VlanRow> Vlans(store::Session& s) {
  std::vector<VlanRow> out;
  for (const auto& r : s.db->Query("SELECT vlan_num, vlan_name FROM vlan_info ORDER BY rowid").rows)
    out.push_back({r[0].Int(), r[1].Text()});
  return out;
}

}  // namespace net::tables
