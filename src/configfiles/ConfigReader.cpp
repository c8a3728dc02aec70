#include "configfiles/ConfigReader.h"

#include <algorithm>
#include <set>

#include "common/Text.h"
#include "configfiles/Columns.h"
#include "configfiles/DeviceNames.h"
#include "configfiles/FileLayout.h"
#include "configfiles/InterfaceRecordChecks.h"
#include "configfiles/LineEscapes.h"
#include "net/tables/DeviceCatalogue.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/LoadedInterfaceRows.h"
#include "net/tables/RecordRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace configfiles {

using common::ToLower;
using common::Value;

namespace {

store::DeviceKind KindOf(const std::string& model) {
  if (model == "2501" || model == "2503" || model == "2610" || model == "2620") return store::DeviceKind::Router;
  if (model == "1912" || model == "2950") return store::DeviceKind::Switch;
  if (model == "PC") return store::DeviceKind::Pc;
  return store::DeviceKind::None;
}

// One of the routing, OSPF and EIGRP sections, read on from `i` up to its
// ending marker (consumed). The layout has been checked: the marker is there.
// Each record holds a value line for each of its table's saved columns: with
// a record's key lines lost, its values would run on as the record's before
// it, and a value line lost would move every value after it.
void ParseRecords(const ConfigText& text, std::size_t& i, std::string_view begin, std::string_view end, net::Protocol p,
                  std::vector<InterfaceRecord>& out) {
  const auto& lines = text.lines;
  const net::tables::RecordWidths width = net::tables::InterfaceRecordWidth(p);
  auto checkLast = [&] {
    if (out.empty() || width.Holds(out.back().values.size())) return;
    const InterfaceRecord& r = out.back();
    throw text.Error(
        r.line, RecordWidthFault("the record of " + common::QuotedExcerpt(begin) + " for device " +
                                     std::to_string(r.devNo) + " (" + common::Excerpt(r.devName) + ") that begins here",
                                 r.values.size(), width));
  };
  while (i < lines.size()) {
    const std::string& line = lines[i];
    if (line == end) {
      checkLast();
      ++i;
      return;
    }
    if (line.find('\r') != std::string::npos) throw text.Error(i, kCarriageReturnInRecord);
    if (!line.empty() && line[0] == '<') {
      auto number = Enclosed(line, '<', '>');
      if (!number) throw text.Error(i, "a record's device number needs its angle brackets");
      long long no = 0;
      if (!common::ParseInt(*number, no)) throw text.Error(i, "'" + common::Excerpt(*number) + "' is no device number");
      if (no <= 0) throw text.Error(i, "device numbers start at 1");
      if (i + 1 >= lines.size()) throw text.Error(i, "the file ends after a record's device number");
      const std::string& nameLine = lines[i + 1];
      if (nameLine == end) throw text.Error(i, "the record that begins here ends before its device name");
      // A name that kept a carriage return could never be saved again.
      if (nameLine.find('\r') != std::string::npos) throw text.Error(i + 1, kCarriageReturnInRecord);
      auto name = Enclosed(nameLine, '<', '>');
      if (!name) throw text.Error(i + 1, "a record's device name needs its angle brackets");
      checkLast();
      out.push_back({i, no, *name, {}});
      i += 2;
      continue;
    }
    if (out.empty()) throw text.Error(i, "a value line stands before the section's first record");
    out.back().values.emplace_back(i, UnescapeLine(line, ValueLine::InterfaceRecord));
    ++i;
  }
}

}  // namespace

TemplateVariableSet::TemplateVariableSet(const std::vector<std::string>& names) {
  for (auto& v : names) {
    exact_.insert(v);
    lower_.insert(ToLower(v));
    longest_ = std::max(longest_, v.size());
  }
}

