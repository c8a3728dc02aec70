// How a value crosses between a column and a line of a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "net/tables/RecordRows.h"

namespace configfiles {

using net::tables::TableColumns;

// The text written for a value: Null as an empty line, a Yes/No column as
// "True" or "False", anything else in its plain form.
std::string EncodeValue(const common::Value& v, const std::string& column);

// What a line of a file stores in a column. For a number column: "True" and
// "False" as 1 and 0, a whole number as itself, an empty line as nothing (the
// column keeps its default); nullopt with `bad` set for other text. For a
// text column: the line unchanged, an empty line as `emptyText`.
std::optional<common::Value> DecodeValue(const std::string& line, bool numeric, const std::string& emptyText,
                                         bool& bad);

// A record cut short reads as if its missing lines were empty: a text
// column that a new row would leave Null takes `emptyText`, as the empty
// line that a save writes for the Null would give when read back.
void FillUnsetText(const TableColumns& cols, std::vector<std::optional<common::Value>>& cells,
                   const std::string& emptyText);

}  // namespace configfiles
