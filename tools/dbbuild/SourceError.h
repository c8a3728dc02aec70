#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace dbbuild {

// A fault in a text source, named by file and line.
inline std::runtime_error SourceError(const std::filesystem::path& file, std::size_t line, const std::string& why) {
  return std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + why);
}

}  // namespace dbbuild
