// Every file the programs read is first asked what it is (common/FileKind.h):
// a pipe opened for reading waits for a writer that never comes. src/common
// holds the readers that ask; anywhere else, a line that opens a file by
// another way must follow the question within a few lines. Any line that
// does not is reported where it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "SourceLines.h"

namespace {

// Ways of opening a file by its name that do not ask what it is.
const std::regex kOpens(
    R"(std::(i|o)?fstream\b|\bfopen\s*\(|(^|[^\w])::open\s*\(|\bsqlite3_open|\bQFile\b|\bQImageReader\b|\bQMovie\b|\.load\s*\(|\bQ(Pixmap|Image|Icon)\s*\(\s*Q(String|Url)|setSource\s*\(|new\s+QTextBrowser\b|copy_file\s*\()");
const std::regex kAsks(R"(\b(WhyNotAFile|KindOf|IsReadableRegularFile)\s*\()");
constexpr int kWithin = 5;  // lines before the opening one

TEST(FileChecks, EveryFileIsAskedWhatItIsBeforeItIsOpened) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(layers::kSrc)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string relative = std::filesystem::relative(entry.path(), layers::kSrc).generic_string();
    if (relative.starts_with("common/")) continue;  // the one place that asks
    std::ifstream in(entry.path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (layers::CommentLine(lines[i]) || !std::regex_search(lines[i], kOpens)) continue;
      bool asked = false;
      for (std::size_t k = i >= kWithin ? i - kWithin : 0; k <= i && !asked; ++k)
        asked = !layers::CommentLine(lines[k]) && std::regex_search(lines[k], kAsks);
      if (!asked) found.push_back(relative + ":" + std::to_string(i + 1) + ": " + lines[i]);
    }
  }
  EXPECT_TRUE(found.empty()) << "files opened without asking what they are (common/FileKind.h):\n"
                             << layers::Lines(found);
}

}  // namespace
