// The columns of a table in their binding order, and how a value crosses
// between a column and a line of a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"

namespace configfiles {

struct TableColumns {
  std::string table;
  std::vector<std::string> names;
  std::vector<std::string> quoted;  // the names as SQL takes them
  std::vector<bool> numeric;        // INTEGER columns: numbers and Yes/No flags

  static TableColumns Of(common::Db& db, const std::string& table);
  std::size_t size() const { return names.size(); }
  int Index(const std::string& name) const;  // -1 when absent (names compared without case)
};

// The text written for a value: Null as an empty line, a Yes/No column as
// "True" or "False", anything else in its plain form.
std::string EncodeValue(const common::Value& v, const std::string& column);

// What a line of a file stores in a column. For a number column: "True" and
// "False" as 1 and 0, a whole number as itself, an empty line as nothing (the
// column keeps its default); nullopt with `bad` set for other text. For a
// text column: the line unchanged, an empty line as `emptyText`.
std::optional<common::Value> DecodeValue(const std::string& line, bool numeric, const std::string& emptyText,
                                         bool& bad);

// Runs INSERT INTO table (columns) VALUES (...) for the given cells.
void InsertRow(common::Db& db, const TableColumns& cols, const std::vector<std::optional<common::Value>>& cells);

}  // namespace configfiles
