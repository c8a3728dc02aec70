// A lab's network written as the designer's export file, which is the
// layout the lab loader reads.
#pragma once

#include <string>
#include <vector>

#include "LabSource.h"
#include "common/Db.h"

namespace labbuild {

// `db` is the shipped database: the configuration template and the
// routing tables' columns come from it.
std::vector<std::string> ExportLines(common::Db& db, const Lab& lab);

}  // namespace labbuild
