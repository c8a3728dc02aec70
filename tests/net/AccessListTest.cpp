// The one access-list evaluator: filtering on interfaces and selecting
// addresses for NAT read the same entries the same way, and differ only in
// what a list without entries means.
#include <gtest/gtest.h>

#include "common/Ipv4.h"
#include "net/Network.h"

namespace {

net::Addr A(const char* text) { return *common::ParseIpv4(text); }

net::AclEntry Entry(const char* ip, const char* wildcard, bool deny) {
  net::AclEntry e;
  e.any = std::string(ip) == "any";
  if (!e.any) e.address = A(ip), e.wildcard = A(wildcard);
  e.deny = deny;
  return e;
}

TEST(AccessListTest, FirstMatchDecidesAndTheRestIsDenied) {
  const net::AccessList list{Entry("192.168.1.12", "0.0.0.0", true), Entry("192.168.1.0", "0.0.0.255", false)};
  struct Case {
    const char* source;
    bool permitted;
  } cases[] = {
      {"192.168.1.12", false},  // the deny before the broader permit wins
      {"192.168.1.10", true},
      {"192.168.2.10", false},  // nothing matches: denied
  };
  for (const auto& c : cases) {
    EXPECT_EQ(net::Permits(&list, A(c.source)), c.permitted) << c.source;
    EXPECT_EQ(net::Selects(&list, A(c.source)), c.permitted) << c.source;
  }
}

TEST(AccessListTest, AnEmptyOrMissingListFiltersNothingAndSelectsNothing) {
  const net::AccessList empty;
  EXPECT_TRUE(net::Permits(nullptr, A("10.0.0.1")));
  EXPECT_TRUE(net::Permits(&empty, A("10.0.0.1")));
  EXPECT_FALSE(net::Selects(nullptr, A("10.0.0.1")));
  EXPECT_FALSE(net::Selects(&empty, A("10.0.0.1")));
}

TEST(AccessListTest, ASenderWithoutAddressMatchesOnlyAny) {
  const net::AccessList hosts{Entry("10.0.0.0", "255.255.255.255", false)};
  const net::AccessList any{Entry("any", "", false)};
  EXPECT_FALSE(net::Permits(&hosts, std::nullopt));
  EXPECT_TRUE(net::Permits(&any, std::nullopt));
}

}  // namespace
