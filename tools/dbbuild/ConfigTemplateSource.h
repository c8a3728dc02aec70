// Readers of the text sources under data/db/ that fill the shipped database.
#pragma once

#include <filesystem>

#include "common/Db.h"

namespace dbbuild {

// config_template.txt: "name = default" lines, {a-b} ranges expanded.
void LoadConfigTemplate(common::Db& db, const std::filesystem::path& file);
// Gives every device of device_def its routervariables_def column, each value
// from the template unless default_values.txt ("device: name = value") says otherwise.
void LoadDefaultVariables(common::Db& db, const std::filesystem::path& file);

}  // namespace dbbuild
