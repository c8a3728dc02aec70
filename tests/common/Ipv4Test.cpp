/*
 * Checks the address helpers: IsIpv4 takes exactly four dotted decimals from 0 to 255 with no
 * leading zero, sign, blank or stray dot, and ParseIpv4 and FormatIpv4 round-trip. NetworkText
 * masks an address and yields empty for a malformed one.
 */
#include <gtest/gtest.h>

#include "common/Ipv4.h"

using namespace common;

TEST(Ipv4, ParseAcceptsOnlyFourNumbersUpTo255) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"10.1.1.1", true},   {"0.0.0.0", true},     {"255.255.255.255", true}, {"256.1.1.1", false},
      {"10.1.1", false},    {"10.1.1.1.1", false}, {"a.b.c.d", false},        {"10..1.1", false},
      {"", false},          {"-1.1.1.1", false},   {"1.1.1.1 ", false},       {"9999999999.1.1.1", false},
      {"10.1.1.01", false}, {"010.1.1.1", false},  {"10.00.1.1", false},      {"10.0.1.0", true},
      {"10.1.1.1.", false}, {".10.1.1.1", false},
  };
  for (auto& c : cases) EXPECT_EQ(IsIpv4(c.text), c.ok) << c.text;
  EXPECT_EQ(FormatIpv4(*ParseIpv4("192.168.1.20")), "192.168.1.20");
}

TEST(Ipv4, NetworkTextAsTheLegacyComputedIt) {
  // Each octet is ANDed with the mask's: 77 AND 0 leaves 10.1.1.0.
  EXPECT_EQ(NetworkText("10.1.1.77", "255.255.255.0"), "10.1.1.0");
  EXPECT_EQ(NetworkText("10.1.1.77", "255.255.255.0.9"), "10.1.1.0");  // only four parts count
  EXPECT_EQ(NetworkText("UA", "255.0.0.0"), "");
  EXPECT_EQ(NetworkText("10.1.1", "255.255.255.0"), "");
  EXPECT_EQ(NetworkText("10.x.1.1", "255.255.255.0"), "");
}

TEST(Ipv4, WildcardsAndNumericOrder) {
  // Wildcard bits are ignored, so only 10.1 must match here.
  EXPECT_TRUE(MatchWildcard(*ParseIpv4("10.1.5.9"), *ParseIpv4("10.1.0.0"), *ParseIpv4("0.0.255.255")));
  EXPECT_FALSE(MatchWildcard(*ParseIpv4("10.2.5.9"), *ParseIpv4("10.1.0.0"), *ParseIpv4("0.0.255.255")));
  // As text "9" sorts after "10"; this comparison is numeric.
  EXPECT_TRUE(Ipv4Less("9.1.1.1", "10.1.1.1"));
  EXPECT_FALSE(Ipv4Less("10.1.1.1", "9.1.1.1"));
}
