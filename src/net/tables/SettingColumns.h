// Interface-mode variables of the command tree are column names of int_det
// and frame_map. They reach SQL only through this check.
#pragma once

#include <string>

#include "common/Db.h"

namespace net::tables {

// `name` quoted for a statement when it is a setting column of `table`
// (letters compared without case). The columns that tie a row to its
// interface and device are no settings. Throws DbError otherwise, so a
// command tree that names something else fails loudly and its line rolls back.
std::string SettingColumn(common::Db& db, const std::string& table, const std::string& name);

}  // namespace net::tables
