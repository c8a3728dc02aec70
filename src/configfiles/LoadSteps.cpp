/*
 * Carries out the separate steps of loading a network into the session: switching to the live
 * tables, emptying the per-network rows, rebuilding the router variables from the template,
 * reading the description and the picture path, picking the first device, and fixing up interface
 * rows by device kind. Each step is a free function on the session. The steps that depend on kind
 * build a Kinds map from the device catalogue each time they run.
 */
#include "configfiles/LoadSteps.h"

#include <optional>
#include <unordered_map>

#include "common/Paths.h"
#include "common/Text.h"
#include "configfiles/ConfigReader.h"
#include "net/tables/DeviceCatalogue.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceKinds.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/LoadedInterfaceRows.h"
#include "net/tables/PerNetworkRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace configfiles {

namespace {

// The kind of each device as `device` lists it (the first row of a name,
// names compared without case); nothing for a device it does not list.
class Kinds {
 public:
  explicit Kinds(store::Session& s) {
    // Keys are lowercased names, and emplace keeps the first row of a name, so later rows with the
    // same name are ignored.
    for (auto& [name, kind] : net::tables::CatalogueKinds(s.Tables())) kinds_.emplace(common::ToLower(name), kind);
  }
  std::optional<store::DeviceKind> Of(const std::string& device) const {
    auto it = kinds_.find(common::ToLower(device));
    if (it == kinds_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::unordered_map<std::string, store::DeviceKind> kinds_;
};

}  // namespace

void SwitchToLiveTables(store::Session& s) { s.tables = store::TableSet::Live; }

void EmptyNetworkTables(store::Session& s, bool withFrameMap) {
  net::tables::EmptyPerNetworkRows(s.Tables(), withFrameMap);
}

void RebuildRouterVariables(store::Session& s) {
  store::RouterVariables vars(*s.db, s.tables);
  vars.DropAllDevices();
  vars.DropAllVariables();
  vars.AddTemplateVariables();
}

void ReadExportDescription(store::Session& s, const ConfigText& text) {
  std::size_t m = text.Find(marker::kDescription);
  // A missing marker, or a marker on the last line, gives a single space as the description.
  if (m == ConfigText::npos || m + 1 >= text.lines.size()) {
    s.NetDescription = " ";  // none given
    return;
  }
  std::size_t end = text.Find(marker::kSubInt, m + 1);
  if (end == ConfigText::npos) end = text.lines.size();
  s.NetDescription = text.lines[m + 1];
  for (std::size_t i = m + 2; i < end; ++i) s.NetDescription += "\r\n" + text.lines[i];
}

std::string DiagramPicturePath(const std::string& file) {
  auto slash = file.find_last_of("/\\");
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  auto dot = file.rfind('.');
  // A dot before the last slash is not an extension. For example, "a.b\net" becomes "a.b\net.jpg",
  // while "lab.net" becomes "lab.jpg".
  std::string base = dot == std::string::npos || dot < nameStart ? file : file.substr(0, dot);
  return base + ".jpg";
}

std::string PictureLinePath(const std::string& value, const std::filesystem::path& file) {
  // Empty values, absolute values, values starting with a backslash and drive-letter values are
  // kept as written. A relative value resolves inside the file's folder, or stays as written when
  // that fails.
  bool otherSystem = value.starts_with('\\') || (value.size() >= 2 && value[1] == ':');
  if (value.empty() || otherSystem || std::filesystem::path(value).is_absolute()) return value;
  auto inside = common::ResolveInside(std::filesystem::absolute(file).parent_path(), value);
  return inside ? inside->string() : value;
}

void SetDiagramPicturePath(store::Session& s, const std::filesystem::path& file) {
  s.NetDiagramPicture = DiagramPicturePath(file.string());
}

void SelectFirstDevice(store::Session& s, bool promptWhenMissing) {
  auto devices = store::RouterVariables(*s.db, s.tables).Devices();
  if (devices.empty()) return;
  bool listed = Kinds(s).Of(devices.front()).has_value();
  // A device missing from the catalogue gets no prompt unless the caller asks for one.
  auto prompt = listed || promptWhenMissing ? store::PromptRule::KindPrompt : store::PromptRule::None;
  store::SelectConsoleDevice(s, store::DeviceBy::FirstDevice, {}, store::HomeRule::SetToNew, prompt);
}

void RaisePcInterfaces(store::Session& s) {
  Kinds kinds(s);
  // An unlisted device gives nullopt, which never equals Pc.
  for (auto& device : net::tables::RoutedDevices(s.Tables()))
    if (kinds.Of(device.name) == store::DeviceKind::Pc) net::tables::RaiseDeviceInterfaces(s.Tables(), device.number);
}

void DropSwitchAndPcInterfaceRows(store::Session& s) {
  Kinds kinds(s);
  for (auto& device : net::tables::InterfaceSettingDevices(s.Tables())) {
    auto kind = kinds.Of(device.name);
    // Devices missing from the catalogue keep their interface rows.
    if (kind == store::DeviceKind::Switch || kind == store::DeviceKind::Pc)
      net::tables::DropInterfaceRowsOfDevice(s.Tables(), device.number);
  }
}

void ResetConsoleAfterLoad(store::Session& s) {
  // The count goes up on every load, and then paged output and paging are cleared.
  ++s.NetworkLoadCount;
  s.term.PagedOutput.clear();
  s.CmdResponse = store::kNillMarker;
  s.term.MorePaging = false;
}

}  // namespace configfiles
