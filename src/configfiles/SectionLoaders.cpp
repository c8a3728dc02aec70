#include "configfiles/SectionLoaders.h"

#include <algorithm>
#include <optional>

#include "common/Text.h"
#include "configfiles/Columns.h"
#include "configfiles/LineEscapes.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "net/tables/LoadedInterfaceRows.h"
#include "net/tables/RecordRows.h"
#include "store/Markers.h"

namespace configfiles {

using common::Value;
using net::tables::RecordTable;

namespace {

constexpr const char* kCrLf = "\r\n";

struct Section {
  std::size_t begin = 0, end = 0;  // lines [begin, end)
  bool found = false;
};

// The lines after the first line equal to `mark` up to the first later line
// equal to `stop` (an empty stop: to the end of the file).
Section Find(const ConfigText& text, std::string_view mark, std::string_view stop) {
  Section sec;
  std::size_t m = text.Find(mark);
  if (m == ConfigText::npos) return sec;
  sec.found = true;
  sec.begin = m + 1;
  std::size_t e = stop.empty() ? ConfigText::npos : text.Find(stop, sec.begin);
  sec.end = e == ConfigText::npos ? text.lines.size() : e;
  return sec;
}

bool EndsRecord(const std::string& line) { return line.starts_with(marker::kEndOfRecord); }

// A value that its column cannot take (text in a number column) leaves the
// column at its default, as does an empty line in a number column.
std::optional<Value> Decode(const TableColumns& cols, std::size_t k, const std::string& line,
                            const std::string& emptyText) {
  bool bad = false;
  return DecodeValue(UnescapeLine(line, ValueLine::ClosedRecord), cols.numeric[k], emptyText, bad);
}

// Record-numbered sections: each record's lines fill the columns from 0 and
// the record closes at a line that begins with "EOR". The layout check has
// refused a record cut before its "EOR" or longer than the table's columns.
void LoadRecords(store::Session& s, const ConfigText& text, std::string_view mark, std::string_view stop,
                 RecordTable table, const std::string& emptyText) {
  Section sec = Find(text, mark, stop);
  if (!sec.found) return;
  TableColumns cols = net::tables::RecordColumns(s.Tables(), table);
  // No row is written for device number 0.
  int devCol = net::tables::RowDeviceColumn(cols, table);
  std::vector<std::optional<Value>> cells(cols.size());
  std::size_t k = 0;
  for (std::size_t i = sec.begin; i < sec.end; ++i) {
    const std::string& line = text.lines[i];
    if (EndsRecord(line)) {
      bool noDevice = devCol >= 0 && cells[devCol] && cells[devCol]->Int() == 0;
      FillUnsetText(cols, cells, emptyText);
      if (!noDevice) net::tables::InsertRecordRow(*s.db, cols, cells);
      cells.assign(cols.size(), std::nullopt);
      k = 0;
      continue;
    }
    if (k >= cols.size()) continue;
    cells[k] = Decode(cols, k, line, emptyText);
    ++k;
  }
}

// Device-keyed sections: rows made by the routing reader take the values
// of the record whose device name they carry, from `first` on. Each record
// is one statement on the rows of its device, found through a map made once.
void LoadDeviceKeyed(store::Session& s, const ConfigText& text, std::string_view mark, std::string_view stop,
                     RecordTable table, std::size_t first, const std::string& emptyText) {
  Section sec = Find(text, mark, stop);
  if (!sec.found) return;
  TableColumns cols = net::tables::RecordColumns(s.Tables(), table);
  auto rows = net::tables::RecordRowsByDeviceName(*s.db, cols);
  std::string device;
  std::vector<std::optional<Value>> cells;
  auto flush = [&] {
    auto it = rows.find(common::ToLower(device));
    if (it == rows.end()) return;  // a device the routing records did not make
    for (long long rowid : it->second) net::tables::UpdateRecordRow(*s.db, cols, rowid, cells);
  };
  std::size_t i = sec.begin;
  // The two key lines: device number (not used) and device name.
  auto readKey = [&] {
    if (i + 1 >= sec.end) return false;
    device = UnescapeLine(text.lines[i + 1], ValueLine::ClosedRecord);
    i += 2;
    cells.assign(cols.size(), std::nullopt);
    return true;
  };
  if (!readKey()) return;
  std::size_t k = first;
  while (i < sec.end) {
    const std::string& line = text.lines[i];
    if (EndsRecord(line)) {
      flush();
      ++i;
      if (!readKey()) return;
      k = first;
      continue;
    }
    if (k < cols.size()) {
      cells[k] = Decode(cols, k, line, emptyText);
      ++k;
    }
    ++i;
  }
  flush();
}

}  // namespace

void LoadNetDescription(store::Session& s, const ConfigText& text) {
  Section sec = Find(text, marker::kDescription, marker::kVlan);
  // No line after the marker (or none before the stop line): the caller's description stands.
  if (!sec.found || sec.begin >= sec.end) return;
  s.NetDescription = UnescapeLine(text.lines[sec.begin], ValueLine::Description);
  for (std::size_t i = sec.begin + 1; i < sec.end; ++i)
    s.NetDescription += kCrLf + UnescapeLine(text.lines[i], ValueLine::Description);
}

void LoadVlanInfo(store::Session& s, const ConfigText& t) {
  LoadRecords(s, t, marker::kVlan, marker::kMac, RecordTable::Vlans, "");
}
void LoadMacAddInfo(store::Session& s, const ConfigText& t) {
  LoadRecords(s, t, marker::kMac, marker::kPortSecurity, RecordTable::MacEntries, store::kUnassignedMarker);
}
void LoadPortInfo(store::Session& s, const ConfigText& t) {
  LoadRecords(s, t, marker::kPortSecurity, marker::kFrameMap, RecordTable::PortSecurity, store::kUnassignedMarker);
}
void LoadFrameMapInfo(store::Session& s, const ConfigText& t) {
  LoadRecords(s, t, marker::kFrameMap, marker::kIntDevice, RecordTable::FrameMaps, store::kUnassignedMarker);
}
void LoadIntDevInfo(store::Session& s, const ConfigText& t) {
  // int_device has its two key columns only, so its records set nothing
  // beyond what the routing reader made.
  LoadDeviceKeyed(s, t, marker::kIntDevice, marker::kIntDet, RecordTable::InterfaceDevices, 2,
                  store::kUnassignedMarker);
}
void LoadIntDetInfo(store::Session& s, const ConfigText& t) {
  net::tables::EmptyInterfaceSettings(s.Tables());
  LoadRecords(s, t, marker::kIntDet, marker::kVirtualLink, RecordTable::InterfaceSettings, store::kUnassignedMarker);
}
void LoadVLinkInfo(store::Session& s, const ConfigText& t) {
  LoadDeviceKeyed(s, t, marker::kVirtualLink, marker::kNatDevice, RecordTable::OspfDevices, 2,
                  store::kUnassignedMarker);
}
void LoadNatDevInfo(store::Session& s, const ConfigText& t) {
  LoadDeviceKeyed(s, t, marker::kNatDevice, marker::kNatMapping, RecordTable::NatDevices, 2, "");
}
void LoadNatMapInfo(store::Session& s, const ConfigText& t) {
  LoadRecords(s, t, marker::kNatMapping, marker::kAccessList, RecordTable::NatStatics, store::kUnassignedMarker);
}
void LoadAccLstInfo(store::Session& s, const ConfigText& t) {
  LoadRecords(s, t, marker::kAccessList, marker::kNatPool, RecordTable::AccessLists, store::kUnassignedMarker);
}
void LoadNatPoolInfo(store::Session& s, const ConfigText& t) {
  LoadRecords(s, t, marker::kNatPool, {}, RecordTable::NatPools, store::kUnassignedMarker);
}

void LoadSubIntInfo(store::Session& s, const ConfigText& text) {
  Section sec = Find(text, marker::kSubInt, {});
  if (!sec.found) return;
  TableColumns cols = net::tables::RecordColumns(s.Tables(), RecordTable::FrameMaps);
  int refCol = cols.Index("ref");
  // The record's value lines start at the sub-interface number's column.
  const std::size_t first = static_cast<std::size_t>(std::max(0, cols.Index("subint_num")));
  std::vector<std::optional<Value>> cells;
  std::optional<Value> ref;
  bool open = false;
  std::size_t k = first;
  auto flush = [&] {
    if (!open) return;
    if (refCol >= 0) cells[refCol] = ref;  // the interface found for the host line, whatever the lines said
    FillUnsetText(cols, cells, store::kUnassignedMarker);
    net::tables::InsertRecordRow(*s.db, cols, cells);
  };
  for (std::size_t i = sec.begin; i < sec.end; ++i) {
    const std::string& line = text.lines[i];
    if (!line.empty() && line[0] == '<') {
      flush();
      open = false;
      k = first;
      if (i + 1 >= sec.end) break;  // a host line without its interface line makes no row
      // The layout check has refused a host line without its closing mark.
      std::string host = Enclosed(line, '<', '>').value_or(std::string());
      const std::string& intName = text.lines[++i];
      cells.assign(cols.size(), std::nullopt);
      // A sub-interface whose interface is not found gets no ref rather
      // than the interface of the record before it.
      if (auto found = net::tables::FrameInterfaceIndex(s.Tables(), host, intName))
        ref = Value(*found);
      else
        ref.reset();
      open = true;
      continue;
    }
    if (!open || k >= cols.size()) continue;  // lines before the first host line address no row
    cells[k] = Decode(cols, k, line, store::kUnassignedMarker);
    ++k;
  }
  flush();
}

}  // namespace configfiles
