#include "net/tables/InterfaceKinds.h"

#include <cctype>

#include "common/Text.h"

namespace net::tables {

namespace {

bool Letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The hardware word of a name, lower case: "serial" for Serial0, Serial0/0,
// Serial0/0.100 and a slot module's "WAN 1/Serial0".
std::string TypeWord(const std::string& name) {
  std::string main = name.substr(0, name.find('.'));
  std::string port = main;
  auto slash = main.rfind('/');
  if (slash != std::string::npos && slash + 1 < main.size() && Letter(main[slash + 1])) port = main.substr(slash + 1);
  std::size_t letters = 0;
  while (letters < port.size() && Letter(port[letters])) ++letters;
  return common::ToLower(port.substr(0, letters));
}

// The catalogue's own type names, and the kinds a device has without a slot
// for them: a switch's Fast Ethernet ports, its VLAN interface, a loopback.
InterfaceKind KindOfType(const std::string& type) {
  if (type == "ethernet") return InterfaceKind::Ethernet;
  if (type == "serial") return InterfaceKind::Serial;
  if (type == "isdnbri") return InterfaceKind::Bri;
  return InterfaceKind::Unknown;
}

InterfaceKind KindWithoutSlot(const std::string& word) {
  if (word == "fastethernet") return InterfaceKind::FastEthernet;
  if (word == "loopback") return InterfaceKind::Loopback;
  if (word == "vlan") return InterfaceKind::Vlan;
  return InterfaceKind::Unknown;
}

// Each model's interface types. The catalogue's three small tables are read
// whole and joined here: the model is built again after every write, and a
// join of unindexed tables in SQL would cost more than the rest of a read.
std::unordered_map<std::string, std::unordered_set<std::string>> CatalogueTypes(store::Tables t) {
  std::unordered_map<long long, std::string> models;  // device_models.index -> model
  for (const auto& r : t.db->Query("SELECT \"index\", device_model FROM device_models").rows)
    models.emplace(r[0].Int(), common::ToLower(r[1].Text()));
  std::unordered_map<long long, long long> slots;  // slot_info.index -> device_models.index
  for (const auto& r : t.db->Query("SELECT \"index\", ref FROM slot_info").rows) slots.emplace(r[0].Int(), r[1].Int());
  std::unordered_map<std::string, std::unordered_set<std::string>> out;
  for (const auto& r : t.db->Query("SELECT ref, interface_type FROM interface_info").rows) {
    auto slot = slots.find(r[0].Int());
    if (slot == slots.end()) continue;
    auto model = models.find(slot->second);
    if (model != models.end()) out[model->second].insert(common::ToLower(r[1].Text()));
  }
  return out;
}

}  // namespace

InterfaceCatalogue::InterfaceCatalogue(store::Tables t) {
  for (const auto& r : t.db->Query("SELECT Device_Name, Dev_cat FROM device ORDER BY rowid").rows)
    modelOf_.emplace(common::ToLower(r[0].Text()), common::ToLower(r[1].Text()));
  typesOf_ = CatalogueTypes(t);
  for (const auto& [model, types] : typesOf_) types_.insert(types.begin(), types.end());
}

InterfaceCatalogue::InterfaceCatalogue(store::Tables t, const std::string& device) {
  auto model = t.db->Scalar("SELECT Dev_cat FROM device WHERE Device_Name = ? ORDER BY rowid", {device});
  if (model) modelOf_.emplace(common::ToLower(device), common::ToLower(model->Text()));
  typesOf_ = CatalogueTypes(t);
  for (const auto& [model, types] : typesOf_) types_.insert(types.begin(), types.end());
}

InterfaceKind InterfaceCatalogue::KindOf(const std::string& device, const std::string& intName) const {
  const std::string word = TypeWord(intName);
  // The device's own model first; a loaded file may give a model a port its
  // catalogue entry lacks, which is then known by the catalogue at large.
  auto model = modelOf_.find(common::ToLower(device));
  if (model != modelOf_.end()) {
    auto types = typesOf_.find(model->second);
    if (types != typesOf_.end() && types->second.count(word)) return KindOfType(word);
  }
  if (types_.count(word)) return KindOfType(word);
  return KindWithoutSlot(word);
}

InterfaceKind InterfaceKindOf(store::Tables t, const std::string& device, const std::string& intName) {
  return InterfaceCatalogue(t, device).KindOf(device, intName);
}

}  // namespace net::tables
