// The pieces of the path search: the record of found paths, the tests of one
// interface, access lists and NAT lookups.
#include "ReachFixture.h"
#include "reach/ModRoutSim.h"
#include "reach/Walk.h"

namespace {

namespace R = reach::ModRoutSim;
using reachtest::ReachTest;
using Path = std::vector<std::string>;

// After ResetPathRecord, PathHops opens with one empty entry, and PathStarts holds 0 followed by
// the last hop index of each recorded path. a, b fill indexes 1–2, so 2 is stored; c to f fill
// 3–6, so 6 is stored.
TEST_F(ReachTest, RecordAppendsNewPathsOnceAndRefusesLoopsThroughThePrefix) {
  R::ResetPathRecord(search);
  search.PathDestIp = "9.9.9.9";
  R::RecordPath(search, {"a", "b"});
  R::RecordPath(search, {"c", "d", "e", "f"});
  EXPECT_EQ(search.PathStarts, (std::vector<long long>{0, 2, 6}));
  EXPECT_EQ(search.PathHops, (Path{"", "a", "b", "c", "d", "e", "f"}));

  // A path that is an unbroken run inside an earlier one adds nothing. It also sets
  // PathSearchDone.
  R::RecordPath(search, {"d", "e"});  // a run inside an earlier path
  EXPECT_EQ(R::PathCount(search), 2);
  EXPECT_TRUE(search.PathSearchDone);

  // PathFirstIdx and PathLastIdx mark hops 3 and 4 (c, d) of the record as the prefix to prepend;
  // index 5 is not included. Recording x, d repeats d from that prefix, which would make a loop,
  // so it is refused.
  search.PathFirstIdx = 3;
  search.PathLastIdx = 5;  // prefix c, d
  R::RecordPath(search, {"x", "d"});
  EXPECT_EQ(R::PathCount(search), 2) << "the prefix meets the walk";
  search.PathDestIp = "d";
  R::RecordPath(search, {"x", "d"});
  EXPECT_EQ(search.PathCandidate, (Path{"c", "x", "d"})) << "a prefix entry equal to the destination is left out";
  EXPECT_EQ(R::PathCount(search), 3);
}

// Recording twice as many distinct paths as the limit leaves exactly kMaxPathsPerSeries. Recording
// does not fail once the limit is reached.
TEST_F(ReachTest, RecordKeepsABoundedNumberOfPaths) {
  R::ResetPathRecord(search);
  for (int i = 0; i < 2 * reach::kMaxPathsPerSeries; ++i) R::RecordPath(search, {"a" + std::to_string(i), "b"});
  EXPECT_EQ(R::PathCount(search), reach::kMaxPathsPerSeries);
}

TEST_F(ReachTest, SubnetProtocolAndStatusOfOneInterface) {
  Chain();
  struct Case {
    std::string nhIp, nhMask;
    bool same;
  } cases[] = {
      {"10.1.1.2", "255.255.255.252", true},
      {"10.1.2.2", "255.255.0.0", false},
      {"010.1.1.2", "255.255.255.252", true},
      {"UA", "255.255.255.252", false},
      {"10.1.1.2", "", false},
  };
  for (const auto& c : cases) {
    SetColumn("R1", "Serial0", "next_hopip", c.nhIp);
    SetColumn("R1", "Serial0", "next_hopmask", c.nhMask);
    EXPECT_EQ(R::IsLinkOnSameSubnet(s, search, "10.1.1.1"), c.same) << c.nhIp << " " << c.nhMask;
  }
  EXPECT_FALSE(R::IsLinkOnSameSubnet(s, search, "10.99.0.1")) << "no row";

  // The protocol lookup is given the route table through PathProtocolTable before it is called. A
  // protocol letter only matches the interface holding the address asked about.
  search.PathProtocolTable = s.T(store::Tbl::RouteIp);
  SetColumn("R1", "Serial0", "nw_protocol", "r");
  EXPECT_TRUE(R::IsProtocolOnInterface(s, search, "r", "10.1.1.1"));
  EXPECT_FALSE(R::IsProtocolOnInterface(s, search, "o", "10.1.1.1"));
  EXPECT_FALSE(R::IsProtocolOnInterface(s, search, "r", "10.99.0.1"));

  // The interface status follows Shut. An address that no interface holds reads as down, just as
  // the other two lookups answer false for it.
  EXPECT_TRUE(R::GetInterfaceStatus(s, search, "10.1.1.1"));
  Shut("R1", "Serial0");
  EXPECT_FALSE(R::GetInterfaceStatus(s, search, "10.1.1.1"));
  EXPECT_FALSE(R::GetInterfaceStatus(s, search, "10.99.0.1"));
}

TEST_F(ReachTest, AccessListsDecideByTheFirstMatchingEntryOfTheInterfacesDevice) {
  Chain();
  const long long r2 = DevNo("R2"), r1 = DevNo("R1");
  auto entry = [&](long long list, const std::string& ip, const std::string& wild, int deny, long long dev) {
    db.Exec("INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (?, ?, ?, ?, ?)",
            {list, ip, wild, deny, dev});
  };
  entry(10, "10.1.1.5", "0.0.0.0", 1, r2);
  entry(10, "10.1.1.0", "0.0.0.255", 0, r2);
  entry(20, "10.1.0.1", "0.0.255.0", 0, r2);
  entry(30, "any", "any", 0, r2);
  entry(40, "10.0.0.0", "255.255.255.255", 1, r1);  // another device's list 40
  struct Case {
    long long list;
    std::string source;
    bool pass;
  } cases[] = {
      {-1, "10.9.9.9", true},    {10, "10.1.1.5", false}, {10, "10.1.1.6", true}, {10, "10.1.2.77", false},
      {20, "10.1.9.1", true},    {20, "10.1.9.2", false}, {30, "10.7.7.7", true}, {30, "unassigned", true},
      {10, "unassigned", false}, {40, "10.9.9.9", true},
  };
  for (const auto& c : cases) {
    SetColumn("R2", "Serial0", "in_acl_num", c.list);
    search.AclSourceIp = c.source;
    EXPECT_EQ(R::CheckAccessList(s, search, "10.1.1.2", "inbound_check"), c.pass) << c.list << " " << c.source;
    EXPECT_TRUE(R::CheckAccessList(s, search, "10.1.1.2", "outbound_check")) << "outbound reads its own column";
  }
  EXPECT_TRUE(R::CheckAccessList(s, search, "10.99.0.1", "inbound_check"));
}

// The fixture makes R1 translating (nat_status 1), with Ethernet0 inside and Serial0 outside. It
// puts the console on PC1 and starts both the path search and the ping at R1.
class NatTest : public ReachTest {
 protected:
  void SetUp() override {
    Chain();
    db.Exec("UPDATE " + s.T(store::Tbl::NatDev) + " SET nat_status = 1 WHERE dev_name = 'R1'");
    SetColumn("R1", "Ethernet0", "nat_inside_int", 1);
    SetColumn("R1", "Serial0", "nat_outside_int", 1);
    At("PC1");
    search.PathSrcDevice = search.PingFromDevice = "R1";
  }
  // This inserts a static inside-local to inside-global pair on R1; the protocol column defaults
  // to d.
  void Static(const std::string& local, const std::string& global, const std::string& proto = "d") {
    db.Exec("INSERT INTO " + s.T(store::Tbl::NatInout) +
                " (inside_local, inside_global, in_gl_rprot, ref) VALUES (?, ?, ?, ?)",
            {local, global, proto, DevNo("R1")});
  }
  // This inserts a pool on R1 bound to an access list, plus one permit entry covering the
  // permitted address's /24.
  void Pool(const std::string& begin, const std::string& end, long long list, const std::string& permitted) {
    db.Exec(
        "INSERT INTO nat_pool (pool_name, beg_in_global, end_in_global, subnet_mask, accesslist_num, dev_ref) "
        "VALUES ('p', ?, ?, '255.255.255.0', ?, ?)",
        {begin, end, list, DevNo("R1")});
    db.Exec(
        "INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (?, ?, '0.0.0.255', 0, ?)",
        {list, permitted, DevNo("R1")});
  }
};

// The returned address list ends with an empty entry, so {""} means no translated source. With a
// static entry for the PC, the source becomes R1's outside address 10.1.1.1.
TEST_F(NatTest, SourcesBehindTheRouterAreItsOutsideAddresses) {
  EXPECT_TRUE(R::IsNatEnabled(s, search));
  EXPECT_EQ(R::GetNatSourceAddresses(s, search, "R1"), Path{""}) << "nothing translates the PC";

  Static("10.0.0.20", "10.1.1.3");
  EXPECT_EQ(R::GetNatSourceAddresses(s, search, "R1"), (Path{"10.1.1.1", ""}));

  SetColumn("R1", "Ethernet0", "nat_inside_int", 0);
  EXPECT_EQ(R::GetNatSourceAddresses(s, search, "R1"), Path{""}) << "the segment is not behind an inside interface";

  s.CurDeviceKind = store::DeviceKind::Router;
  EXPECT_FALSE(R::IsNatEnabled(s, search)) << "a router console never starts behind NAT";
}

TEST_F(NatTest, PoolsAdmitWhatTheirAccessListPermits) {
  struct Entry {
    std::string ip, wildcard;
    bool deny;
  };
  struct Case {
    std::vector<Entry> list;
    bool admitted;
  } cases[] = {
      {{{"10.0.0.0", "0.0.0.255", false}}, true},   // the PC's network
      {{{"10.0.0.20", "0.0.0.0", false}}, true},    // the PC itself
      {{{"10.0.0.21", "0.0.0.0", false}}, false},   // another host
      {{{"10.0.1.0", "0.0.0.255", false}}, false},  // another network
      {{{"any", "", false}}, true},
      {{{"10.0.0.20", "0.0.0.0", true}, {"10.0.0.0", "0.0.0.255", false}}, false},  // the first match decides
      {{{"10.0.0.30", "0.0.0.0", true}, {"10.0.0.0", "0.0.0.255", false}}, true},
  };
  for (const auto& c : cases) {
    db.Exec("DELETE FROM nat_pool");
    db.Exec("DELETE FROM access_list");
    db.Exec(
        "INSERT INTO nat_pool (pool_name, beg_in_global, end_in_global, subnet_mask, accesslist_num, dev_ref) "
        "VALUES ('p', '10.1.1.1', '10.1.1.2', '255.255.255.0', 5, ?)",
        {DevNo("R1")});
    for (const auto& e : c.list)
      db.Exec("INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (5, ?, ?, ?, ?)",
              {e.ip, e.wildcard, e.deny ? 1 : 0, DevNo("R1")});
    EXPECT_EQ(R::GetNatSourceAddresses(s, search, "R1"), c.admitted ? (Path{"10.1.1.1", ""}) : (Path{""}))
        << c.list.front().ip << " " << c.list.front().wildcard;
  }
}

// From R1's console, a ping to the PC's inside-global address answers with an echo. Any nat_status
// other than 1 stops this.
TEST_F(NatTest, InsideGlobalAddressesOfTheSourceAnswerAtOnce) {
  Static("10.0.0.20", "200.0.0.5");
  s.CurDeviceKind = store::DeviceKind::Router;
  At("R1");
  EXPECT_EQ(Type("ping 200.0.0.5"), reachtest::Echo("200.0.0.5"));
  db.Exec("UPDATE " + s.T(store::Tbl::NatDev) + " SET nat_status = 2 WHERE dev_name = 'R1'");
  EXPECT_NE(Type("ping 200.0.0.5"), reachtest::Echo("200.0.0.5")) << "only the status 1 counts";
}

// The outside entry is looked up on the device passed in. Each call rewrites NatNoOutsideEntry, so
// a miss on R2 followed by a hit on R1 clears the flag again.
TEST_F(NatTest, HopsReadTheirOwnOutsideEntries) {
  db.Exec("INSERT INTO " + s.T(store::Tbl::NatInout) +
              " (outside_local, outside_global, ref) VALUES ('10.0.0.20', '10.1.1.9', ?)",
          {DevNo("R1")});
  search.PathHopIp = "10.1.1.1";
  EXPECT_TRUE(R::FindNatOutsideEntry(s, search, "R1"));
  EXPECT_FALSE(search.NatNoOutsideEntry);
  EXPECT_TRUE(R::GetOutsideLocalAddress(s, search, "10.1.1.1", "255.255.255.0", "10.1.1.9", "R1"))
      << "the outside global maps onto an address behind R1";
  EXPECT_FALSE(R::GetOutsideLocalAddress(s, search, "10.1.1.1", "255.255.255.0", "10.1.1.2", "R1"));

  EXPECT_FALSE(R::FindNatOutsideEntry(s, search, "R2"));
  EXPECT_TRUE(search.NatNoOutsideEntry);
  EXPECT_TRUE(R::FindNatOutsideEntry(s, search, "R1"));
  EXPECT_FALSE(search.NatNoOutsideEntry) << "one device's state does not stick to the next";
}

TEST_F(ReachTest, SegmentLookupsChooseSourcesAndCandidates) {
  Chain();
  net().SwitchAddress("SW", "10.0.0.5", "255.255.255.0");
  At("SW");
  EXPECT_EQ(R::GetPingSourceAddress(s, search), "10.0.0.5");
  EXPECT_EQ(R::GetSwitchMasters(s), (Path{"", "R1"}));
  At("PC1");
  EXPECT_EQ(R::GetPingSourceAddress(s, search), "10.0.0.20");
  At("R1");
  EXPECT_EQ(R::GetPingSourceAddress(s, search), "");

  search.PathSrcDevice = "R2";
  EXPECT_EQ(R::GetMasterIps(s, search, "10.0.0.20"), (Path{"", "10.0.0.1"}));
  db.Exec("UPDATE " + s.T(store::Tbl::NatDev) + " SET nat_status = 1 WHERE dev_name = 'R1'");
  EXPECT_EQ(R::GetMasterIps(s, search, "10.0.0.20"), Path{""}) << "a translating router hides its segment";
  search.PathSrcDevice = "R1";
  EXPECT_EQ(R::GetMasterIps(s, search, "10.0.0.20"), (Path{"", "10.0.0.1"})) << "unless the search starts there";
}

}  // namespace