std::optional<std::string> TemplateVariableSet::NameBeforeColon(std::string_view text) const {
  for (std::size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1))
    for (std::size_t length = std::min(longest_, colon); length > 0; --length) {
      const std::string_view name = text.substr(colon - length, length);
      if (lower_.count(ToLower(name))) return std::string(name);
    }
  return std::nullopt;
}

bool TemplateVariableSet::Has(const std::string& key) const {
  // Keys mostly come in the template's own letter case: that is looked up first.
  return exact_.count(key) || lower_.count(ToLower(key));
}

std::shared_ptr<const TemplateVariableSet> TemplateVariables(common::Db& db) {
  return db.KeptValue<TemplateVariableSet>("config_template",
                                           "SELECT Config_Variable FROM config_template ORDER BY rowid", {},
                                           [](const common::Recordset& rs) {
                                             std::vector<std::string> out;
                                             for (auto& r : rs.rows) out.push_back(r[0].Text());
                                             return TemplateVariableSet(out);
                                           });
}

HeaderSections ParseHeader(const ConfigText& text, const TemplateVariableSet& variables, Flavour flavour) {
  std::set<std::string> names;
  HeaderSections h;
  const auto& lines = text.lines;
  store::DeviceKind kind = store::DeviceKind::None;
  std::string model;
  bool valueOpen = false;   // the last variable line's value may go on over the next lines
  bool valueSpans = false;  // and it has gone on over one
  // A line that carries a value on: one that could be no model, variable
  // or picture line, or one behind the escape.
  auto goesOn = [](const std::string& line) {
    return line.starts_with(kLineEscape) || !MisreadAlone(line, ValueLine::VariableGoingOn);
  };
  // Every save writes each variable on a line of its own, so a variable's
  // "name:" inside another line, where the block lists no line of that
  // variable, is two lines run together: the value before it would take
  // the rest of the line, the variable after it would be lost.
  struct RunTogether {
    std::size_t line;
    std::string name;
  };
  std::vector<RunTogether> runTogether;
  std::unordered_set<std::string> listed;  // the block's variables, in lower case
  auto checkBlock = [&] {
    for (const auto& r : runTogether)
      if (!listed.count(ToLower(r.name)))
        throw text.Error(r.line, "the line holds \"" + common::Excerpt(r.name) + ":\" after its start, and the block " +
                                     "has no line of " + common::Excerpt(r.name) +
                                     " of its own: two lines have run together, a line break lost");
    runTogether.clear();
    listed.clear();
  };
  // The same of the picture line, which stands after the last block.
  std::size_t pictureInside = ConfigText::npos;
  std::size_t i = 0;
  std::size_t routing = ConfigText::npos;
  while (i < lines.size()) {
    const std::string& line = lines[i];
    if (line.empty()) {
      // A saved startup configuration holds blank lines, so a blank line
      // goes on a value that has gone on before it or goes on after it.
      // Anywhere else it is a hand edit that separates nothing: passed
      // over, not glued to the value before it.
      std::size_t next = i + 1;
      while (next < lines.size() && lines[next].empty()) ++next;
      if (valueOpen && (valueSpans || (next < lines.size() && goesOn(lines[next])))) {
        h.devices.back().values.back().second += "\r\n";
        valueSpans = true;
      }
      ++i;
      continue;
    }
    if (line == marker::kRouting) {
      routing = i;
      break;
    }
    if (marker::IsSection(line))
      throw text.Error(i, "the device blocks end at " + common::QuotedExcerpt(line) +
                              " instead of the picture line or " + common::QuotedExcerpt(marker::kRouting));
    if (!line.empty() && line[0] == '<') {
      checkBlock();
      // A model line cut short would name no model, and its device would
      // quietly take the model of the block before it.
      auto enclosed = Enclosed(line, '<', '>');
      if (!enclosed) throw text.Error(i, NotEnclosedReason("the model line", line, '<', '>'));
      const std::string& m = *enclosed;
      // A first block of no known model would give a device that knows no command.
      if (h.devices.empty() && KindOf(m) == store::DeviceKind::None)
        throw text.Error(i, common::Excerpt(m) + " is not a model of the catalogue");
      // An unknown model keeps the kind and model of the block before.
      if (auto k = KindOf(m); k != store::DeviceKind::None) {
        kind = k;
        model = m;
      }
      if (i + 1 >= lines.size()) throw text.Error(i, "the file ends after a model line");
      const std::string& nameLine = lines[i + 1];
      if (marker::IsSection(nameLine)) throw text.Error(i, "the device block ends before its name line");
      // A name line cut short would give the device what stands before the
      // cut, half a character included.
      auto enclosedName = Enclosed(nameLine, '[', ']');
      if (!enclosedName) throw text.Error(i + 1, NotEnclosedReason("the device name line", nameLine, '[', ']'));
      const std::string& name = *enclosedName;
      if (auto fault = DeviceNameFault(name)) throw text.Error(i + 1, *fault);
      if (!names.insert(ToLower(name)).second)
        throw text.Error(i + 1, "the device name " + common::Excerpt(name) + " is used twice");
      h.devices.push_back({i, kind, model, name, {}});
      valueOpen = valueSpans = false;
      i += 2;
      continue;
    }
    // A carriage return before the line's end would stay in the value: a
    // host name "R1\r" gives a prompt broken in two.
    if (line.find('\r') != std::string::npos) throw text.Error(i, kStrayCarriageReturn);
    auto colon = line.find(':');
    std::string key = colon == std::string::npos ? line : line.substr(0, colon);
    if (colon != std::string::npos && key == marker::kPicture) {
      if (h.devices.empty()) throw text.Error(i, "the picture line stands before the first device block");
      h.picture = line.substr(colon + 1);
      if (i + 1 < lines.size() && lines[i + 1] != marker::kRouting)
        throw text.Error(i + 1, "the picture line is not followed by " + common::QuotedExcerpt(marker::kRouting));
      routing = i + 1;
      break;
    }
    if (colon != std::string::npos && variables.Has(key)) {
      if (h.devices.empty()) throw text.Error(i, "a variable line stands before the first device block");
      h.devices.back().values.emplace_back(key, line.substr(colon + 1));
      const std::string_view value = std::string_view(line).substr(colon + 1);
      listed.insert(ToLower(key));
      if (auto name = variables.NameBeforeColon(value)) runTogether.push_back({i, *name});
      if (pictureInside == ConfigText::npos && value.find(std::string(marker::kPicture) + ":") != std::string::npos)
        pictureInside = i;
      valueOpen = common::IEquals(key, kVariableOfSeveralLines);
      valueSpans = false;
    } else if (valueOpen && goesOn(line)) {
      // The saved startup configuration spills over the lines after its
      // variable line.
      auto& value = h.devices.back().values.back().second;
      value += "\r\n";
      value += UnescapeLine(line, ValueLine::VariableGoingOn);
      valueSpans = true;
    } else if (goesOn(line)) {
      // A note typed into the file, or a line of a value that no other
      // variable holds: taken into the value before it, it would give the
      // device a host name of two lines.
      std::string why = "the line is neither a model line nor a variable line";
      if (!h.devices.empty() && !h.devices.back().values.empty())
        why += ", and the value of " + common::Excerpt(h.devices.back().values.back().first) +
               " before it takes one line: only " + std::string(kVariableOfSeveralLines) + " goes on over several";
      throw text.Error(i, why);
    } else if (h.devices.empty()) {
      throw text.Error(i, "a variable line stands before the first device block");
    } else {
      // Any other key is no variable of the template: nothing to store,
      // and no value goes on after it. A key that ends in a variable's name
      // is a line of a value run into that variable's line.
      if (auto name = variables.NameBeforeColon(line)) runTogether.push_back({i, *name});
      valueOpen = false;
    }
    ++i;
  }
  checkBlock();
  if (flavour == Flavour::Config && !h.picture && pictureInside != ConfigText::npos)
    throw text.Error(pictureInside, "the line holds \"" + std::string(marker::kPicture) +
                                        ":\" after its start, and the file has no picture line of its own: two " +
                                        "lines have run together, a line break lost");
  if (h.devices.empty()) throw LoadError(text.file, 0, "the file holds no device block");
  if (routing == ConfigText::npos || routing >= lines.size())
    throw text.Error(lines.size() - 1, "the file ends in the device blocks, before " +
                                           common::QuotedExcerpt(marker::kRouting) + ": it is cut short");
  CheckLayout(text, routing, flavour);
  i = routing + 1;
  ParseRecords(text, i, marker::kRouting, marker::kOspf, net::Protocol::Rip, h.routing);
  ParseRecords(text, i, marker::kOspf, marker::kEigrp, net::Protocol::Ospf, h.ospf);
  ParseRecords(text, i, marker::kEigrp, marker::kDescription, net::Protocol::Eigrp, h.eigrp);
  CheckInterfaceRecords(text, h);
  return h;
}

