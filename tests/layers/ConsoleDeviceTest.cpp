// The console's position says which device the console is on. The
// interpreter reads it once for each line and hands the device to the
// line's steps (Context::device), which hand it on to what they call; so a
// step or a show under src/commands acts on the device it was handed, never
// on wherever the console stands when it runs. Neither directly nor through
// a helper of the layers below that reads the position itself.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SourceLines.h"

namespace {

bool UnderCommands(const std::string& relative) { return relative.starts_with("commands/"); }

// The core libraries src/commands stands on (its CMake links; the include
// direction test keeps them so).
bool BelowCommands(const std::string& relative) {
  if (relative.find("/ui/") != std::string::npos) return false;
  for (const char* folder : {"common/", "store/", "net/", "reach/"})
    if (relative.starts_with(folder)) return true;
  return false;
}

// The device fields of the console's position, however they are reached.
const std::regex kConsoleDevice(R"(\b(CurDeviceColumn|HomeDeviceColumn)\b)");

// The functions of the layers below that read the console's device: the
// function around each line that reads the field, found as the last line
// above it that starts a definition at the left margin.
std::set<std::string> ReadersBelow() {
  const std::regex read(R"((\.|->)(CurDeviceColumn|HomeDeviceColumn)\b)");
  const std::regex definition(R"(^[A-Za-z].*?(\w+)\s*\()");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(layers::kSrc)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string relative = std::filesystem::relative(entry.path(), layers::kSrc).generic_string();
    if (!BelowCommands(relative)) continue;
    std::ifstream in(entry.path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find("DeviceColumn") == std::string::npos || layers::CommentLine(lines[i]) ||
          !std::regex_search(lines[i], read))
        continue;
      for (std::size_t k = i + 1; k-- > 0;) {
        std::smatch m;
        if (std::regex_search(lines[k], m, definition)) {
          names.insert(m[1]);
          break;
        }
      }
    }
  }
  return names;
}

TEST(ConsoleDevice, NoStepOrShowReadsTheConsolesPosition) {
  const auto found =
      layers::SourceLinesWhere([](const std::string& relative) { return !UnderCommands(relative); },
                               [](const std::string& line) { return std::regex_search(line, kConsoleDevice); });
  EXPECT_TRUE(found.empty()) << "under src/commands, act on the device the step is handed (Context::device), "
                                "passed on as an argument:\n"
                             << layers::Lines(found);
}

TEST(ConsoleDevice, NorThroughAHelperBelowThatReadsIt) {
  const std::set<std::string> readers = ReadersBelow();
  // The network's settling after a line and the moves of the console read
  // it; a scan that finds none has lost its way.
  ASSERT_FALSE(readers.empty()) << "the scan of the layers below found no function that reads the console's device";
  std::string names;
  for (const auto& name : readers) names += (names.empty() ? "" : "|") + name;
  const std::regex call("\\b(" + names + ")\\s*\\(");
  const auto found = layers::SourceLinesWhere([](const std::string& relative) { return !UnderCommands(relative); },
                                              [&](const std::string& line) { return std::regex_search(line, call); });
  EXPECT_TRUE(found.empty())
      << "under src/commands, a call of a helper below that reads the console's device for itself:\n"
      << layers::Lines(found);
}

}  // namespace
