// The template file's blocks and the filling of one template line.
#include <gtest/gtest.h>

#include <map>

#include "commands/show/ShowTemplates.h"

namespace {

using commands::show::ExpandLine;
using commands::show::ParseTemplates;

TEST(ShowTemplates, BlocksEndAtEmptyLinesAndKeysMayRepeat) {
  auto blocks = ParseTemplates({"show A", "  one  ", "two", "", "", "show B", "x", "", "show A", "three"});
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].key, "show A");
  EXPECT_EQ(blocks[0].body, (std::vector<std::string>{"  one  ", "two"}));
  EXPECT_EQ(blocks[1].key, "show B");
  EXPECT_EQ(blocks[2].key, "show A") << "a second block of the same key, the last one without its empty line";
  EXPECT_EQ(blocks[2].body, (std::vector<std::string>{"three"}));
}

struct LineCase {
  const char* line;
  const char* expected;
};

class ExpandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ExpandLineTest, FillsValuesAtTheirColumns) {
  const std::map<std::string, std::string> values = {
      {"x", "12"}, {"long", "1234567890"}, {"a", "A"}, {"b", "BB"}, {"empty", ""}};
  auto valueOf = [&](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
  EXPECT_EQ(ExpandLine(GetParam().line, valueOf, [] { return std::string("15"); }), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandLineTest,
    ::testing::Values(LineCase{"  plain text  ", "  plain text  "},       // no "$": unchanged, blanks kept
                      LineCase{"ab $x    cd", "ab 12         cd"},        // value padded to the tail's column
                      LineCase{"ab $long    cd", "ab 1234567890    cd"},  // too long: the tail follows directly
                      LineCase{"Name: $x", "Name: 12"},                   // no tail
                      LineCase{"head $", "head "},                        // "$" at the end adds nothing
                      LineCase{"ab $unknown    cd", "ab "},               // no source: value and tail dropped
                      LineCase{"cd $a cd $b cd", "cd A cd BB cd"},        // tails found earlier in the line
                      LineCase{"$a    x $b", "A          x BB"},          // pad to the column, then the whole tail
                      LineCase{"$empty", " "},                            // an empty value still takes its column
                      LineCase{"Router uptime is $uptime minutes $x",
                               "1512"}));  // uptime drops the line so far and its tail

}  // namespace
