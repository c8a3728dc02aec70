// The columns a file's records carry for each table, in the order their
// lines stand in a record: the configuration, export and lab files' records
// and the designer's network file's sub-interface links. Files hold no
// column names, so this order is the file format: it is frozen, and a column
// a table gains is appended to its list, never put between the columns
// already there, and counted as appended. The schema's own order is free to
// change.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace net::tables {

struct SavedTable {
  std::string_view table;  // the live table; its default twin ("_def") saves the same
  std::vector<std::string_view> columns;
  // How many of the last columns were appended after the first files were
  // saved: an older file's records stop before them.
  std::size_t appended = 0;
};

// How many values a record of a table holds: every saved column in a file
// saved today, and no fewer than the first files held. Any other count is
// damage (a lost line, two records run together).
struct RecordWidths {
  std::size_t least = 0, most = 0;
  bool Holds(std::size_t values) const { return values >= least && values <= most; }
};

// Every table whose rows a file's records carry.
const std::vector<SavedTable>& SavedTables();

// The saved columns of `table` or of its default twin; null for a table
// that no record carries.
const std::vector<std::string_view>* SavedColumnsOf(std::string_view table);
std::optional<RecordWidths> SavedWidthsOf(std::string_view table);

}  // namespace net::tables
