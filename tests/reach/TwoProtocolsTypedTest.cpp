// Two routing processes side by side, as in a migration from RIP: the lab
// "RIP on three routers" (R1 - R2 - R3 in a row over 10.1.1.0 and 10.2.2.0,
// each with its LAN 192.168.N.0, PC1 on R1's) with RIP on all three as its
// page asks, then EIGRP or OSPF on R1 and R2 only, or on all three. A
// router takes the route it trusts most, and RIP passes on only what its
// table holds by RIP: with the migration half done, R2 holds R1's LAN by
// the new process, offers R3 nothing for it, and R3 cannot answer PC1.
// R2's own RIP route to R3's LAN still reaches R1 by RIP. Done on all
// three, the new process carries every network.
//
// Each case is typed three ways: as the page goes, router by router with
// RIP first; the new process first, from R3 back, in abbreviations; and
// as the page goes, then saved and loaded back.
#include <filesystem>
#include <string>
#include <vector>

#include "TypedNetwork.h"
#include "support/SaveAndLoad.h"

namespace {

using reachtest::Hops;

struct Migration {
  const char* name;
  const char* process;  // "eigrp" or "ospf"
  bool onR3;            // the migration done on all three routers
  // How R2 and R3 list R1's LAN ("" for no route).
  const char* r2Route;
  const char* r3Route;
};

enum class Way { AsThePage, NewProcessFirstFromR3, SavedAndLoadedBack };

class TwoProtocolsTest : public reachtest::TypedNetwork, public ::testing::WithParamInterface<Migration> {
 protected:
  void Type(Way way) {
    configfiles::LoadLabFile(s, std::filesystem::path(testsupport::DataDir()) / "labs" / "rip-basic.exp");
    Lines({""});
    const Migration& m = GetParam();
    auto rip = [&](int r, bool abbreviated) {
      const std::string lan = "192.168." + std::to_string(r) + ".0";
      return std::vector<std::string>{abbreviated ? "router ri" : "router rip",
                                      (abbreviated ? "net " : "network ") + lan,
                                      (abbreviated ? "net " : "network ") + std::string("10.0.0.0"), "exit"};
    };
    auto second = [&](int r, bool abbreviated) {
      const std::string lan = "192.168." + std::to_string(r) + ".0";
      const std::string network = abbreviated ? "net " : "network ";
      if (std::string(m.process) == "eigrp")
        return std::vector<std::string>{abbreviated ? "router eig 1" : "router eigrp 1", network + lan,
                                        network + "10.0.0.0", "exit"};
      return std::vector<std::string>{abbreviated ? "router os 1" : "router ospf 1", network + lan + " 0.0.0.255 a 0",
                                      network + "10.0.0.0 0.255.255.255 area 0", "exit"};
    };
    auto configure = [&](int r, const std::vector<std::string>& lines, bool abbreviated) {
      At("R" + std::to_string(r));
      Lines({"enable", abbreviated ? "conf t" : "configure terminal"});
      testsupport::TypeLines(con, lines);
      Lines({"end"});
    };
    auto runs = [&](int r) { return r < 3 || m.onR3; };
    if (way == Way::NewProcessFirstFromR3) {
      for (int r = 3; r >= 1; --r)
        if (runs(r)) configure(r, second(r, true), true);
      for (int r = 3; r >= 1; --r) configure(r, rip(r, true), true);
      return;
    }
    for (int r = 1; r <= 3; ++r) configure(r, rip(r, false), false);
    for (int r = 1; r <= 3; ++r)
      if (runs(r)) configure(r, second(r, false), false);
    if (way == Way::SavedAndLoadedBack) testsupport::SaveAndLoadBack(s, con);
  }

  ::testing::AssertionResult Lists(const std::string& router, const std::string& show, const std::string& line) {
    const std::string shown = Said(router, show);
    return (shown.find(line) != std::string::npos ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
           << router << " " << show << ":\n"
           << shown;
  }
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
};

TEST_P(TwoProtocolsTest, EachProcessPassesOnOnlyWhatTheTableHoldsByIt) {
  const Migration& m = GetParam();
  for (Way way : {Way::AsThePage, Way::NewProcessFirstFromR3, Way::SavedAndLoadedBack}) {
    SCOPED_TRACE("typed " + std::to_string(static_cast<int>(way)));
    Type(way);
    EXPECT_TRUE(Lists("R2", "show ip route", m.r2Route));
    // R2's RIP process holds no route to R1's LAN, whose route by the
    // process R2 trusts more wins.
    EXPECT_FALSE(Lists("R2", "show ip rip database", "192.168.1.0/24"));
    if (*m.r3Route) {
      EXPECT_TRUE(Lists("R3", "show ip route", m.r3Route));
      EXPECT_FALSE(Lists("R3", "show ip route", "R    192.168.1.0/24"));
      EXPECT_TRUE(Pings("PC1", "192.168.3.1"));
      EXPECT_TRUE(Pings("R3", "192.168.1.1"));
      EXPECT_EQ(Traced("R3", "192.168.1.1"), (Hops{"10.2.2.2", "10.2.2.1", "10.1.1.2", "10.1.1.1", "192.168.1.1"}));
      continue;
    }
    EXPECT_FALSE(Lists("R3", "show ip route", "192.168.1.0"));
    EXPECT_FALSE(Lists("R3", "show ip rip database", "192.168.1.0/24"));
    // The echo gets there by R1's RIP route, which R2 gave it from its own
    // RIP route to R3's LAN; R3 has no way back.
    EXPECT_TRUE(Lists("R1", "show ip route", "R    192.168.3.0/24 [120/2] via 10.1.1.2, 00:00:08, Serial0"));
    EXPECT_TRUE(Lists("R2", "show ip rip database", "192.168.3.0/24\n    [1] via 10.2.2.2, 00:00:08, Serial1"));
    EXPECT_TRUE(Pings("R2", "192.168.3.1"));
    EXPECT_TRUE(Pings("R2", "192.168.1.1"));
    EXPECT_FALSE(Pings("PC1", "192.168.3.1"));
    EXPECT_FALSE(Pings("R3", "192.168.1.1"));
    EXPECT_EQ(Traced("R3", "192.168.1.1"), Hops{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Migrations, TwoProtocolsTest,
    ::testing::Values(
        Migration{"EigrpOnR1AndR2", "eigrp", false, "D    192.168.1.0/24 [90/2195456] via 10.1.1.1, 00:00:08, Serial0",
                  ""},
        Migration{"OspfOnR1AndR2", "ospf", false, "O    192.168.1.0/24 [110/74] via 10.1.1.1, 00:00:08, Serial0", ""},
        Migration{"EigrpOnAllThree", "eigrp", true, "D    192.168.1.0/24 [90/2195456] via 10.1.1.1, 00:00:08, Serial0",
                  "D    192.168.1.0/24 [90/2707456] via 10.2.2.1, 00:00:08, Serial0"},
        Migration{"OspfOnAllThree", "ospf", true, "O    192.168.1.0/24 [110/74] via 10.1.1.1, 00:00:08, Serial0",
                  "O    192.168.1.0/24 [110/138] via 10.2.2.1, 00:00:08, Serial0"}),
    [](const ::testing::TestParamInfo<Migration>& info) { return std::string(info.param.name); });

}  // namespace
