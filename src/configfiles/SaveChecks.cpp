/*
 * Splits values at CR LF the way the reader joins them, and finds the description line a reader
 * would take for a section marker.
 */
#include "configfiles/SaveChecks.h"

#include <vector>

#include "configfiles/ConfigText.h"

namespace configfiles {

// For example, "a\r\nb" gives "a" and "b", "a\r\n" gives "a" and an empty line, and an empty value
// gives one empty line.
std::optional<std::vector<std::string>> ValueLines(const std::string& value) {
  std::vector<std::string> lines;
  std::size_t b = 0;
  for (;;) {
    std::size_t e = value.find("\r\n", b);
    std::string line = value.substr(b, e == std::string::npos ? std::string::npos : e - b);
    if (line.find('\n') != std::string::npos) return std::nullopt;
    lines.push_back(std::move(line));
    if (e == std::string::npos) return lines;
    b = e + 2;
  }
}

std::optional<std::string> UnreadableDescriptionLine(const std::string& description) {
  auto lines = ValueLines(description);
  // A value that cannot be split is itself the line returned.
  if (!lines) return description;
  for (auto& line : *lines)
    if (marker::IsSection(line)) return line;
  return std::nullopt;
}

}  // namespace configfiles
