// The export for the console: the staging tables (configdata and the live
// routing tables) and the export file written from them.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"

namespace designer {

// Refills configdata and the six live routing tables from the drawing.
void StageExport(common::Db& db);

// The export file's lines, from the staged tables and the description
// (written as one blank when the user never entered one).
std::vector<std::string> ExportLines(common::Db& db, bool descEntered, const std::string& description);

}  // namespace designer
