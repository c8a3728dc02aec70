#include "ExportFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "common/Text.h"
#include "configfiles/RecordWriter.h"
#include "net/NetworkBuild.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/RecordRows.h"

namespace labbuild {

namespace {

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

// The lab's devices and interfaces as the console's live routing tables hold
// a network (the database is the build's own copy), so that the records are
// written as every other file's are.
void StageRoutingRows(const store::Tables& t, const Lab& lab) {
  std::map<std::string, long long> number;
  for (std::size_t k = 0; k < lab.devices.size(); ++k) number[lab.devices[k].name] = static_cast<long long>(k) + 1;
  for (auto p : {net::Protocol::Rip, net::Protocol::Ospf, net::Protocol::Eigrp}) {
    for (const auto& d : lab.devices) net::tables::InsertDeviceRow(t, p, number[d.name], d.name);
    const auto cols = net::tables::InterfaceColumns(t, p);
    auto insert = [&](const std::map<std::string, common::Value>& values) {
      std::vector<std::optional<common::Value>> cells(cols.size());
      for (std::size_t k = 0; k < cols.size(); ++k)
        if (auto v = values.find(cols.names[k]); v != values.end()) cells[k] = v->second;
      net::tables::InsertRecordRow(*t.db, cols, cells);
    };
    long long index = 0;
    for (const auto& i : lab.interfaces) {
      bool linked = i.peerDevice != "UA";
      // What the lab cabled or addressed is up; a spare interface waits.
      insert({{"index", ++index},
              {"int_name", i.name},
              {"ip", i.ip},
              {"mask", i.mask},
              {"next_hop_devname", i.peerDevice},
              {"next_hop_intname", i.peerInterface},
              {"int_status", linked || i.ip != "UA" ? 1 : 0},
              {"ref", number[i.device]}});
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
      insert({{"int_name", sub.iface + "." + sub.number},
              {"next_hop_devname", peerDevice},
              {"next_hop_intname", peerInterface},
              {"int_status", 1},
              {"ref", number[sub.device]}});
    }
  }
}

}  // namespace

std::vector<std::string> ExportLines(common::Db& db, const Lab& lab) {
  std::vector<std::string> out = DeviceBlocks(db, lab);
  const store::Tables live{&db, store::TableSet::Live};
  common::Transaction staging(db);  // rolled back: the records are all the build keeps
  StageRoutingRows(live, lab);
  configfiles::InterfaceSections(live, net::BuildNetwork(live), out);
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
