#include "configfiles/SaveConfig.h"

#include <algorithm>

#include "common/TextFile.h"
#include "configfiles/Columns.h"
#include "configfiles/ConfigText.h"
#include "configfiles/LineEscapes.h"
#include "configfiles/SaveChecks.h"
#include "net/tables/DeviceCatalogue.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/RecordRows.h"
#include "store/RouterVariables.h"

namespace configfiles {

using net::tables::RecordTable;

namespace {

void DeviceBlocks(store::Session& s, std::vector<std::string>& out) {
  auto& db = *s.db;
  store::RouterVariables vars(db, s.tables);
  auto devices = vars.Devices();
  auto variables = vars.Variables();
  // One read per variable gives every device's value (pristine twins of the
  // default set are not written).
  std::vector<std::vector<std::string>> values(devices.size(), std::vector<std::string>(variables.size()));
  for (std::size_t v = 0; v < variables.size(); ++v) {
    std::size_t d = 0;
    for (auto& cell : vars.Row(variables[v])) {
      if (cell.pristine) continue;
      if (d < devices.size()) values[d][v] = cell.value;
      ++d;
    }
  }
  std::string model;
  for (std::size_t d = 0; d < devices.size(); ++d) {
    // A device that `device` does not list takes the model of the block before.
    if (auto m = net::tables::CatalogueModel(s.Tables(), devices[d])) model = *m;
    out.push_back("<" + model + ">");
    out.push_back("[" + devices[d] + "]");
    for (std::size_t v = 0; v < variables.size(); ++v) {
      auto lines = ValueLines(values[d][v]);
      if (!lines)
        throw SaveRefused("the value of " + variables[v] + " on " + devices[d] +
                          " holds a line feed without its carriage return, which the file cannot keep");
      out.push_back(variables[v] + ":" + lines->front());
      // The reader takes a bare blank line as part of a value that goes on
      // over other lines too; only a value whose further lines are all blank
      // needs its first one marked.
      bool blankOnly = std::all_of(lines->begin() + 1, lines->end(), [](auto& l) { return l.empty(); });
      for (std::size_t k = 1; k < lines->size(); ++k) {
        const std::string& line = (*lines)[k];
        out.push_back(line.empty() && !(k == 1 && blankOnly) ? line : EscapeLine(line, ValueLine::VariableGoingOn));
      }
    }
  }
}

void InterfaceRecords(store::Session& s, std::string_view mark, net::Protocol p, std::vector<std::string>& out) {
  out.emplace_back(mark);
  TableColumns cols = net::tables::InterfaceColumns(s.Tables(), p);
  for (auto& r : net::tables::InterfaceRowsMainFirst(s.Tables(), p)) {
    out.push_back("<" + r.deviceNumber + ">");
    out.push_back("<" + r.deviceName + ">");
    for (std::size_t k = 0; k < cols.size(); ++k) {
      std::string value = EncodeValue(r.cells[cols.position[k]], cols.names[k]);
      if (value.find_first_of("\r\n") != std::string::npos)
        throw SaveRefused("the value of " + cols.names[k] + " on " + r.deviceName +
                          " holds a line break, which a record cannot keep");
      out.push_back(EscapeLine(value, ValueLine::InterfaceRecord));
    }
  }
}

// The device a record section's row belongs to, for a refusal's message.
std::string DeviceOfRow(store::Session& s, const TableColumns& cols, const std::vector<common::Value>& r) {
  if (int i = cols.Index("dev_name"); i >= 0) return r[i].Text();
  for (const char* ref : {"ref", "ref_devce", "dev_ref"}) {
    int i = cols.Index(ref);
    if (i < 0 || r[i].IsNull()) continue;
    if (auto name = net::tables::RoutedDeviceName(s.Tables(), r[i].Int())) return *name;
  }
  return "the network";
}

// The rows of a device-keyed section are made by the routing reader as it
// meets each device, and that order changes when the records are saved by
// interface: written by device number, they come back as they were.
int DeviceOrder(const TableColumns& cols, RecordTable table) {
  switch (table) {
    case RecordTable::InterfaceDevices:
      return cols.Index("index");
    case RecordTable::OspfDevices:
    case RecordTable::NatDevices:
      return cols.Index("dev_no");
    default:
      return -1;
  }
}

void RecordSection(store::Session& s, std::string_view mark, RecordTable table, std::vector<std::string>& out) {
  out.emplace_back(mark);
  TableColumns cols = net::tables::RecordColumns(s.Tables(), table);
  for (auto& r : net::tables::RecordRowsInOrder(*s.db, cols, DeviceOrder(cols, table))) {
    for (std::size_t k = 0; k < cols.size(); ++k) {
      std::string value = EncodeValue(r[k], cols.names[k]);
      if (value.find_first_of("\r\n") != std::string::npos)
        throw SaveRefused("the value of " + cols.names[k] + " on " + DeviceOfRow(s, cols, r) +
                          " holds a line break, which a record cannot keep");
      out.push_back(EscapeLine(value, ValueLine::ClosedRecord));
    }
    out.emplace_back(marker::kEndOfRecord);
  }
}

}  // namespace

std::vector<std::string> ConfigFileLines(store::Session& s) {
  std::vector<std::string> out;
  common::Transaction unit(*s.db);  // one consistent read
  DeviceBlocks(s, out);
  out.push_back(std::string(marker::kPicture) + ":" + s.NetDiagramPicture);
  // The routing records are RIP's tables.
  InterfaceRecords(s, marker::kRouting, net::Protocol::Rip, out);
  InterfaceRecords(s, marker::kOspf, net::Protocol::Ospf, out);
  InterfaceRecords(s, marker::kEigrp, net::Protocol::Eigrp, out);
  out.emplace_back(marker::kDescription);
  auto description = ValueLines(s.NetDescription);
  if (!description)
    throw SaveRefused(
        "the network description holds a line feed without its carriage return, which the file cannot keep");
  for (auto& line : *description) out.push_back(EscapeLine(line, ValueLine::Description));
  const std::pair<std::string_view, RecordTable> sections[] = {
      {marker::kVlan, RecordTable::Vlans},
      {marker::kMac, RecordTable::MacEntries},
      {marker::kPortSecurity, RecordTable::PortSecurity},
      {marker::kFrameMap, RecordTable::FrameMaps},
      {marker::kIntDevice, RecordTable::InterfaceDevices},
      {marker::kIntDet, RecordTable::InterfaceSettings},
      {marker::kVirtualLink, RecordTable::OspfDevices},
      {marker::kNatDevice, RecordTable::NatDevices},
      {marker::kNatMapping, RecordTable::NatStatics},
      {marker::kAccessList, RecordTable::AccessLists},
      {marker::kNatPool, RecordTable::NatPools},
  };
  for (auto& [mark, table] : sections) RecordSection(s, mark, table, out);
  unit.Commit();
  return out;
}

bool SaveConfig(store::Session& s, const std::filesystem::path& file, std::string* why) {
  std::vector<std::string> lines;
  try {
    lines = ConfigFileLines(s);
  } catch (const SaveRefused& refused) {
    if (why) *why = refused.what();
    return false;
  }
  return common::WriteTextLines(file, lines, why);
}

}  // namespace configfiles
