// The check of the show template file (data/showcommands.txt) against the
// database it is shown from.
#pragma once

#include <filesystem>

#include "common/Db.h"

namespace dbbuild {

// Every "$" field of every block must be one the show engine finds for that
// block: a configuration variable, a column of an interface's or its OSPF
// row, or a name the block's expansion gives itself. A field found nowhere
// would show nothing; it stops the build, naming file and line. The
// configuration variables must be loaded before.
void CheckShowTemplates(common::Db& db, const std::filesystem::path& file);

}  // namespace dbbuild
