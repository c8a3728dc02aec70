// A fault in a text source, reported with its file and line.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantrydb {

inline std::runtime_error SourceError(const std::filesystem::path& file, std::size_t line, const std::string& why) {
  return std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + why);
}

}  // namespace vantrydb
