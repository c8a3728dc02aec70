// The checks that look for a slip in the sources read every code line of
// the .cpp and .h files under src/ the same way: comments passed over, each
// hit reported as "file:line: text" so the slip is found where it was made.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace layers {

inline const std::filesystem::path kSrc = std::filesystem::path(KESTRINE_SOURCE_DIR) / "src";

inline bool CommentLine(const std::string& line) {
  auto first = line.find_first_not_of(" \t");
  return first != std::string::npos && (line.compare(first, 2, "//") == 0 || line.compare(first, 1, "*") == 0);
}

// The code lines of the files not passed over (by their path relative to
// src/) that `matches`, as "file:line: text".
inline std::vector<std::string> SourceLinesWhere(const std::function<bool(const std::string&)>& passOver,
                                                 const std::function<bool(const std::string&)>& matches) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSrc)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string relative = std::filesystem::relative(entry.path(), kSrc).generic_string();
    if (passOver(relative)) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      if (!CommentLine(line) && matches(line)) found.push_back(relative + ":" + std::to_string(number) + ": " + line);
  }
  return found;
}

inline std::string Lines(const std::vector<std::string>& found) {
  std::string report;
  for (const auto& f : found) report += f + "\n";
  return report;
}

}  // namespace layers
