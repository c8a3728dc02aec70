// The switch's VLAN table (vlan_info): the VLANs typed on it, with their names.
#pragma once

#include <string>
#include <vector>

#include "store/Tables.h"

namespace net::tables {

bool HasVlan(store::Tables t, long long number);
void AddVlan(store::Tables t, long long number, const std::string& name);
void RenameVlan(store::Tables t, long long number, const std::string& name);
void DeleteVlan(store::Tables t, long long number);

struct VlanRow {
  long long number = 0;
  std::string name;
};
// In the order they were typed.
std::vector<VlanRow> Vlans(store::Tables t);
// Their numbers alone, in number order: what the network model reads.
std::vector<long long> VlanNumbers(store::Tables t);

}  // namespace net::tables
