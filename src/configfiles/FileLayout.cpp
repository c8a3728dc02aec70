#include "configfiles/FileLayout.h"

#include <optional>
#include <string>
#include <vector>

#include "common/Text.h"
#include "configfiles/RecordSections.h"

namespace configfiles {

namespace {

using namespace std::string_literals;

enum class Records { Interfaces, Description, Closed, SubInterfaces };

struct Step {
  std::string_view mark;
  Records records;
  net::tables::RecordWidths width{};  // the lines a closed record holds: its table's saved columns
  std::optional<net::tables::RecordTable> table{};
};

// What a value must read as where a line broken in two would leave another
// one: an older NAT pool record (seven lines, before overload was added)
// broken in two holds eight, as many as a newer one, and every value after
// the break moves to the next column, the pool's device into overload.
enum class Reads { DeviceNumber, Flag };
struct ValueRule {
  net::tables::RecordTable table;
  std::string_view column;
  Reads reads;
};
constexpr ValueRule kValueRules[] = {
    {net::tables::RecordTable::NatPools, "dev_ref", Reads::DeviceNumber},
    {net::tables::RecordTable::NatPools, "overload", Reads::Flag},
};

bool ReadsAs(const std::string& value, Reads reads) {
  if (reads == Reads::Flag) return value == "0" || value == "1" || value == "True" || value == "False";
  long long n = 0;
  return common::ParseInt(value, n) && n >= 0;
}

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

// A closed record cut short: a value line lost, which would move every
// value after it into the next column.
void CheckClosedRecord(const ConfigText& text, const Step& step, std::size_t recordStart, std::size_t values) {
  const std::string record = "the record of " + common::QuotedExcerpt(step.mark) + " that begins here";
  if (values < step.width.least) throw text.Error(recordStart, RecordWidthFault(record, values, step.width));
  for (const auto& rule : kValueRules) {
    if (!step.table || rule.table != *step.table) continue;
    const auto k = net::tables::SavedPosition(rule.table, rule.column);
    if (!k || *k >= values) continue;
    const std::string& value = text.lines[recordStart + *k];
    if (ReadsAs(value, rule.reads)) continue;
    throw text.Error(recordStart, record + " holds " + common::QuotedExcerpt(value) + " where its " +
                                      std::string(rule.column) +
                                      (rule.reads == Reads::Flag ? " (0 or 1)" : " (a device number)") +
                                      " stands: a line broken in two may have moved the values after it");
  }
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
  std::size_t at = 0;  // the section being read
  std::size_t recordStart = routing, open = 0;
  for (std::size_t i = routing + 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (marker::IsSection(line)) {
      if (at + 1 < steps.size() && line == steps[at + 1].mark) {
        CheckSectionEnd(text, steps[at], recordStart, open);
        ++at;
        open = 0;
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
          CheckClosedRecord(text, steps[at], recordStart, open);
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
