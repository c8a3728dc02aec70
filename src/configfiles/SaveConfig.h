// Save Config: the network in force, live or default, written whole to a
// configuration file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/Session.h"

namespace configfiles {

// The lines of the configuration file for the network in force. Throws
// SaveRefused, naming the device and the variable, for a value that the
// file could not give back as it is.
std::vector<std::string> ConfigFileLines(store::Session& s);

// Writes the file through a temporary file renamed over it; false (and the
// target untouched) when a value cannot be written or the file cannot be,
// with the reason in `why`. Changes no table.
bool SaveConfig(store::Session& s, const std::filesystem::path& file, std::string* why = nullptr);

}  // namespace configfiles
