// An interface's kind comes from the device catalogue, read in one place
// (src/net/tables/InterfaceKinds.cpp). A test of a name's text for a kind
// word anywhere else ("Serial0".find("Serial"), a LIKE 'loopback%', a name
// compared with "loopback0") is reported with its line: such a test
// misses the spellings the catalogue allows (Serial0/0, WAN 1/Serial0,
// serial0) and the kinds change with nothing typed.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "SourceLines.h"

namespace {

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

TEST(InterfaceKinds, NoKindIsToldFromANameOutsideTheCatalogueReader) {
  const auto found = layers::SourceLinesWhere(Exempt, [](const std::string& line) {
    if (!NamesAKind(line)) return false;
    for (const auto& p : Patterns())
      if (std::regex_search(line, p)) return true;
    return false;
  });
  EXPECT_TRUE(found.empty()) << "interface kinds told from names outside the catalogue reader:\n"
                             << layers::Lines(found);
}

}  // namespace
