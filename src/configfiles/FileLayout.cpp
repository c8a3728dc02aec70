#include "configfiles/FileLayout.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Text.h"
#include "configfiles/LineEscapes.h"
#include "configfiles/RecordSections.h"
#include "net/tables/SavedColumnKinds.h"

namespace configfiles {

namespace {

using namespace std::string_literals;
using net::tables::ColumnKind;
using net::tables::FileDevices;
using net::tables::Kind;

enum class Records { Interfaces, Description, Closed, SubInterfaces };

struct Step {
  std::string_view mark;
  Records records;
  net::tables::RecordWidths width{};  // the lines a closed record holds: its table's saved columns
  std::optional<net::tables::RecordTable> table{};
};

// A sub-interface record: its host, its interface and its number, as every
// export writes it.
constexpr std::size_t kSubInterfaceLines = 3;

std::vector<Step> Sections(Flavour flavour) {
  std::vector<Step> steps = {{marker::kRouting, Records::Interfaces},
                             {marker::kOspf, Records::Interfaces},
                             {marker::kEigrp, Records::Interfaces},
                             {marker::kDescription, Records::Description}};
  if (flavour == Flavour::Export) {
    steps.push_back({marker::kSubInt, Records::SubInterfaces});
    return steps;
  }
  for (auto [m, table] : kRecordSections) steps.push_back({m, Records::Closed, net::tables::RecordWidth(table), table});
  return steps;
}

// Where a section stops: at its last line, the record it holds must be complete.
void CheckSectionEnd(const ConfigText& text, const Step& step, std::size_t recordStart, std::size_t open) {
  if (open == 0) return;
  switch (step.records) {
    case Records::Closed:
      throw text.Error(recordStart, "the record of " + common::QuotedExcerpt(step.mark) +
                                        " that begins here is not closed by " +
                                        common::QuotedExcerpt(marker::kEndOfRecord));
    case Records::SubInterfaces:
      if (open < kSubInterfaceLines)
        throw text.Error(recordStart, "the sub-interface record that begins here lacks its interface or number");
      // A host line lost between two records: the second one's lines would
      // be taken as further values of the first.
      if (open > kSubInterfaceLines)
        throw text.Error(recordStart, "the sub-interface record that begins here holds " + std::to_string(open) +
                                          " lines, not its host, interface and number: two records may have run "
                                          "together");
      return;
    case Records::Interfaces:
    case Records::Description:
      return;
  }
}

constexpr const char* kValuesMoved = "a line lost, doubled or broken in two may have moved the values after it";

// A closed record cut short: a value line lost, which would move every
// value after it into the next column. A record of the right width can
// still hold a moved value where a table takes records of two widths (an
// older NAT pool had no overload): every value is read by its column's kind.
void CheckClosedRecord(const ConfigText& text, const Step& step, std::size_t recordStart, std::size_t values,
                       const FileDevices& devices) {
  const std::string record = "the record of " + common::QuotedExcerpt(step.mark) + " that begins here";
  if (values < step.width.least) throw text.Error(recordStart, RecordWidthFault(record, values, step.width));
  const auto& columns = net::tables::SavedColumns(*step.table);
  for (std::size_t k = 0; k < values && k < columns.size(); ++k) {
    const ColumnKind& kind = net::tables::KindOf(*step.table, columns[k]);
    const std::string value = UnescapeLine(text.lines[recordStart + k], ValueLine::ClosedRecord);
    const std::string holds =
        record + " holds " + common::QuotedExcerpt(value) + " where its " + std::string(columns[k]);
    if (!net::tables::Fits(kind, value, devices)) {
      long long n = 0;
      if (kind.kind == Kind::Device && common::ParseInt(value, n) && n >= 0)
        throw text.Error(recordStart, holds + " (" + net::tables::Describe(kind) + ") stands: the file has no device " +
                                          value + ", and the record would belong to none");
      throw text.Error(recordStart, holds + " (" + net::tables::Describe(kind) + ") stands: " + kValuesMoved);
    }
  }
}

// The devices the routing, OSPF and EIGRP records number.
FileDevices DevicesOfRecords(const ConfigText& text, std::size_t routing) {
  FileDevices devices;
  for (std::size_t i = routing + 1; i + 1 < text.lines.size(); ++i) {
    const std::string& line = text.lines[i];
    if (line == marker::kDescription) break;
    if (line.empty() || line[0] != '<' || marker::IsSection(line)) continue;
    const auto number = Enclosed(line, '<', '>');
    long long n = 0;
    if (!number || !common::ParseInt(*number, n)) continue;  // refused by the records' own reader
    devices.numbers.insert(n);
    ++i;  // its name line
  }
  return devices;
}

}  // namespace

std::string RecordWidthFault(const std::string& record, std::size_t lines, net::tables::RecordWidths width) {
  std::string holds = std::to_string(width.least);
  if (width.most != width.least) holds += " to " + std::to_string(width.most);
  return record + " holds " + std::to_string(lines) + (lines == 1 ? " value line" : " value lines") +
         " where a record holds " + holds +
         (lines < width.least ? ": a line is missing" : ": two records may have run together");
}

void CheckLayout(const ConfigText& text, std::size_t routing, Flavour flavour) {
  const auto steps = Sections(flavour);
  const auto& lines = text.lines;
  const FileDevices devices = DevicesOfRecords(text, routing);
  std::size_t at = 0;  // the section being read
  std::size_t recordStart = routing, open = 0;
  // The section's first record: one save writes every record of a section
  // with as many lines, so where a table takes two widths (a pool saved
  // before overload was added), a record of the other width lost or gained
  // its last lines, which no value's kind could show.
  std::optional<std::pair<std::size_t, std::size_t>> first;  // its line and its values
  for (std::size_t i = routing + 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (marker::IsSection(line)) {
      if (at + 1 < steps.size() && line == steps[at + 1].mark) {
        CheckSectionEnd(text, steps[at], recordStart, open);
        ++at;
        open = 0;
        first.reset();
        continue;
      }
      std::string why = "the section " + common::QuotedExcerpt(steps[at].mark) + " is not closed by " +
                        (at + 1 < steps.size() ? common::QuotedExcerpt(steps[at + 1].mark) : "the end of the file"s) +
                        " but by " + common::QuotedExcerpt(line);
      if (flavour == Flavour::Export && line == marker::kVlan)
        why = "this is a configuration file, not an exported network: load it with Load Config";
      if (flavour == Flavour::Config && line == marker::kSubInt)
        why = "this is an exported network, not a configuration file: load it with Open Exported File";
      throw text.Error(i, why);
    }
    // A record keeps each value on one line: a carriage return inside a
    // line is damage that no save could write back.
    if ((steps[at].records == Records::Closed || steps[at].records == Records::SubInterfaces) &&
        line.find('\r') != std::string::npos)
      throw text.Error(i, kCarriageReturnInRecord);
    switch (steps[at].records) {
      case Records::Closed:
        if (open == 0) recordStart = i;
        if (line.starts_with(marker::kEndOfRecord)) {
          CheckClosedRecord(text, steps[at], recordStart, open, devices);
          if (!first) first = {recordStart, open};
          if (first->second != open)
            throw text.Error(recordStart,
                             "the record of " + common::QuotedExcerpt(steps[at].mark) + " that begins here holds " +
                                 std::to_string(open) + " value lines where the section's first record, at line " +
                                 std::to_string(first->first + 1) + ", holds " + std::to_string(first->second) +
                                 ": a save writes every record of a section alike, so a line is lost "
                                 "or doubled");
          open = 0;
        } else if (++open > steps[at].width.most) {
          // Two records run together: the second one's lines would be
          // dropped as lines beyond the columns.
          throw text.Error(recordStart, "the record of " + common::QuotedExcerpt(steps[at].mark) +
                                            " that begins here is not closed by " +
                                            common::QuotedExcerpt(marker::kEndOfRecord) + " within its " +
                                            std::to_string(steps[at].width.most) + " lines");
        }
        break;
      case Records::SubInterfaces:
        if (!line.empty() && line[0] == '<') {
          // A host cut short names no device: its sub-interface would find
          // no interface and belong to none.
          if (!Enclosed(line, '<', '>'))
            throw text.Error(i, NotEnclosedReason("the sub-interface record's host line", line, '<', '>'));
          CheckSectionEnd(text, steps[at], recordStart, open);
          recordStart = i;
          open = 1;
        } else if (open == 0) {
          throw text.Error(i, "a sub-interface line stands before its host line");
        } else {
          ++open;
        }
        break;
      case Records::Interfaces:
      case Records::Description:
        break;  // read by their own readers
    }
  }
  if (at + 1 < steps.size())
    throw text.Error(lines.empty() ? 0 : lines.size() - 1,
                     "the file ends before " + common::QuotedExcerpt(steps[at + 1].mark) + ": it is cut short");
  CheckSectionEnd(text, steps[at], recordStart, open);
}

}  // namespace configfiles
