// Text files as the project keeps them: written with CR LF through a
// temporary file renamed over the target, read with CR LF or LF.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace common {

// Lines without their endings; UTF-8, or Windows-1252 when the bytes are not UTF-8.
bool ReadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines);
bool ReadTextFile(const std::filesystem::path& file, std::string& text);
bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Bytes that are not valid UTF-8 read as Windows-1252.
std::string ToUtf8(const std::string& bytes);

}  // namespace common
