// The two ways the show engine fills template blocks: once for the show,
// about the interface the line names, or once per interface of the device,
// each time about that interface.
#include "commands/show/LineStates.h"
#include "commands/show/ModelTemplateValues.h"
#include "commands/show/Show.h"
#include "commands/show/ShowOutputs.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/RouterVariables.h"

namespace commands::show {

using store::Session;

namespace {

// "line" and "prot" of an interface ("FastEthernet1_line" names the
// interface in front) are its worked-out state, whatever its settings hold;
// an interface the model does not know carries nothing and is down.
std::optional<std::string> WorkedOutLine(Session& s, const std::string& device, const std::string& intName,
                                         const std::string& name) {
  std::string interface = intName, part = name;
  auto underscore = name.rfind('_');
  if (underscore != std::string::npos) {
    interface = name.substr(0, underscore);
    part = name.substr(underscore + 1);
  }
  if (part != "line" && part != "prot") return std::nullopt;
  const ShownLine line = LineOf(s, device, interface).value_or(ShownLine{"down", "down"});
  return part == "line" ? line.status : line.protocol;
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

void KeyExpansion(Session& s, const std::string& device, const std::vector<TemplateBlock>& blocks,
                  const std::string& key, const KeyOptions& options, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  net::tables::NamedColumns settings;
  bool settingsRead = false;
  if (options.pvcBlock) {
    for (const Pvc& pvc : options.pvcs) {
      ValueOf ofPvc = [&](const std::string& bare) -> std::optional<std::string> {
        if (bare == "int_num") return pvc.interface;
        if (bare == "dlci_num") return std::to_string(pvc.dlci);
        if (bare == "pvc_status") return std::string(pvc.active ? "ACTIVE" : "INACTIVE");
        return std::string();
      };
      ExpandBlocks(
          blocks, key, ofPvc, [&] { return GetUpTime(s); }, out);
    }
    return;
  }
  const std::string& intName = options.interface;
  ValueOf valueOf = [&](const std::string& bare) -> std::optional<std::string> {
    if (auto own = options.values.find(bare); own != options.values.end()) return own->second;
    const std::string name = options.portPrefix + bare;
    if (auto v = ModelTemplateValue(s, device, intName, name)) return v;
    if (auto line = WorkedOutLine(s, device, intName, name)) return line;
    if (!settingsRead) {
      settings = net::tables::InterfaceSettings(s.Tables(), device, intName);
      settingsRead = true;
    }
    // The interface's own setting comes first: a device-wide variable of
    // the same name (description) would hide what was typed for it.
    if (auto v = settings.Get(name)) return (v->empty() || *v == " ") ? std::string("unassigned") : *v;
    return vars.Get(name, device);
  };
  ExpandBlocks(
      blocks, key, valueOf, [&] { return GetUpTime(s); }, out);
}

void PerInterfaceExpansion(Session& s, const std::string& device, const std::vector<TemplateBlock>& blocks,
                           const std::string& key, PerInterfaceOptions options, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  for (const auto& interface : net::tables::DeviceInterfaceSettings(s.Tables(), device)) {
    if (options.frameRelayOnly && interface.encapsulation != "framerelay") continue;
    const std::string& intName = interface.name;
    auto settings = net::tables::InterfaceSettings(s.Tables(), device, intName);
    ValueOf valueOf = [&](const std::string& name) -> std::optional<std::string> {
      // The router id and virtual links as the model works them out.
      if (auto v = ModelTemplateValue(s, device, intName, name)) return v;
      if (auto line = WorkedOutLine(s, device, intName, name)) return line;
      if (auto v = settings.Get(name)) return v;
      return vars.Get(name, device);
    };
    ExpandBlocks(blocks, key, valueOf, {}, out);
    if (options.firstOnly) break;
  }
}

}  // namespace commands::show
