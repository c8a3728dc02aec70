#include "net/tables/DeviceCatalogue.h"

namespace net::tables {

void InsertCatalogueDevice(store::Session& s, store::DeviceKind kind, const std::string& model,
                           const std::string& name) {
  s.db->Exec("INSERT INTO device (\"index\", Dev_cat, Device_Name) VALUES (?, ?, ?)",
             {store::DeviceKindNumber(kind), model, name});
}

std::vector<std::pair<std::string, store::DeviceKind>> CatalogueKinds(store::Session& s) {
  std::vector<std::pair<std::string, store::DeviceKind>> out;
  for (auto& r : s.db->Query("SELECT Device_Name, \"index\" FROM device ORDER BY rowid").rows)
    out.emplace_back(r[0].Text(), store::DeviceKindFromNumber(r[1].Int()));
  return out;
}

std::optional<std::string> CatalogueModel(store::Session& s, const std::string& name) {
  auto m = s.db->Scalar("SELECT Dev_cat FROM device WHERE Device_Name = ? ORDER BY rowid", {name});
  if (!m) return std::nullopt;
  return m->Text();
}

}  // namespace net::tables
