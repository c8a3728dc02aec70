// The three network loads and the console's reload of a loaded file. Each
// reads and checks the whole file and then replaces the network in one
// unit of work: a file that cannot be loaded leaves the tables, the table
// set and the console state as they were and raises LoadError, which names
// the file, the line and the reason.
#pragma once

#include <filesystem>
#include <functional>

#include "store/Session.h"

namespace configfiles {

// Called after each step of a load with the step reached and the number of steps.
using Progress = std::function<void(int step, int steps)>;

// Each load records its file and its kind for the console's reload
// (LastConfigFile, LastLoadKind).
// Load Config: a configuration file with all its sections.
void LoadConfig(store::Session& s, const std::filesystem::path& file, const Progress& progress = {});
// Open Exported File: an export file of the designer.
void OpenExportedFile(store::Session& s, const std::filesystem::path& file, const Progress& progress = {});
// Load the Lab: a lab file, read as an export file.
void LoadLabFile(store::Session& s, const std::filesystem::path& file, const Progress& progress = {});

// The console's reload of the live network: the last load runs again on its
// file, so the network is what that file holds; with no load recorded the
// default network comes back. Raises LoadError, and keeps the network, when
// the file can no longer be loaded.
void ReloadLastSource(store::Session& s);

}  // namespace configfiles
