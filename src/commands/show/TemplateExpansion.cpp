// The two ways the show engine fills template blocks: once for the key, or
// once per interface of the device with that interface as the current one.
#include <algorithm>
#include <array>

#include "commands/RouterId.h"
#include "commands/show/Show.h"
#include "commands/show/ShowOutputs.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands::show {

using store::Session;
using store::Tbl;

namespace {

// One row of a read, its columns by name (letters compared without case);
// no row gives no value.
std::optional<std::string> Column(const common::Recordset& rs, const std::string& name) {
  if (rs.Empty()) return std::nullopt;
  int col = rs.ColumnIndex(name);
  if (col < 0) return std::nullopt;
  return rs.At(0, col).Text();
}

common::Recordset InterfaceSettings(Session& s) {
  return s.db->Query(
      "SELECT i.* FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
      "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid LIMIT 1",
      {s.CurDeviceColumn, s.CurIntName});
}

common::Recordset OspfSettings(Session& s) {
  return s.db->Query("SELECT * FROM " + s.T(Tbl::OspfDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) +
                         " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid LIMIT 1",
                     {s.CurDeviceColumn, s.CurIntName});
}

void ExpandBlocks(const std::vector<TemplateBlock>& blocks, const std::string& key, const ValueOf& valueOf,
                  const std::function<std::string()>& uptime, Scratch& out) {
  ValueOf shown = [&](const std::string& name) -> std::optional<std::string> {
    auto v = valueOf(name);
    return v ? std::optional<std::string>(Shown(*v)) : std::nullopt;
  };
  for (const auto& block : blocks) {
    if (block.key != key) continue;
    for (const auto& line : block.body) out.push_back(ExpandLine(line, shown, uptime));
  }
}

}  // namespace

void KeyExpansion(Session& s, const std::vector<TemplateBlock>& blocks, const std::string& key,
                  const KeyOptions& options, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  common::Recordset settings;
  bool settingsRead = false;
  if (options.pvcBlock) {
    for (const Pvc& pvc : options.pvcs) {
      ValueOf ofPvc = [&](const std::string& bare) -> std::optional<std::string> {
        if (bare == "int_num") return pvc.interface;
        if (bare == "dlci_num") return std::to_string(pvc.dlci);
        return std::string();
      };
      ExpandBlocks(
          blocks, key, ofPvc, [&] { return ModRoutSim::GetUpTime(s); }, out);
    }
    return;
  }
  ValueOf valueOf = [&](const std::string& bare) -> std::optional<std::string> {
    const std::string name = options.portPrefix + bare;
    if (!settingsRead) {
      settings = InterfaceSettings(s);
      settingsRead = true;
    }
    // The interface's own setting comes first: a device-wide variable of
    // the same name (description) would hide what was typed for it.
    if (auto v = Column(settings, name)) return (v->empty() || *v == " ") ? std::string(store::kUnassignedMarker) : *v;
    return vars.Get(name, s.CurDeviceColumn);
  };
  ExpandBlocks(
      blocks, key, valueOf, [&] { return ModRoutSim::GetUpTime(s); }, out);
}

// A bare "show interfaces" names no interface: like the other interface
// listings it shows every interface of the router.
bool IsPerInterfaceKey(const std::string& key) {
  static const std::array<const char*, 6> keys = {"show Router cdp interface",         "show Router ip interface",
                                                  "show Router frame-relay lmi",       "show Router ip ospf interface",
                                                  "show Router ip ospf virtual-links", "show Router interfaces"};
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void PerInterfaceExpansion(Session& s, const std::vector<TemplateBlock>& blocks, const std::string& key, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  auto interfaces = DeviceInterfaces(s);
  const int nameCol = interfaces.ColumnIndex("int_name");
  const int encapCol = interfaces.ColumnIndex("encap_short");
  for (std::size_t row = 0; row < interfaces.size(); ++row) {
    s.CurIntName = interfaces.At(row, nameCol).Text();
    if (key == "show Router frame-relay lmi" && interfaces.At(row, encapCol).Text() != "framerelay") continue;
    auto settings = InterfaceSettings(s);
    common::Recordset ospf;
    bool ospfRead = false;
    ValueOf valueOf = [&](const std::string& name) -> std::optional<std::string> {
      // The id the router goes by, also when a loaded network gave it none.
      if (name == "device_id") {
        std::string id = RouterIdOf(s, s.CurDeviceColumn);
        return id.empty() ? std::string(store::kUnassignedMarker) : id;
      }
      if (auto v = Column(settings, name)) return v;
      if (auto v = vars.Get(name, s.CurDeviceColumn)) return v;
      if (!ospfRead) {
        ospf = OspfSettings(s);
        ospfRead = true;
      }
      return Column(ospf, name);
    };
    ExpandBlocks(blocks, key, valueOf, {}, out);
    if (key == "show Router ip ospf virtual-links") break;
  }
}

}  // namespace commands::show
