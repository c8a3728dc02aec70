// The guided-lab database, reached through its data source: every lab
// operation opens its own connection and lets it go when it is done.
#pragma once

#include <filesystem>
#include <string>

#include "common/Db.h"
#include "store/Markers.h"

namespace exam {

inline constexpr const char* kLabDsn = "tolv5";
inline constexpr const char* kLabDbFile = "commandsbackup_vantry.db";

std::filesystem::path LabDatabaseFile();
// Throws common::DbError when the data source is not registered or its
// file cannot be opened.
common::Db OpenLabConnection(const std::string& dsnName);

// The markers of the lab tables: "nill" for an absent text, "Null" for the
// empty prompt.
inline bool IsNill(const std::string& s) { return s == store::kNillMarker; }
inline std::string PromptOf(const std::string& stored) { return stored == "Null" ? std::string() : stored; }

}  // namespace exam
