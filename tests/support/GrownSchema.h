// A schema grown the way the guide grows it: a new column where it reads
// best, before a table's ref column, so that the schema's order and the
// order files hold their records in part.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"

namespace testsupport {

// The table's columns in the schema's order.
std::vector<std::string> SchemaColumns(common::Db& db, const std::string& table);

// `table` made again with `column` (its definition) just before its ref
// column; its rows and indexes come along.
void AddColumnBeforeRef(common::Db& db, const std::string& table, const std::string& column);

}  // namespace testsupport
