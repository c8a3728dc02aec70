// Access-list entries, their removal, and lists applied to interfaces.
#include "commands/AreaFixture.h"
#include "support/TestDb.h"

using namespace areatest;

namespace {

// Each helper fills args by parsing the line against a pattern and then calls the executor
// directly, without the console. An "_" in the pattern marks the word that is taken as a value.
class AccessListsTest : public AreaTest {
 protected:
  void Entry(const std::string& line, const std::string& pattern) {
    Type(line, pattern);
    commands::acl::AddAccessListEntry(s, s.pos.CurDeviceColumn, args);
  }
  void Group(const std::string& list, const std::string& dir) {
    Type("ip access-group " + list + " " + dir, "ip access-group _ " + dir);
    commands::acl::ApplyAccessGroup(s, Here(), args);
  }
  void NoGroup(const std::string& list, const std::string& dir) {
    Type("no ip access-group " + list + " " + dir, "no ip access-group _ " + dir);
    commands::acl::RemoveAccessGroup(s, Here(), args);
  }
  // Returns the inbound and outbound list numbers of a routing row, where -1 means no list.
  Rows Acl(const std::string& device, const std::string& intName) {
    return Routing("in_acl_num || ' ' || out_acl_num", device, intName);
  }
};

TEST_F(AccessListsTest, EntriesAreStoredAsTypedInTheOrderTyped) {
  struct Case {
    const char* line;
    const char* pattern;
    const char* stored;
  };
  const Case cases[] = {
      {"access-list 1 permit 10.1.1.0 0.0.0.255", "access-list _ _ _ _", "1 10.1.1.0 0.0.0.255 0 1"},
      {"access-list 1 deny 10.1.1.5", "access-list _ _ _", "1 10.1.1.5 0.0.0.0 1 1"},
      {"access-list 1 permit any", "access-list _ _ any", "1 any any 0 1"},
      {"access-list 2 deny an", "access-list _ _ any", "2 any any 1 1"},  // the keyword decides
      {"access-list 2 DENY 192.168.0.0 0.0.255.255", "access-list _ _ _ _", "2 192.168.0.0 0.0.255.255 1 1"},
      {"access-list 2 Permit 10.1.1.5", "access-list _ _ _", "2 10.1.1.5 0.0.0.0 0 1"},
      {"access-list 1 deny 10.1.1.5", "access-list _ _ _", "1 10.1.1.5 0.0.0.0 1 1"},  // twice is twice
  };
  At("R1", "1");
  Rows expected;
  for (const auto& c : cases) {
    Entry(c.line, c.pattern);
    // "nill" is the response of a line that was accepted.
    EXPECT_EQ(s.CmdResponse, "nill") << c.line;
    expected.push_back(c.stored);
  }
  EXPECT_EQ(Entries(), expected);

  At("R2", "1");
  Entry("access-list 1 permit 10.2.0.0 0.0.255.255", "access-list _ _ _ _");
  EXPECT_EQ(Entries().back(), "1 10.2.0.0 0.0.255.255 0 2");
}

TEST_F(AccessListsTest, DeletingAListTouchesOnlyThatRoutersEntries) {
  At("R1", "1");
  Entry("access-list 1 permit any", "access-list _ _ any");
  Entry("access-list 3 permit any", "access-list _ _ any");
  At("R2", "1");
  Entry("access-list 1 deny any", "access-list _ _ any");
  AtInterface("R1", "serial0");
  Group("1", "in");

  At("R1", "1");
  Type("no access-list 1", "no access-list _");
  // Only R1's list 1 is deleted. R1's list 3 and R2's list 1 stay.
  commands::acl::DeleteAccessList(s, s.pos.CurDeviceColumn, args);
  EXPECT_EQ(Entries(), (Rows{"3 any any 0 1", "1 any any 1 2"}));
  EXPECT_EQ(Acl("R1", "Serial0"), Three("1 -1")) << "the interface keeps the number";

  AtInterface("R1", "serial0");
  Group("3", "in");
  // Serial0 still holds 1 inbound, so list 3 is refused with the taken message.
  EXPECT_EQ(s.CmdResponse, commands::acl::kAccessGroupTaken) << "until it is removed, no other list goes on";
}

TEST_F(AccessListsTest, OneListPerInterfaceAndDirection) {
  AtInterface("R1", "serial0");
  Group("1", "in");
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(Acl("R1", "Serial0"), Three("1 -1"));
  EXPECT_EQ(Acl("R2", "Serial0"), Three("-1 -1")) << "R2's Serial0 is another interface";

  // Reapplying the list an interface already holds in that direction is accepted and changes
  // nothing. A different list in the same direction is refused, while the other direction is
  // independent.
  Group("1", "in");
  EXPECT_EQ(s.CmdResponse, "nill") << "the list it holds, typed again";
  EXPECT_EQ(Acl("R1", "Serial0"), Three("1 -1"));
  Group("2", "in");
  EXPECT_EQ(s.CmdResponse, "Another access list is applied on this interface\r\nPlease remove that list");
  EXPECT_EQ(Acl("R1", "Serial0"), Three("1 -1"));
  Group("2", "out");
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(Acl("R1", "Serial0"), Three("1 2"));

  // Removing a list that is not the one held in that direction is accepted but leaves both numbers
  // as they are.
  NoGroup("2", "in");
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(Acl("R1", "Serial0"), Three("1 2")) << "list 2 is not the inbound list";
  NoGroup("1", "in");
  EXPECT_EQ(Acl("R1", "Serial0"), Three("-1 2"));
  NoGroup("2", "out");
  EXPECT_EQ(Acl("R1", "Serial0"), Three("-1 -1"));
  Group("5", "in");
  EXPECT_EQ(Acl("R1", "Serial0"), Three("5 -1")) << "a list needs no entries to be applied";
}

// An unknown device or interface is answered with a message and applies nothing. A three-octet
// address, a wildcard octet of 256 or a non-numeric list number is not found as a command. The
// Snapshot comparison proves that no table changed.
TEST_F(AccessListsTest, UnknownDeviceOrInterfaceAndBadValuesWriteNothing) {
  auto before = Snapshot();
  At("R9", "1");
  Entry("access-list 1 permit any", "access-list _ _ any");
  EXPECT_EQ(s.CmdResponse, "% Device R9 is not in the network tables; the command was not applied");
  Type("no access-list 1", "no access-list _");
  commands::acl::DeleteAccessList(s, s.pos.CurDeviceColumn, args);
  EXPECT_EQ(s.CmdResponse, "% Device R9 is not in the network tables; the command was not applied");
  AtInterface("R9", "serial0");
  Group("1", "in");
  EXPECT_EQ(s.CmdResponse, "% Device R9 is not in the network tables; the command was not applied");

  AtInterface("R1", "serial7");
  Group("1", "in");
  EXPECT_EQ(s.CmdResponse, "% Interface serial7 does not exist on this device; the command was not applied");
  NoGroup("1", "in");
  EXPECT_EQ(s.CmdResponse, "% Interface serial7 does not exist on this device; the command was not applied");

  At("R1", "1");
  for (const char* line :
       {"access-list 1 permit 10.1.1", "access-list 1 permit 10.1.1.0 0.0.0.256", "access-list x permit 10.1.1.0"}) {
    Entry(line, "access-list _ _ _ _");
    EXPECT_FALSE(s.cmd.CmdFound) << line;
  }
  EXPECT_EQ(Snapshot(), before);
}

// While a FixtureNetwork is in force, its Edge device takes the list and the entry, and the
// default network's tables stay untouched. Edge's entry carries a last field of 1, matching the
// number given to net.Device.
TEST_F(AccessListsTest, LiveTablesOfAFixtureNetwork) {
  testsupport::FixtureNetwork net(s);
  net.Device("Edge", 1);
  net.Interface("Edge", "Ethernet0", "10.0.0.1", "255.255.255.0");
  AtInterface("Edge", "ethernet0");
  Group("7", "out");
  EXPECT_EQ(Acl("Edge", "Ethernet0"), Three("-1 7"));
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE out_acl_num <> -1"), Rows{"0"})
      << "the default network is not touched while the live tables are in force";
  At("Edge", "1");
  Entry("access-list 7 permit 10.0.0.0 0.0.0.255", "access-list _ _ _ _");
  EXPECT_EQ(Entries(), Rows{"7 10.0.0.0 0.0.0.255 0 1"});
}

}  // namespace
