// Save Config: the network in force, live or default, written whole to a
// configuration file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/Session.h"

namespace configfiles::frmRoutSim {

// The lines of the configuration file for the network in force.
std::vector<std::string> ConfigFileLines(shell::Session& s);

// Writes the file through a temporary file renamed over it; false (and the
// target untouched) when it cannot be written. Changes no table.
bool SaveConfig(shell::Session& s, const std::filesystem::path& file);

}  // namespace configfiles::frmRoutSim
