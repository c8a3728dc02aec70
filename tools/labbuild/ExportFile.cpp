#include "ExportFile.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "common/Text.h"
#include "net/tables/SavedColumns.h"

namespace labbuild {

namespace {

// A column default as the schema spells it ('UA', 0, -1), without quotes.
std::string DefaultValue(const common::Value& v) {
  if (v.IsNull()) return "";
  std::string s = v.Text();
  if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') s = s.substr(1, s.size() - 2);
  return s;
}

std::vector<std::string> DeviceBlocks(common::Db& db, const Lab& lab) {
  std::vector<std::pair<std::string, std::string>> variables;
  for (auto& r : db.Query("SELECT Config_Variable, \"default\" FROM config_template ORDER BY rowid").rows)
    variables.push_back({r[0].Text(), r[1].IsNull() ? "" : r[1].Text()});
  std::vector<std::string> out;
  for (const auto& d : lab.devices) {
    std::map<std::string, std::string> values(variables.begin(), variables.end());
    // Variable names compare without case, as the device store compares
    // them: a workstation's ethernet0 is the template's Ethernet0.
    auto set = [&](const std::string& var, const std::string& value, bool mustExist) {
      auto it = std::find_if(values.begin(), values.end(),
                             [&](const auto& held) { return common::IEquals(held.first, var); });
      if (it == values.end()) {
        if (mustExist) throw std::runtime_error(d.name + ": no configuration variable " + var);
        return;
      }
      it->second = value;
    };
    set("hostname", d.name, true);
    // A router's address also stands in its configuration, where the
    // template has a variable for the interface.
    for (const auto& i : lab.interfaces)
      if (i.device == d.name && i.ip != "UA") {
        set(i.name + "_ip_address", i.ip, false);
        set(i.name + "_dec_mask", i.mask, false);
      }
    for (const auto& s : lab.settings)
      if (s.device == d.name) set(s.variable, s.value, true);
    out.push_back("<" + d.model + ">");
    out.push_back("[" + d.name + "]");
    for (const auto& [var, unused] : variables) out.push_back(var + ":" + values[var]);
  }
  return out;
}

void RoutingSection(common::Db& db, const Lab& lab, const std::string& table, std::vector<std::string>& out) {
  std::map<std::string, long long> number;
  for (std::size_t k = 0; k < lab.devices.size(); ++k) number[lab.devices[k].name] = static_cast<long long>(k) + 1;
  // A lab file's records hold the columns a configuration file's do, in their order.
  std::vector<std::pair<std::string, std::string>> columns;
  for (std::string_view name : *net::tables::SavedColumnsOf(table)) {
    auto dflt = db.Query("SELECT dflt_value FROM pragma_table_info(?) WHERE name = ?", {table, std::string(name)});
    if (dflt.rows.empty()) throw std::runtime_error(table + " has no column " + std::string(name));
    columns.push_back({std::string(name), DefaultValue(dflt.rows[0][0])});
  }
  long long index = 0;
  for (const auto& i : lab.interfaces) {
    ++index;
    bool linked = i.peerDevice != "UA";
    std::map<std::string, std::string> values = {{"index", std::to_string(index)},
                                                 {"int_name", i.name},
                                                 {"ip", i.ip},
                                                 {"mask", i.mask},
                                                 {"next_hop_devname", i.peerDevice},
                                                 {"next_hop_intname", i.peerInterface},
                                                 // What the lab cabled or addressed is up; a spare interface waits.
                                                 {"int_status", linked || i.ip != "UA" ? "1" : "0"},
                                                 {"ref", std::to_string(number[i.device])}};
    out.push_back("<" + std::to_string(number[i.device]) + ">");
    out.push_back("<" + i.device + ">");
    for (auto& [name, dflt] : columns) {
      auto v = values.find(name);
      out.push_back(v != values.end() ? v->second : dflt);
    }
  }
  // A drawn sub-interface has routing rows of its own, as the designer
  // exports them: no index, cabled to the sub-interface of the same number
  // at the far end of its interface's cable.
  for (const auto& sub : lab.subInterfaces) {
    std::string peerDevice = "UA", peerInterface = "UA";
    for (const auto& i : lab.interfaces)
      if (i.device == sub.device && i.name == sub.iface && i.peerDevice != "UA") {
        peerDevice = i.peerDevice;
        peerInterface = i.peerInterface + "." + sub.number;
      }
    std::map<std::string, std::string> values = {{"int_name", sub.iface + "." + sub.number},
                                                 {"next_hop_devname", peerDevice},
                                                 {"next_hop_intname", peerInterface},
                                                 {"int_status", "1"},
                                                 {"ref", std::to_string(number[sub.device])}};
    out.push_back("<" + std::to_string(number[sub.device]) + ">");
    out.push_back("<" + sub.device + ">");
    for (auto& [name, dflt] : columns) {
      auto v = values.find(name);
      out.push_back(v != values.end() ? v->second : dflt);
    }
  }
}

}  // namespace

std::vector<std::string> ExportLines(common::Db& db, const Lab& lab) {
  std::vector<std::string> out = DeviceBlocks(db, lab);
  out.push_back("<routing information>");
  RoutingSection(db, lab, "route_ip", out);
  out.push_back("<ospf information>");
  RoutingSection(db, lab, "ospf_ip", out);
  out.push_back("<eigrp information>");
  RoutingSection(db, lab, "eigrp_ip", out);
  out.push_back("<description>");
  if (lab.description.empty()) out.push_back(" ");
  for (const auto& line : lab.description) out.push_back(line);
  out.push_back("<subint information>");
  for (const auto& s : lab.subInterfaces) {
    out.push_back("<" + s.device + ">");
    out.push_back(s.iface);
    out.push_back(s.number);
  }
  return out;
}

}  // namespace labbuild