namespace {

// The routing records are RIP's tables; every device of theirs gets its
// other device rows too.
void ApplyRecords(store::Session& s, const ConfigText& text, const std::vector<InterfaceRecord>& records,
                  net::Protocol p) {
  const bool routing = p == net::Protocol::Rip;
  TableColumns cols = net::tables::InterfaceColumns(s.Tables(), p);
  int refIdx = cols.Index("ref");
  std::set<long long> seen = net::tables::DeviceNumbers(s.Tables(), p);
  for (auto& rec : records) {
    std::vector<std::optional<Value>> cells(cols.size());
    if (refIdx >= 0) cells[refIdx] = Value(rec.devNo);
    for (std::size_t k = 0; k < rec.values.size() && k < cols.size(); ++k) {
      const auto& [line, v] = rec.values[k];
      bool bad = false;
      auto value = DecodeValue(v, cols.numeric[k], store::kUnassignedMarker, bad);
      if (bad)
        throw text.Error(line, "the column " + cols.names[k] + " takes a number, not '" + common::Excerpt(v) + "'");
      // The ref line repeats the record's device number. Another number
      // would give a row that no device owns, which no save writes again.
      if (static_cast<int>(k) == refIdx && value && value->Int() != rec.devNo)
        throw text.Error(line, "the record of device " + std::to_string(rec.devNo) + " gives " + common::Excerpt(v) +
                                   " as its device number");
      if (value) cells[k] = value;
    }
    FillUnsetText(cols, cells, store::kUnassignedMarker);
    net::tables::InsertRecordRow(*s.db, cols, cells);
    if (!seen.insert(rec.devNo).second) continue;
    net::tables::InsertDeviceRow(s.Tables(), p, rec.devNo, rec.devName);
    if (routing) net::tables::InsertRoutedDeviceCompanions(s.Tables(), rec.devNo, rec.devName);
  }
}

}  // namespace

void ApplyHeader(store::Session& s, const ConfigText& text, const HeaderSections& h) {
  auto& db = *s.db;
  store::RouterVariables vars(db, s.tables);
  std::vector<std::pair<std::string, store::RouterVariables::Values>> columns;
  for (auto& d : h.devices) {
    net::tables::InsertCatalogueDevice(s.Tables(), d.kind, d.model, d.name);
    columns.emplace_back(d.name, d.values);
  }
  // A variable the block does not list is unset, as on a new device.
  vars.AddDevices(columns, std::string(store::kNillMarker));
  ApplyRecords(s, text, h.routing, net::Protocol::Rip);
  net::tables::AddFrameAndSettingRows(s.Tables());
  ApplyRecords(s, text, h.ospf, net::Protocol::Ospf);
  ApplyRecords(s, text, h.eigrp, net::Protocol::Eigrp);
}

}  // namespace configfiles
