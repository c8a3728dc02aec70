// The rules that decide which addresses a "network" command covers.
#include <gtest/gtest.h>

#include "commands/routing/NetworkMatch.h"

namespace {

using commands::ClassfulMatch;
using commands::NetworkCovers;
using commands::SubnetMatch;
using commands::WildcardMatch;

// One table row: the interface address, a mask or wildcard, the network as typed, and the result
// the function under test must give.
struct Case {
  // maskOrWildcard holds a subnet mask for SubnetMatch and NetworkCovers and a wildcard for
  // WildcardMatch; ClassfulMatch ignores it.
  const char *address, *maskOrWildcard, *network;
  bool match;
};

TEST(NetworkMatchTest, SubnetMatchIsTheInterfacesOwnSubnet) {
  for (const Case& c :
       {Case{"10.1.1.1", "255.255.255.0", "10.1.1.0", true}, Case{"10.1.1.1", "255.255.255.0", "10.0.0.0", false},
        Case{"200.1.1.33", "255.255.255.224", "200.1.1.32", true},
        Case{"10.1.1.1", "255.255.255.0", "10.1.1.00", false},  // no address
        Case{"UA", "UA", "10.1.1.0", false}, Case{"", "", "", false},
        Case{"10.1.1", "255.255.255.0", "10.1.1.0", false}})
    EXPECT_EQ(SubnetMatch(c.address, c.maskOrWildcard, c.network), c.match) << c.address << " " << c.network;
}

TEST(NetworkMatchTest, RipAndEigrpCoverTheWholeClassfulNetworkOfWhatIsTyped) {
  for (const Case& c :
       {Case{"10.1.1.1", "255.255.255.0", "10.0.0.0", true}, Case{"10.2.2.1", "255.255.255.0", "10.2.2.0", true},
        Case{"10.2.2.1", "255.255.255.0", "10.2.0.0", true},  // the class of what is typed
        Case{"10.2.2.1", "255.255.255.0", "10.1.1.0", true}, Case{"10.2.2.1", "255.255.255.0", "11.2.2.0", false},
        Case{"172.17.5.1", "255.255.255.0", "172.16.5.0", false},
        Case{"192.168.2.1", "255.255.255.0", "192.168.1.0", false},
        Case{"172.16.5.1", "255.255.255.0", "172.16.0.0", true},
        Case{"172.16.5.1", "255.255.255.0", "172.0.0.0", false},
        Case{"192.168.1.65", "255.255.255.192", "192.168.1.0", true},
        Case{"192.168.1.65", "255.255.255.192", "192.168.1.64", true},
        Case{"10.1.1.1", "UA", "10.0.0.0", false},  // no mask, no network
        Case{"UA", "UA", "10.0.0.0", false}})
    EXPECT_EQ(NetworkCovers(c.address, c.maskOrWildcard, c.network), c.match) << c.address << " " << c.network;
}

// The class of the address sets how many leading octets must agree. 127, 224 and 0 addresses never
// match.
TEST(NetworkMatchTest, ClassfulMatchByFirstOctet) {
  for (const Case& c :
       {Case{"10.9.9.9", "", "10.0.0.0", true}, Case{"172.16.1.5", "", "172.16.0.0", true},
        Case{"172.16.1.5", "", "172.16.1.0", true}, Case{"172.16.1.5", "", "172.17.1.0", false},
        Case{"200.1.2.3", "", "200.1.2.0", true}, Case{"127.1.1.1", "", "127.0.0.0", false},
        Case{"224.0.0.5", "", "224.0.0.0", false}, Case{"0.1.1.1", "", "0.0.0.0", false}, Case{"UA", "", "UA", false}})
    EXPECT_EQ(ClassfulMatch(c.address, c.network), c.match) << c.address << " " << c.network;
}

TEST(NetworkMatchTest, WildcardComparesBitByBit) {
  // Argument order here is address, network, wildcard, unlike the other functions, which take the
  // mask second.
  for (const Case& c :
       {Case{"10.1.1.7", "0.0.0.255", "10.1.1.0", true}, Case{"10.1.2.1", "0.0.0.255", "10.1.1.0", false},
        Case{"10.1.1.200", "0.0.0.3", "10.1.1.0", false},  // only the two low bits are free
        Case{"10.1.1.2", "0.0.0.3", "10.1.1.0", true}, Case{"10.1.1.4", "0.0.0.3", "10.1.1.0", false},
        Case{"10.1.3.9", "0.0.1.255", "10.1.2.0", true}, Case{"10.1.4.9", "0.0.1.255", "10.1.2.0", false},
        Case{"192.168.5.5", "255.255.255.255", "10.1.1.0", true}, Case{"010.1.1.1", "0.0.0.255", "10.1.1.0", false},
        Case{"UA", "255.255.255.255", "0.0.0.0", false}})
    EXPECT_EQ(WildcardMatch(c.address, c.network, c.maskOrWildcard), c.match) << c.address << " " << c.maskOrWildcard;
}

}  // namespace
