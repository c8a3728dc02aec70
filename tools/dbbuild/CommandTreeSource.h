// Compiler of the command tree source (commandtree.txt) and the placeholder
// list (placeholders.txt) into the tree tables of the shipped database.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "common/Db.h"

namespace dbbuild {

// placeholders.txt: "<PLACEHOLDER>  help text" lines into tblevalsyntax.
void LoadPlaceholders(common::Db& db, const std::filesystem::path& file);

// commandtree.txt into tblsublabcmds and tblsublabcmds1 to tblsublabcmds9.
// The file format is described at the top of the file itself. Every fault
// (unknown placeholder, missing prefix line, conflicting modes, a keyword too
// long for the help layout, a variable the console would store nowhere, an
// action not among `actions` ...) stops the build, naming file and line. The
// configuration variables must be loaded before.
void LoadCommandTree(common::Db& db, const std::filesystem::path& file, const std::set<std::string>& actions);

}  // namespace dbbuild
