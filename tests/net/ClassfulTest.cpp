// The one rule for an address's classful network, which RIP's and EIGRP's
// statements, their summaries and the routing table's headings all read.
#include <gtest/gtest.h>

#include "common/Ipv4.h"
#include "net/Classful.h"

namespace {

TEST(ClassfulTest, AnAddressLiesInItsClassAOrBOrCNetwork) {
  struct Case {
    const char* address;
    const char* network;
    const char* mask;
  } cases[] = {
      {"10.2.3.4", "10.0.0.0", "255.0.0.0"},       {"126.255.1.1", "126.0.0.0", "255.0.0.0"},
      {"128.1.3.4", "128.1.0.0", "255.255.0.0"},   {"172.16.3.4", "172.16.0.0", "255.255.0.0"},
      {"200.1.3.4", "200.1.3.0", "255.255.255.0"}, {"223.1.2.3", "223.1.2.0", "255.255.255.0"},
  };
  for (const auto& c : cases) {
    const auto major = net::MajorNetwork(*common::ParseIpv4(c.address));
    ASSERT_TRUE(major) << c.address;
    EXPECT_EQ(common::FormatIpv4(major->network), c.network) << c.address;
    EXPECT_EQ(common::FormatIpv4(major->mask), c.mask) << c.address;
  }
  for (const char* none : {"0.1.1.1", "127.0.0.1", "224.0.0.5", "255.255.255.255"})
    EXPECT_FALSE(net::MajorNetwork(*common::ParseIpv4(none))) << none;
}

}  // namespace
