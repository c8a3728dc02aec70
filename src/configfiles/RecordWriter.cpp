/*
 * Turns table rows into the value lines of a file. RecordLines encodes and escapes one row and
 * refuses line breaks. InterfaceSections writes the three protocol sections from the interface
 * rows, and RecordSection writes one record section. Both overwrite derived columns with the
 * network model's values before the lines are made.
 */
#include "configfiles/RecordWriter.h"

#include "configfiles/Columns.h"
#include "configfiles/ConfigText.h"
#include "configfiles/SaveChecks.h"
#include "net/tables/DerivedColumns.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"

namespace configfiles {

using net::tables::RecordTable;

namespace {

// The device a record section's row belongs to, for a refusal's message.
std::string DeviceOfRow(store::Tables t, const TableColumns& cols, const std::vector<common::Value>& r) {
  // A dev_name column answers at once. Otherwise the first non-null of ref, ref_devce and dev_ref
  // that names a routed device answers, and "the network" when none does.
  if (int i = cols.Index("dev_name"); i >= 0) return r[i].Text();
  for (const char* ref : {"ref", "ref_devce", "dev_ref"}) {
    int i = cols.Index(ref);
    if (i < 0 || r[i].IsNull()) continue;
    if (auto name = net::tables::RoutedDeviceName(t, r[i].Int())) return *name;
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
      // -1: the section's rows are not ordered by a device column.
      return -1;
  }
}

// The derived columns of a row take the model's values.
void Derive(const net::tables::DerivedColumns& derived, const TableColumns& cols, const std::string& device,
            const std::string& intName, std::vector<common::Value>& cells) {
  // Only the cells for which the model has a value change; the rest keep what the row held.
  for (std::size_t k = 0; k < cols.size(); ++k)
    if (auto v = derived.Of(cols.table, cols.names[k], device, intName)) cells[k] = *v;
}

}  // namespace

std::vector<std::string> RecordLines(const TableColumns& cols, const std::vector<common::Value>& cells,
                                     std::optional<ValueLine> where, const std::function<std::string()>& owner) {
  std::vector<std::string> out;
  out.reserve(cols.size());
  for (std::size_t k = 0; k < cols.size(); ++k) {
    std::string value = EncodeValue(cells[k], cols.names[k]);
    // The check is on the encoded text, so a lone CR is refused as well as an LF. owner is called
    // only here, so the device is looked up just for the message.
    if (value.find_first_of("\r\n") != std::string::npos)
      throw SaveRefused("the value of " + cols.names[k] + " on " + owner() +
                        " holds a line break, which a record cannot keep");
    out.push_back(where ? EscapeLine(value, *where) : value);
  }
  return out;
}

void InterfaceSections(store::Tables t, const net::Network& model, std::vector<std::string>& out) {
  const net::tables::DerivedColumns derived(model);
  // The routing records are RIP's tables.
  const std::pair<std::string_view, net::Protocol> sections[] = {{marker::kRouting, net::Protocol::Rip},
                                                                 {marker::kOspf, net::Protocol::Ospf},
                                                                 {marker::kEigrp, net::Protocol::Eigrp}};
  for (auto [mark, p] : sections) {
    out.emplace_back(mark);
    const TableColumns cols = net::tables::InterfaceColumns(t, p);
    const int name = cols.Index("int_name");
    for (auto& r : net::tables::InterfaceRowsMainFirst(t, p)) {
      std::vector<common::Value> cells;
      cells.reserve(cols.size());
      // cols.position maps each saved column to its place in the stored row, putting the cells in
      // the saved order.
      for (std::size_t k = 0; k < cols.size(); ++k) cells.push_back(r.cells[cols.position[k]]);
      Derive(derived, cols, r.deviceName, name >= 0 ? cells[name].Text() : std::string(), cells);
      // Interface records have no closing EOR line; each opens with the device's number and name
      // in angle brackets.
      out.push_back("<" + r.deviceNumber + ">");
      out.push_back("<" + r.deviceName + ">");
      for (auto& line : RecordLines(cols, cells, ValueLine::InterfaceRecord, [&] { return r.deviceName; }))
        out.push_back(line);
    }
  }
}

void RecordSection(store::Tables t, std::string_view mark, RecordTable table, const net::Network& model,
                   std::vector<std::string>& out) {
  const net::tables::DerivedColumns derived(model);
  out.emplace_back(mark);
  const TableColumns cols = net::tables::RecordColumns(t, table);
  const int name = cols.Index("dev_name");
  for (auto& r : net::tables::RecordRowsInOrder(*t.db, cols, DeviceOrder(cols, table))) {
    // Only a section with a dev_name column takes derived values, looked up with no interface
    // name.
    if (name >= 0) Derive(derived, cols, r[name].Text(), {}, r);
    for (auto& line : RecordLines(cols, r, ValueLine::ClosedRecord, [&] { return DeviceOfRow(t, cols, r); }))
      out.push_back(line);
    out.emplace_back(marker::kEndOfRecord);
  }
}

}  // namespace configfiles
