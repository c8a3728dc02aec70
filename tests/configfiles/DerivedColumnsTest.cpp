// What a file carries that follows from the rest of the network (a
// router's id, what each end of a cable sees of the other, whether a router
// translates) no command stores: a file takes it from the network model when
// it is written, and every producer of files gives the same values.
#include <algorithm>
#include <filesystem>

#include "ConfigFixture.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "net/tables/SavedColumns.h"
#include "support/TypedConsole.h"

namespace configtest {
namespace {

using Strings = std::vector<std::string>;

class DerivedColumnsTest : public ConfigTest {
 protected:
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};

  void At(const std::string& device, std::initializer_list<std::string_view> lines) {
    testsupport::MoveConsoleTo(s, con, device);
    testsupport::TypeLines(con, {"enable", "configure terminal"});
    testsupport::TypeLines(con, lines);
    testsupport::TypeLines(con, {"end"});
  }
  Strings Saved() {
    auto file = dir / "derived.con";
    std::string why;
    EXPECT_TRUE(configfiles::SaveConfig(s, file, &why)) << why;
    return Lines(file);
  }
};

// Each routing record (`<routing information>`) as "device interface
// next_hopip next_hopmask", in file order.
Strings NextHops(const Strings& lines) {
  const auto columns = net::tables::SavedColumnsOf("route_ip");
  const auto at = [&](std::string_view c) { return std::find(columns->begin(), columns->end(), c) - columns->begin(); };
  Strings out;
  auto k = std::find(lines.begin(), lines.end(), configfiles::marker::kRouting) + 1;
  while (k != lines.end() && *k != configfiles::marker::kOspf) {
    const std::string device = k[1].substr(1, k[1].size() - 2);
    const auto values = k + 2;
    out.push_back(device + " " + values[at("int_name")] + " " + values[at("next_hopip")] + " " +
                  values[at("next_hopmask")]);
    k = values + static_cast<long>(columns->size());
  }
  return out;
}

// The values of one column of a device-keyed section ("virtual link",
// "nat device"), as "device value", where the value stands at `position`.
Strings SectionValues(const Strings& lines, std::string_view mark, std::size_t position) {
  Strings out;
  auto k = std::find(lines.begin(), lines.end(), mark) + 1;
  for (auto begin = k; k != lines.end() && !configfiles::marker::IsSection(*k); ++k)
    if (*k == configfiles::marker::kEndOfRecord) {
      out.push_back(begin[1] + " " + begin[position]);
      begin = k + 1;
    }
  return out;
}

Strings Matching(const Strings& all, const std::string& prefix) {
  Strings out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](auto& l) { return l.starts_with(prefix); });
  return out;
}

TEST_F(DerivedColumnsTest, TheFileTakesThemFromTheModelAndTheTablesKeepNone) {
  con.Open();
  testsupport::TypeLines(con, {""});
  At("R1", {"interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "interface loopback 0",
            "ip address 9.9.9.9 255.255.255.255", "exit", "ip nat inside source static 192.168.1.10 200.1.1.10"});
  At("R2", {"interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown", "interface ethernet 0",
            "ip address 192.168.2.1 255.255.255.0", "no shutdown"});
  Strings file = Saved();
  EXPECT_EQ(Matching(NextHops(file), "R1 Serial0 "), Strings{"R1 Serial0 10.1.1.2 255.255.255.0"});
  EXPECT_EQ(Matching(NextHops(file), "R2 Serial0 "), Strings{"R2 Serial0 10.1.1.1 255.255.255.0"});
  EXPECT_EQ(Matching(NextHops(file), "R2 Ethernet0 "), Strings{"R2 Ethernet0 UA UA"}) << "no cable";
  // The router id: a loopback's address before any other, else the highest
  // address of an interface that is up; none without one.
  const Strings ids = SectionValues(file, configfiles::marker::kVirtualLink, 2);
  EXPECT_EQ(Matching(ids, "R1 "), Strings{"R1 9.9.9.9"});
  EXPECT_EQ(Matching(ids, "R2 "), Strings{"R2 192.168.2.1"});
  EXPECT_EQ(Matching(ids, "R3 "), Strings{"R3 UA"});
  const Strings nat = SectionValues(file, configfiles::marker::kNatDevice, 2);
  EXPECT_EQ(Matching(nat, "R1 "), Strings{"R1 1"});
  EXPECT_EQ(Matching(nat, "R2 "), Strings{"R2 0"});

  EXPECT_EQ(One("SELECT group_concat(DISTINCT next_hopip || ' ' || next_hopmask) FROM route_ip_def"), "UA UA");
  EXPECT_EQ(One("SELECT group_concat(DISTINCT device_id) FROM ospf_dev_def"), "UA");
  EXPECT_EQ(One("SELECT group_concat(DISTINCT nat_status) FROM nat_dev_def"), "0");

  // An address taken away: the id goes to the address left, then to none;
  // the far end of the cable sees none.
  At("R2", {"interface ethernet 0", "no ip address"});
  EXPECT_EQ(Matching(SectionValues(Saved(), configfiles::marker::kVirtualLink, 2), "R2 "), Strings{"R2 10.1.1.2"});
  At("R2", {"interface serial 0", "no ip address"});
  file = Saved();
  EXPECT_EQ(Matching(NextHops(file), "R1 Serial0 "), Strings{"R1 Serial0 UA UA"});
  EXPECT_EQ(Matching(SectionValues(file, configfiles::marker::kVirtualLink, 2), "R2 "), Strings{"R2 UA"});
}

// A lab file from the lab build and the same network saved by Save Config
// carry the same peer addresses.
TEST_F(DerivedColumnsTest, TheLabBuildAndSaveConfigGiveTheSame) {
  for (const char* lab : {"rip-basic.exp", "frame-relay.exp", "nat.exp"}) {
    SCOPED_TRACE(lab);
    const auto file = ShippedLab(lab);
    configfiles::LoadLabFile(s, file);
    Strings built = NextHops(Lines(file)), saved = NextHops(Saved());
    std::sort(built.begin(), built.end());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, built);
    EXPECT_NE(std::find_if(built.begin(), built.end(), [](auto& l) { return !l.ends_with(" UA UA"); }), built.end())
        << "a lab's cables see the far end's address";
  }
}

}  // namespace
}  // namespace configtest
