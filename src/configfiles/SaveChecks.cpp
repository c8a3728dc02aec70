#include "configfiles/SaveChecks.h"

#include <vector>

#include "configfiles/ConfigText.h"

namespace configfiles {

namespace {

// The lines a value takes in the file; a lone line feed would split a line
// that reads back joined by CR LF.
bool SplitLines(const std::string& value, std::vector<std::string>& lines) {
  std::size_t b = 0;
  for (;;) {
    std::size_t e = value.find("\r\n", b);
    std::string line = value.substr(b, e == std::string::npos ? std::string::npos : e - b);
    if (line.find('\n') != std::string::npos) return false;
    lines.push_back(std::move(line));
    if (e == std::string::npos) return true;
    b = e + 2;
  }
}

}  // namespace

std::optional<std::string> UnreadableVariableLine(const std::string& value) {
  std::vector<std::string> lines;
  if (!SplitLines(value, lines)) return value;
  // The first line follows its variable's name; the others must read as the
  // value going on: no marker, no model line, nothing that looks like a
  // variable or the picture line ("name:" with no blank in the name).
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    auto colon = line.find(':');
    bool goesOn = !marker::IsSection(line) && !line.starts_with('<') &&
                  (colon == std::string::npos || colon == 0 || line.substr(0, colon).find(' ') != std::string::npos);
    if (!goesOn) return line;
  }
  return std::nullopt;
}

std::optional<std::string> UnreadableRecordValue(const std::string& value, bool closedRecords) {
  if (value.find_first_of("\r\n") != std::string::npos || marker::IsSection(value)) return value;
  if (closedRecords ? value.starts_with(marker::kEndOfRecord) : value.starts_with('<')) return value;
  return std::nullopt;
}

std::optional<std::string> UnreadableDescriptionLine(const std::string& description) {
  std::vector<std::string> lines;
  if (!SplitLines(description, lines)) return description;
  for (auto& line : lines)
    if (marker::IsSection(line)) return line;
  return std::nullopt;
}

}  // namespace configfiles
