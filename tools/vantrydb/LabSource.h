// The readable lab source compiled into the lab tables.
#pragma once

#include <filesystem>

#include "common/Db.h"

namespace vantrydb {

// Reads `file` and inserts its labs, sublabs, instructions and expected
// commands into `db` (whose schema is already there). Throws naming the
// line of the first fault.
void LoadLabSource(common::Db& db, const std::filesystem::path& file);

}  // namespace vantrydb
