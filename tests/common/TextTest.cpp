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
