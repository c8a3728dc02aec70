// Where shipped data and the user's own files live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace common {

// Shipped, read-only data: data/ beside bin/ in the build tree, or
// share/kestrine once installed; SetDataDir overrides both (tests, --data).
std::filesystem::path DataDir();
void SetDataDir(const std::filesystem::path& dir);

// The per-user data folder ($XDG_DATA_HOME/kestrine, else ~/.local/share/kestrine),
// created on first use; SetUserDir overrides it (tests).
std::filesystem::path UserDir();
void SetUserDir(const std::filesystem::path& dir);

// The simulator's shipped database file.
std::filesystem::path SimulatorDatabase();

// `name` resolved inside `folder`; nullopt when it would leave the folder.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder, const std::string& name);

}  // namespace common
