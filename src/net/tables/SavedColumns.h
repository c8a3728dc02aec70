// The columns a file's records carry for each table, in the order their
// lines stand in a record: the configuration, export and lab files' records
// and the designer's network file's sub-interface links. Files hold no
// column names, so this order is the file format: it is frozen, and a column
// a table gains is appended to its list, never put between the columns
// already there. The schema's own order is free to change.
#pragma once

#include <string_view>
#include <vector>

namespace net::tables {

struct SavedTable {
  std::string_view table;  // the live table; its default twin ("_def") saves the same
  std::vector<std::string_view> columns;
};

// Every table whose rows a file's records carry.
const std::vector<SavedTable>& SavedTables();

// The saved columns of `table` or of its default twin; null for a table
// that no record carries.
const std::vector<std::string_view>* SavedColumnsOf(std::string_view table);

}  // namespace net::tables
