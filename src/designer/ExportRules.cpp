/*
 * Checks a drawing against what the export file and the console's reader can hold. Each check
 * returns a fault message or nothing. DrawingExportFault walks the design tables in a fixed order:
 * each device's name and model, and its interfaces against the model's. It then checks every
 * interface's values and address pair, the sub-interface peers, and last the description. It
 * returns the first message it finds, so a drawing with several faults reports only one.
 */
#include "designer/ExportRules.h"

#include <algorithm>

#include "common/Text.h"
#include "configfiles/DeviceNames.h"
#include "configfiles/LineEscapes.h"
#include "configfiles/SaveChecks.h"
#include "designer/DesignTables.h"
#include "net/tables/SavedColumnKinds.h"
#include "store/Markers.h"

namespace designer {

std::optional<std::string> DeviceExportFault(common::Db& db, const std::string& host, long long model) {
  if (auto fault = configfiles::DeviceNameFault(host)) return fault;
  // The console's reader takes a device only under a model of its catalogue.
  if (!db.Scalar("SELECT 1 FROM devicetemplate WHERE \"index\" = ?", {model}))
    return "the device " + common::Excerpt(host) + " has no model of the catalogue";
  return std::nullopt;
}

namespace {

// Names match regardless of case, so "ethernet0" counts as "Ethernet0".
bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](auto& n) { return common::IEquals(n, name); });
}

}  // namespace

std::optional<std::string> InterfaceModelFault(const ModelInterfaces& model, const std::string& host,
                                               const std::string& iface) {
  // An interface passes when it is one of the model's built-in interfaces or one of its optional
  // ones.
  if (Holds(model.builtIn, iface) || Holds(model.optional, iface)) return std::nullopt;
  return "the interface " + common::Excerpt(iface) + " of " + common::Excerpt(host) + " is none that a " +
         common::Excerpt(model.model) + " has";
}

std::optional<std::string> MissingInterfaceFault(const ModelInterfaces& model, const std::string& host,
                                                 const std::vector<std::string>& ifaces) {
  // Only built-in interfaces are required. The first one missing, in the model's order, is the one
  // reported.
  for (auto& name : model.builtIn)
    if (!Holds(ifaces, name))
      return "the device " + common::Excerpt(host) + " lacks the interface " + name + " that every " +
             common::Excerpt(model.model) + " has";
  return std::nullopt;
}

std::optional<std::string> RecordValueExportFault(const std::string& value) {
  // The export file has no escape: such a value would end its line, or
  // begin a record or a section of its own.
  if (value.find_first_of("\r\n") != std::string::npos)
    return "the value " + common::Excerpt(value) + " holds a line break";
  // Even a single-line value is refused when MisreadAlone says the reader would take it, standing
  // alone on its line, for something other than a value.
  if (configfiles::MisreadAlone(value, configfiles::ValueLine::InterfaceRecord))
    return "the value " + common::Excerpt(value) + " would read as the start of a record in the exported file";
  return std::nullopt;
}

std::optional<std::string> AddressExportFault(const std::string& address, const std::string& mask) {
  auto none = [](const std::string& v) {
    return v.empty() || v == store::kUnassignedMarker || v == store::kNotApplicableMarker;
  };
  // Empty text and both markers all count as no value. Neither address nor mask passes, but an
  // address with an empty mask is refused.
  if (none(address) && none(mask)) return std::nullopt;
  if (none(address) || none(mask))
    return "the address " + common::Excerpt(address) + " and the mask " + common::Excerpt(mask) +
           " go together: both or neither";
  if (!net::tables::IsHostAddress(address))
    return "the address " + common::Excerpt(address) + " is no address of a single host";
  // The mask is tested with the same column-kind check that interface records use for their "mask"
  // column.
  if (!net::tables::Fits(net::tables::InterfaceRecordKindOf("mask"), mask, {}))
    return "the mask " + common::Excerpt(mask) + " is no mask";
  return std::nullopt;
}

std::optional<std::string> DescriptionExportFault(const std::string& description) {
  if (auto line = configfiles::UnreadableDescriptionLine(description))
    return "the network description holds the line \"" + *line +
           "\", which the exported file would read as something else";
  return std::nullopt;
}

std::optional<std::string> DrawingExportFault(common::Db& db, bool descEntered, const std::string& description) {
  for (auto& r : db.Query("SELECT hostname, ref FROM devicenames ORDER BY \"index\"").rows) {
    // The device's name and model are checked before its model's interfaces are looked up, so
    // ModelInterfaces::Of only ever sees a model of the catalogue.
    if (auto fault = DeviceExportFault(db, r[0].Text(), r[1].Int())) return fault;
    const std::string host = r[0].Text();
    const auto model = ModelInterfaces::Of(db, ModelOfHost(db, host));
    std::vector<std::string> ifaces;
    for (auto& f : IpRows(db, "hostname = ?", {host})) {
      if (auto fault = InterfaceModelFault(model, host, f.interfacetype)) return fault;
      ifaces.push_back(f.interfacetype);
    }
    if (auto fault = MissingInterfaceFault(model, host, ifaces)) return fault;
  }
  auto valueFault = [](const std::string& host, const std::string& iface,
                       const std::string& value) -> std::optional<std::string> {
    if (auto fault = RecordValueExportFault(value))
      return "the interface " + common::Excerpt(iface) + " of " + common::Excerpt(host) + ": " + *fault;
    return std::nullopt;
  };
  for (auto& r : IpRows(db, "1")) {
    std::vector<std::string> values = {r.interfacetype, r.ipadd, r.maskadd};
    // Peer names are checked only for a real link, because staging writes the unassigned marker in
    // their place otherwise.
    if (r.connected && !r.todevice.empty()) values.insert(values.end(), {r.todevice, r.tointerface});
    for (auto& v : values)
      if (auto fault = valueFault(r.hostname, r.interfacetype, v)) return fault;
    if (auto fault = AddressExportFault(r.ipadd, r.maskadd))
      return "the interface " + common::Excerpt(r.interfacetype) + " of " + common::Excerpt(r.hostname) + ": " + *fault;
  }
  for (auto& r : db.Query("SELECT i.hostname, i.interfacetype, s.todevice, s.tointerface FROM ip i "
                          "JOIN sub_int_det s ON i.\"index\" = s.ref ORDER BY s.rowid")
                     .rows)
    for (std::size_t c : {2u, 3u})
      if (auto fault = valueFault(r[0].Text(), r[1].Text(), r[c].Text())) return fault;
  // The description is checked only when the user entered one, matching ExportLines, which
  // otherwise writes a single blank.
  if (descEntered) return DescriptionExportFault(description);
  return std::nullopt;
}

}  // namespace designer
