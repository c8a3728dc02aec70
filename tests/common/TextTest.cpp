#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Text.h"

// The tree's keyword order compares without lower-case copies; it must order
// exactly as the copies did, bytes above 127 and prefixes included.
TEST(Text, ILessOrdersAsTheLowerCaseCopies) {
  const std::vector<std::string> words = {"",   "a",      "A",   "ab",  "aB", "Ab", "b",    "access", "Access", "acl",
                                          "ip", "IP nat", "ip_", "ip-", "z",  "[",  "\xe9", "\xc9t",  "\x7f",   "0"};
  for (const auto& a : words)
    for (const auto& b : words)
      EXPECT_EQ(common::ILess(a, b), common::ToLower(a) < common::ToLower(b)) << '"' << a << "\" < \"" << b << '"';
}

// What a refusal quotes of a file's line: one line, at most 80 characters.
TEST(Text, AnExcerptIsOneLineOfAtMostEightyCharacters) {
  const std::string long81(81, 'x');
  const std::string accents = std::string(79, 'a') + "\xC3\xA9\xC3\xA9";  // 81 characters, é twice at the end
  struct Case {
    std::string text, excerpt;
  } cases[] = {
      {"<2501>", "<2501>"},
      {"<2501>\r[R1]\rhostname:R1\r", "<2501>"},
      {"one\r\ntwo", "one"},
      {"one\ntwo", "one"},
      {std::string(80, 'x'), std::string(80, 'x')},
      {long81, std::string(77, 'x') + "..."},
      {accents, std::string(77, 'a') + "..."},
      {std::string(76, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", std::string(76, 'a') + "\xC3\xA9..."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(common::Excerpt(c.text), c.excerpt) << c.text;
}

TEST(Text, OnlyBlankLinesAtTheEndAreDropped) {
  std::vector<std::string> lines = {"", "a", " ", "", "b", "", " \t", "\r", ""};
  common::DropTrailingBlankLines(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "a", " ", "", "b"}));
  std::vector<std::string> blank = {"", " "};
  common::DropTrailingBlankLines(blank);
  EXPECT_TRUE(blank.empty());
}
