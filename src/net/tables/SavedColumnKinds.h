// What each value line of a record section may hold, column by column: an
// address, a mask, a whole number, a device the file holds, an interface's
// name, a flag, one of a few markers, free text. The file carries no column names, so a line
// lost, doubled or broken in two shows only as a value that does not fit the
// column it has moved into; the layout check reads every value by its kind.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "net/tables/RecordRows.h"

namespace net::tables {

enum class Kind {
  Address,      // four dotted numbers of 0 to 255
  Mask,         // an address whose one bits stand before its zero bits
  WholeNumber,  // 0 or more
  Number,       // a whole number that may be negative
  Device,       // the number of a device the file's records give
  DeviceName,   // the name of a device the file's blocks give
  Interface,    // an interface's name: a letter first, a number after it
  Flag,         // 0 or 1, or True or False
  Word,         // text of at least one character and no blank
  Text,         // anything, the empty line included
  Markers,      // none of the above: only the markers listed
};

struct ColumnKind {
  // None for the routing, OSPF and EIGRP records, which share their columns.
  std::optional<RecordTable> table;
  std::string_view column;
  Kind kind;
  // Lines a save writes besides the kind's own values: "UA" for an
  // unassigned address, "any", "d", the empty line of a Null.
  std::vector<std::string_view> markers{};
};

// The device numbers of the file's routing, OSPF and EIGRP records: the
// rows the record sections refer to; and the names of its device blocks,
// in lower case.
struct FileDevices {
  std::set<long long> numbers;
  std::set<std::string> names;
};

// The kind of a saved column of a record section; throws std::logic_error
// for a column the table does not give (a column added to the saved
// columns needs its kind here).
const ColumnKind& KindOf(RecordTable table, std::string_view column);
// The same of a saved column of the routing, OSPF and EIGRP records.
const ColumnKind& InterfaceRecordKindOf(std::string_view column);

// Whether an address names a single host, as an interface's address must:
// not "this network" (0), the loopback range (127), multicast or class E.
bool IsHostAddress(const std::string& value);

// Whether `value` (the line as read, its escape taken off) fits `kind`.
bool Fits(const ColumnKind& kind, const std::string& value, const FileDevices& devices);

// What the column holds, as a refusal names it: "a mask, or UA".
std::string Describe(const ColumnKind& kind);

}  // namespace net::tables
