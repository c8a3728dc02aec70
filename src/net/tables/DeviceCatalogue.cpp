/*
 * Reads and writes the shared `device` catalogue, which ties a device name to a kind (the "index"
 * column) and a model (Dev_cat). Rows are added one at a time and read back as name/kind pairs, in
 * storage order or sorted, or as a map from lower-cased name to model.
 */
#include "net/tables/DeviceCatalogue.h"

#include "common/Text.h"

namespace net::tables {

// The kind is stored as its number, the form CatalogueKinds turns back into a kind through
// DeviceKindFromNumber.
void InsertCatalogueDevice(store::Tables t, store::DeviceKind kind, const std::string& model, const std::string& name) {
  t.db->Exec("INSERT INTO device (\"index\", Dev_cat, Device_Name) VALUES (?, ?, ?)",
             {store::DeviceKindNumber(kind), model, name});
}

std::vector<std::pair<std::string, store::DeviceKind>> CatalogueKinds(store::Tables t) {
  std::vector<std::pair<std::string, store::DeviceKind>> out;
  for (auto& r : t.db->Query("SELECT Device_Name, \"index\" FROM device ORDER BY rowid").rows)
    out.emplace_back(r[0].Text(), store::DeviceKindFromNumber(r[1].Int()));
  return out;
}

std::vector<std::pair<std::string, store::DeviceKind>> CatalogueKindsByName(store::Tables t) {
  std::vector<std::pair<std::string, store::DeviceKind>> out;
  for (auto& r : t.db->Query("SELECT Device_Name, \"index\" FROM device ORDER BY Device_Name, \"index\"").rows)
    out.emplace_back(r[0].Text(), store::ParseDeviceKind(r[1].Text()));
  return out;
}

std::unordered_map<std::string, std::string> CatalogueModels(store::Tables t) {
  std::unordered_map<std::string, std::string> out;
  for (auto& r : t.db->Query("SELECT Device_Name, Dev_cat FROM device ORDER BY rowid").rows)
    out.emplace(common::ToLower(r[0].Text()), r[1].Text());
  return out;
}

}  // namespace net::tables
