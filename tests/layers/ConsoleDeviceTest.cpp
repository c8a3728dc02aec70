// The console's position says where the console stands: the device, the
// mode and what the mode configures. The interpreter reads it once for each
// line and hands the place the line acts on to the line's steps
// (Context::target), which hand on what they need as arguments; so a step or
// a show under src/commands acts on the place it was handed, never on
// wherever the console stands when it runs. Neither directly nor through a
// helper of the layers below that reads the position itself. A step that
// moves the console does it through its context (Context::Move), which keeps
// the place and the position together: that is the one writer.
#include <gtest/gtest.h>

#include <algorithm>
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

// The fields of the console's position, as store/Position.h declares them.
std::vector<std::string> PositionFields() {
  std::ifstream in(layers::kSrc / "store" / "Position.h");
  const std::regex member(R"(^\s+[^(){}]*?\b(\w+)\s*(=[^;]*)?;)");
  std::vector<std::string> fields;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!layers::CommentLine(line) && std::regex_search(line, m, member)) fields.push_back(m[1]);
  }
  return fields;
}

std::string Alternatives(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : "|") + name;
  return out;
}

// A field of the position reached through any object.
std::regex FieldOfThePosition() { return std::regex(R"((\.|->)()" + Alternatives(PositionFields()) + R"()\b)"); }

// Whether `line` reads a field of the position: a use of it that is not
// the left side of an assignment.
bool ReadsAField(const std::string& line, const std::regex& field) {
  static const std::regex assigned(R"(^\s*=[^=])");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it)
    if (!std::regex_search(it->suffix().first, it->suffix().second, assigned)) return true;
  return false;
}

// The functions of the layers below that read the console's position: the
// function around each line that reads a field, found as the last line
// above it that starts a definition at the left margin.
std::set<std::string> ReadersBelow() {
  const std::regex field = FieldOfThePosition();
  // A member keeps its class ("LineTarget::Of"), so a call names it as written.
  const std::regex definition(R"(^[A-Za-z].*?((?:\w+::)*\w+)\s*\()");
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
      if (layers::CommentLine(lines[i]) || !ReadsAField(lines[i], field)) continue;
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

TEST(ConsoleDevice, PositionFieldsAreFound) {
  // The checks below name the fields they look for from the header; a
  // header they cannot read would leave them looking for nothing.
  const auto fields = PositionFields();
  for (const char* field : {"CurDeviceColumn", "Mode", "CurIntName", "CurSubIntNum", "CurDeviceKind"})
    EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << field;
}

TEST(ConsoleDevice, NoStepOrShowReadsTheConsolesPosition) {
  const std::regex position(R"(\bpos\b|\bPosition\b|(\.|->)()" + Alternatives(PositionFields()) + R"()\b)");
  const auto found =
      layers::SourceLinesWhere([](const std::string& relative) { return !UnderCommands(relative); },
                               [&](const std::string& line) { return std::regex_search(line, position); });
  EXPECT_TRUE(found.empty()) << "under src/commands, act on the place the line acts on (Context::target), passed "
                                "on as an argument, and move the console with Context::Move:\n"
                             << layers::Lines(found);
}

TEST(ConsoleDevice, NorThroughAHelperBelowThatReadsIt) {
  const std::set<std::string> readers = ReadersBelow();
  // The network's settling after a line, the moves of the console and the
  // reading of the line's place read it; a scan that finds none has lost
  // its way.
  ASSERT_TRUE(readers.count("LineTarget::Of"))
      << "the scan of the layers below did not find the reading of the line's place";
  const std::regex call("\\b(" + Alternatives(std::vector<std::string>(readers.begin(), readers.end())) + ")\\s*\\(");
  const auto found = layers::SourceLinesWhere([](const std::string& relative) { return !UnderCommands(relative); },
                                              [&](const std::string& line) { return std::regex_search(line, call); });
  EXPECT_TRUE(found.empty())
      << "under src/commands, a call of a helper below that reads the console's position for itself:\n"
      << layers::Lines(found);
}

TEST(ConsoleDevice, OnlyTheContextsMovesWriteIt) {
  const std::regex move(R"(\bMoveConsole\s*\()");
  const auto found = layers::SourceLinesWhere(
      [](const std::string& relative) { return !UnderCommands(relative) || relative == "commands/Context.cpp"; },
      [&](const std::string& line) { return std::regex_search(line, move); });
  EXPECT_TRUE(found.empty()) << "under src/commands, move the console with Context::Move, which keeps the line's "
                                "place with it:\n"
                             << layers::Lines(found);
}

}  // namespace
