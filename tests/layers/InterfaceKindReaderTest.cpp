// An interface's kind comes from the device catalogue, read in one place
// (src/net/tables/InterfaceKinds.cpp). A test of a name's text for a kind
// word anywhere else ("Serial0".find("Serial"), a LIKE 'loopback%', a name
// compared with "loopback0") is reported with its line: such a test
// misses the spellings the catalogue allows (Serial0/0, WAN 1/Serial0,
// serial0) and the kinds change with nothing typed.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(KESTRINE_SOURCE_DIR) / "src";

// The reader itself.
bool Exempt(const std::string& relative) { return relative == "net/tables/InterfaceKinds.cpp"; }

constexpr const char* kKind = R"((?:serial|ethernet|isdn|bri|loopback|dail|dialer))";

const std::vector<std::regex>& Patterns() {
  static const std::vector<std::regex> patterns = [] {
    const std::string kind = kKind;
    const std::string literal = "\"[^\"\\n]*" + kind + "[^\"\\n]*\"";
    return std::vector<std::regex>{
        // A search of a name for the word.
        std::regex(
            R"((\bfind|\brfind|IContains|IStartsWith|IEndsWith|starts_with|ends_with|\bcontains)\s*\([^;]*)" + literal,
            std::regex::icase),
        // A name compared with a spelled-out interface ("loopback0").
        std::regex(R"((==|!=)\s*")" + kind + R"(\d[^"]*")", std::regex::icase),
        std::regex(R"("[^"]*)" + kind + R"(\d[^"]*"\s*(==|!=))", std::regex::icase),
        // A pattern of SQL over the names.
        std::regex(R"(LIKE\s+'[^']*)" + kind, std::regex::icase),
    };
  }();
  return patterns;
}

// Only a line that names a kind at all is worth the patterns' time.
bool NamesAKind(std::string line) {
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"serial", "ethernet", "isdn", "bri", "loopback", "dail", "dialer"})
    if (line.find(word) != std::string::npos) return true;
  return false;
}

bool CommentLine(const std::string& line) {
  auto first = line.find_first_not_of(" \t");
  return first != std::string::npos && (line.compare(first, 2, "//") == 0 || line.compare(first, 1, "*") == 0);
}

TEST(InterfaceKinds, NoKindIsToldFromANameOutsideTheCatalogueReader) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string relative = fs::relative(entry.path(), kSrc).generic_string();
    if (Exempt(relative)) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (CommentLine(line) || !NamesAKind(line)) continue;
      for (const auto& p : Patterns())
        if (std::regex_search(line, p)) {
          found.push_back(relative + ":" + std::to_string(number) + ": " + line);
          break;
        }
    }
  }
  std::string report;
  for (const auto& f : found) report += f + "\n";
  EXPECT_TRUE(found.empty()) << "interface kinds told from names outside the catalogue reader:\n" << report;
}

// The patterns catch the forms that were in use, and pass a name built
// from a kind's word.
TEST(InterfaceKinds, ThePatternsCatchTheKnownForms) {
  auto caught = [](const std::string& line) {
    for (const auto& p : Patterns())
      if (std::regex_search(line, p)) return true;
    return false;
  };
  for (const char* line : {
           R"(if (row.name.find("IsdnBri") != std::string::npos) up = l2;)",
           R"(bool OnSerial() { return common::IContains(s.pos.CurIntName, "serial"); })",
           R"(  return Up(line) || s.pos.CurIntName != "loopback0";)",
           R"(  "WHERE d.dev_name = ? AND i.int_name LIKE 'loopback%'",)",
           R"(count += f->name.find("Serial") != std::string::npos ? 2 : 1;)",
           R"(return common::IStartsWith(row->name, "Ethernet");)",
       })
    EXPECT_TRUE(caught(line)) << line;
  for (const char* line : {
           R"(std::string name = "loopback" + std::to_string(n);)",
           R"(ShowTemplate(s, "show Router interfaces serial");)",
           R"(if (kw1 == "bri") o.keyword1 = kw1 = "IsdnBri";)",
       })
    EXPECT_FALSE(caught(line)) << line;
}

}  // namespace
