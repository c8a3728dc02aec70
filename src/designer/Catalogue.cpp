/*
 * Reads the device catalogue (device_models, slot_info, interface_info) for the designer. It maps
 * a model name to its kind, icon and host-name prefix. It looks up a model's number and configure
 * flag, and lists the interfaces a model offers: built-in ones from "default_slot" rows and
 * optional ones per slot. ParseSlotChoice turns a slot dialog entry back into the stem, count and
 * category that AddInterfaceGroup inserts. Switch ports come from store::SwitchPortsOfModel, not
 * from the catalogue query.
 */
#include "designer/Catalogue.h"

#include "common/Text.h"
#include "store/SwitchPorts.h"

namespace designer {

using common::Db;

// Exact, case-sensitive matches. Any other text, "" included, is None, which IconFile and
// NamePrefix turn into an empty string.
DeviceKind KindOfModel(const std::string& m) {
  if (m == "2501" || m == "2503" || m == "2610" || m == "2620") return DeviceKind::Router;
  if (m == "1912" || m == "2950") return DeviceKind::Switch;
  if (m == "PC") return DeviceKind::Pc;
  return DeviceKind::None;
}

std::string IconFile(const std::string& model) {
  switch (KindOfModel(model)) {
    case DeviceKind::Router:
      return "router.png";
    case DeviceKind::Switch:
      return "switch.png";
    case DeviceKind::Pc:
      return "pc.png";
    case DeviceKind::None:
      break;
  }
  return {};
}

std::string NamePrefix(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Router:
      return "R";
    case DeviceKind::Switch:
      return "SW";
    case DeviceKind::Pc:
      return "PC";
    case DeviceKind::None:
      break;
  }
  return {};
}

// Rows are scanned in rowid order and the first exact match wins, so a repeated model name yields
// its earliest index.
std::optional<long long> ModelNumber(Db& db, const std::string& model) {
  // The model names are compared exactly, as the palette's leaves give them.
  for (auto& r : db.Query("SELECT \"index\", device_model FROM device_models ORDER BY rowid").rows)
    if (r[1].Text() == model) return r[0].Int();
  return std::nullopt;
}

// nullopt only when the query returns no value; otherwise the configure column read as a flag.
std::optional<bool> ModelConfigurable(Db& db, const std::string& model) {
  auto v = db.Scalar("SELECT configure FROM device_models WHERE device_model = ? ORDER BY rowid", {model});
  if (!v) return std::nullopt;
  return v->Flag();
}

namespace {
// The query ends in "= ? " with a trailing space, so callers append their ORDER BY clause
// directly.
constexpr const char* kCatalogue =
    "SELECT s.slot_number, f.interface_type, f.interface_num FROM device_models m "
    "JOIN slot_info s ON m.\"index\" = s.ref JOIN interface_info f ON s.\"index\" = f.ref "
    "WHERE m.device_model = ? ";
}  // namespace

// Ordering by slot number keeps one slot's rows together, and a new offer starts whenever the
// label changes. Example: rows (1, Serial, 2) and (1, Ethernet, 1) give one offer "1" with items
// "2 Serial" and "1 Ethernet". Built-in rows are skipped.
std::vector<SlotOffer> SlotOffers(Db& db, const std::string& model) {
  std::vector<SlotOffer> out;
  auto rs = db.Query(std::string(kCatalogue) + "ORDER BY s.slot_number, f.rowid", {model});
  for (auto& r : rs.rows) {
    std::string label = r[0].Text();
    if (label == "default_slot") continue;
    if (out.empty() || out.back().label != label) out.push_back({label, {}});
    out.back().items.push_back(std::to_string(r[2].Int()) + " " + r[1].Text());
  }
  return out;
}

// Keeps only the built-in rows, in interface row order, each as one type and count.
std::vector<InterfaceGroup> DefaultSlotGroups(Db& db, const std::string& model) {
  std::vector<InterfaceGroup> out;
  for (auto& r : db.Query(std::string(kCatalogue) + "ORDER BY f.rowid", {model}).rows)
    if (r[0].Text() == "default_slot") out.push_back({r[1].Text(), r[2].Int()});
  return out;
}

// An empty port list means the model is no switch; it is returned empty, without a management
// name, so callers can test for that.
std::vector<std::string> SwitchInterfaceNames(const std::string& model) {
  // The ports as the console takes them, then the management interface.
  std::vector<std::string> out = store::SwitchPortsOfModel(model);
  if (out.empty()) return out;
  out.push_back(model == "2950" ? "FastEthernet1" : "Ethernet0");
  return out;
}

// A switch returns at once with its ports as built-in and no optional interfaces. Other models
// expand each row by count. Example: default_slot (Ethernet, 2) gives Ethernet0 and Ethernet1;
// slot "1" (Serial, 2) gives 1/Serial0 and 1/Serial1.
ModelInterfaces ModelInterfaces::Of(Db& db, const std::string& model) {
  ModelInterfaces out{model, SwitchInterfaceNames(model), {}};
  if (!out.builtIn.empty()) return out;
  for (auto& r : db.Query(std::string(kCatalogue) + "ORDER BY s.slot_number, f.rowid", {model}).rows) {
    // Built-in interfaces are named by their type alone, a slot's by the
    // slot and the type, as a placed device gets them.
    const bool builtIn = r[0].Text() == "default_slot";
    const std::string stem = builtIn ? r[1].Text() : r[0].Text() + "/" + r[1].Text();
    for (long long k = 0; k < r[2].Int(); ++k)
      (builtIn ? out.builtIn : out.optional).push_back(stem + std::to_string(k));
  }
  return out;
}

// Text from a second '/' onwards is dropped: "1/2 Serial/x" reads as label "1", count 2, type
// "Serial". A count below 1, as in "0 Serial", gives nullopt.
std::optional<SlotGroup> ParseSlotChoice(const std::string& entry) {
  auto slash = entry.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::string label = entry.substr(0, slash);
  std::string rest = entry.substr(slash + 1);
  rest = rest.substr(0, rest.find('/'));
  auto pieces = common::Split(rest, ' ');
  long long count = 0;
  if (pieces.size() < 2 || !common::ParseInt(pieces[0], count) || count < 1 || pieces[1].empty()) return std::nullopt;
  return SlotGroup{label + "/" + pieces[1], pieces[1], count};
}

}  // namespace designer
