// A record section's values are read by their columns' kinds. Files saved
// by earlier builds (the frozen corpus) and networks typed at the console
// and saved by this build, each record damaged as a hand edit or a broken
// copy damages it: a line lost, a line doubled, one value changed. Each
// damaged file is refused, or it loads exactly as the undamaged one does:
// no value moves into another column, no record vanishes.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "ConfigFixture.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/RecordSections.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "net/tables/SavedColumnKinds.h"
#include "store/NetDiagram.h"
#include "support/TypedConsole.h"

namespace configtest {
namespace {

using configfiles::LoadError;
using net::tables::RecordTable;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A record of a record section: its first value line and its value lines.
struct Record {
  std::string_view section;
  RecordTable table;
  std::size_t begin = 0, values = 0;
  bool only = false;  // the only record of its section
};

std::vector<Record> RecordsOf(const Strings& lines) {
  std::vector<Record> records;
  const auto sections = std::span(configfiles::kRecordSections);
  for (std::size_t n = 0; n < sections.size(); ++n) {
    const auto [mark, table] = sections[n];
    auto at = std::find(lines.begin(), lines.end(), mark);
    if (at == lines.end()) continue;
    const auto stop = n + 1 < sections.size() ? std::find(at, lines.end(), sections[n + 1].first) : lines.end();
    std::size_t begin = static_cast<std::size_t>(at - lines.begin()) + 1;
    for (std::size_t i = begin; i < static_cast<std::size_t>(stop - lines.begin()); ++i)
      if (lines[i] == "EOR") {
        records.push_back({mark, table, begin, i - begin});
        begin = i + 1;
      }
    if (!records.empty() && records.back().table == table &&
        (records.size() == 1 || records[records.size() - 2].table != table))
      records.back().only = true;
  }
  return records;
}

// A network whose records are damaged: a file of the frozen corpus as it
// was saved, or with lines typed on it and saved by this build.
struct Source {
  std::string name;
  std::string corpusFile;
  Strings typed;  // "{DEVICE NAME}" moves the console
  bool saved = false;
};

std::vector<Source> Sources() {
  std::vector<Source> sources;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SAVED_CORPUS_DIR))
    if (entry.path().extension() == ".con") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) sources.push_back({f.stem().string(), f.filename().string(), {}});
  // A static MAC entry on the switch of VLANs and port security.
  sources.push_back({"typed_switch",
                     "switch-basic.con",
                     {"{DEVICE SW1}", "", "enable", "configure terminal",
                      "mac-address-table static 0010.7b00.0002 vlan 10 interface FastEthernet 0/3", "end"},
                     true});
  // A second pool, overloaded, beside the static translation and the pool
  // saved before overload was added.
  sources.push_back({"typed_nat",
                     "nat.con",
                     {"{DEVICE R1}", "", "enable", "configure terminal", "access-list 2 permit 192.168.1.0 0.0.0.255",
                      "ip nat pool Q 200.1.1.40 200.1.1.49 netmask 255.255.255.0",
                      "ip nat inside source list 2 pool Q overload", "end"},
                     true});
  // The only pool of a file, overloaded.
  sources.push_back({"typed_one_pool",
                     "one-router.con",
                     {"{DEVICE Edge}", "", "enable", "s3cret", "configure terminal",
                      "ip nat inside source list 1 pool P overload", "end"},
                     true});
  // A router's settings typed at the console: a loopback (an interface of
  // no index), a map on a main interface (sub-interface -1), a list that
  // names a host, a static translation.
  sources.push_back(
      {"typed_router",
       "rip-basic.con",
       {"{DEVICE R1}", "", "enable", "configure terminal", "interface loopback 0",
        "ip address 10.9.9.9 255.255.255.255", "exit", "interface serial 1", "encapsulation frame-relay",
        "frame-relay map ip 10.3.3.2 102 broadcast ietf", "description to R3", "exit", "access-list 5 deny 10.1.1.9",
        "access-list 5 permit any", "ip nat inside source static 192.168.1.5 200.1.1.5", "end"},
       true});
  // Frame relay maps as this build saves them.
  sources.push_back({"saved_frame_relay", "frame-relay.con", {}, true});
  return sources;
}

class ColumnKindsTest : public ConfigTest {
 protected:
  ColumnKindsTest() { con.Open(); }

  // The source's file: the corpus file, or the network typed and saved.
  fs::path FileOf(const Source& source) {
    const fs::path corpus = fs::path(SAVED_CORPUS_DIR) / source.corpusFile;
    if (!source.saved) return corpus;
    configfiles::LoadConfig(s, corpus);
    for (const auto& line : source.typed) {
      if (line.starts_with("{DEVICE ")) {
        EXPECT_TRUE(store::NetDiagram::SelectDevice(s, line.substr(8, line.size() - 9))) << line;
        con.DeviceSelected();
        continue;
      }
      testsupport::TypeLines(con, {std::string_view(line)});
    }
    const fs::path saved = dir / (source.name + ".con");
    EXPECT_TRUE(configfiles::SaveConfig(s, saved));
    return saved;
  }

  // Loads `lines` as a configuration file: the tables and the console as
  // the load leaves them, or nothing where the file is refused.
  std::optional<std::string> Load(const Strings& lines, bool overloadAside = false) {
    const fs::path file = File("record.con", lines);
    try {
      configfiles::LoadConfig(s, file);
    } catch (const LoadError& e) {
      refusal = e.what();
      return std::nullopt;
    }
    if (overloadAside) db.Exec("UPDATE nat_pool SET overload = 0");
    return Snapshot();
  }

  std::string refusal;  // the last load's, where it was refused
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
};

class DamagedRecords : public ColumnKindsTest, public ::testing::WithParamInterface<Source> {};

enum class Damage { Lost, Doubled };

TEST_P(DamagedRecords, EachWithALineLostOrDoubledIsRefusedOrLoadsTheSame) {
  // The one shape no check can see: the only pool of a file, its last
  // lines damaged. A pool's overload line stands after the lines of a pool
  // saved before overload was added: with its overload or device line
  // lost, the pool reads as such an older one, not overloaded (and with its
  // device line lost, of the device its overload line numbers); an older
  // pool's device line doubled reads as a newer one, overloaded where the
  // device is number 1. A file of two pools or more is refused, since a
  // save writes every pool alike.
  auto overloadAlone = [](const Record& r, std::size_t k, Damage d) {
    if (r.table != RecordTable::NatPools || !r.only) return false;
    return (d == Damage::Lost && r.values == 8 && k >= 6) || (d == Damage::Doubled && r.values == 7 && k == 6);
  };
  int refused = 0;
  {
    const Strings lines = Lines(FileOf(GetParam()));
    const auto clean = Load(lines);
    ASSERT_TRUE(clean) << "the undamaged file is refused: " << refusal;
    const auto cleanOverloadAside = Load(lines, true);
    // Every record of a section with few, the first and the last of a long one.
    std::map<std::string_view, std::vector<Record>> bySection;
    for (const auto& r : RecordsOf(lines)) bySection[r.section].push_back(r);
    for (auto& [section, records] : bySection) {
      if (records.size() > 3) records = {records.front(), records.back()};
      for (const auto& r : records)
        for (std::size_t k = 0; k < r.values; ++k)
          for (Damage d : {Damage::Lost, Damage::Doubled}) {
            Strings damaged = lines;
            const auto at = damaged.begin() + static_cast<long>(r.begin + k);
            if (d == Damage::Lost)
              damaged.erase(at);
            else
              damaged.insert(at, *at);
            const bool aside = overloadAlone(r, k, d);
            const auto loaded = Load(damaged, aside);
            const std::string column(net::tables::SavedColumns(r.table).at(k));
            if (!loaded)
              ++refused;
            else
              EXPECT_TRUE(*loaded == (aside ? *cleanOverloadAside : *clean))
                  << "the record of \"" << section << "\" at line " << r.begin + 1 << ", its " << column << " line "
                  << (d == Damage::Lost ? "lost" : "doubled") << ", loads otherwise than the undamaged file";
          }
    }
  }
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Saved, DamagedRecords, ::testing::ValuesIn(Sources()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// A column a record section gains is read by its kind, as its neighbours are.
TEST(ColumnKinds, EverySavedColumnOfARecordSectionHasItsKind) {
  for (auto [mark, table] : configfiles::kRecordSections)
    for (auto column : net::tables::SavedColumns(table))
      EXPECT_NO_THROW(net::tables::KindOf(table, column))
          << mark << ": " << column << " has no kind in src/net/tables/SavedColumnKinds.cpp";
}

// The sources between them hold a record of every record section, so every
// column of each is damaged somewhere.
TEST_F(ColumnKindsTest, TheDamagedSourcesHoldEveryColumnOfEveryRecordSection) {
  std::set<std::pair<RecordTable, std::size_t>> held;
  int overloaded = 0, overloadedAlone = 0;  // pools of this build's eight lines, overloaded
  int mainInterfaceMaps = 0, noIndex = 0;   // what the typed router saved
  for (const auto& source : Sources()) {
    const Strings lines = Lines(FileOf(source));
    for (const auto& r : RecordsOf(lines)) {
      for (std::size_t k = 0; k < r.values; ++k) held.insert({r.table, k});
      if (r.table == RecordTable::NatPools && r.values == 8 && lines[r.begin + 7] == "1") {
        ++overloaded;
        overloadedAlone += r.only;
      }
      mainInterfaceMaps += r.table == RecordTable::FrameMaps && lines[r.begin] == "-1";
      noIndex += r.table == RecordTable::InterfaceSettings && lines[r.begin].empty();
    }
  }
  EXPECT_GT(overloaded, overloadedAlone);
  EXPECT_GT(overloadedAlone, 0);
  EXPECT_GT(mainInterfaceMaps, 0);
  EXPECT_GT(noIndex, 0);
  for (auto [mark, table] : configfiles::kRecordSections)
    for (std::size_t k = 0; k < net::tables::SavedColumns(table).size(); ++k)
      EXPECT_TRUE(held.count({table, k})) << mark << ": " << net::tables::SavedColumns(table)[k] << " is in no source";
}

// One value of a record changed by hand: where it no longer fits its
// column (a pool's address "x", a list number "1.5", a device the file
// lacks), the file is refused at the record, naming the column, and the
// console keeps the network it had.
TEST_F(ColumnKindsTest, AValueThatDoesNotFitItsColumnIsRefusedAndNothingLoads) {
  const auto sources = Sources();
  const auto typedNat = std::find_if(sources.begin(), sources.end(), [](auto& s) { return s.name == "typed_nat"; });
  const Strings lines = Lines(FileOf(*typedNat));
  const auto records = RecordsOf(lines);
  struct Case {
    std::string_view section;
    std::string_view column;
    std::vector<std::string> values;
    std::string reason;  // beside the column's name
  };
  const std::vector<std::string> notANumber = {"x", "-1", "1.5", ""}, noDevice = {"0", "99"};
  const Case cases[] = {
      {"nat pool", "pool_name", {""}, "(a name)"},
      {"nat pool", "beg_in_global", notANumber, "(an address, or UA)"},
      {"nat pool", "end_in_global", notANumber, "(an address, or UA)"},
      {"nat pool", "subnet_mask", {"x", "-1", "1.5", "", "255.0.255.0"}, "(a mask, or UA)"},
      {"nat pool", "accesslist_num", notANumber, "(a whole number)"},
      {"nat pool", "glob_port", notANumber, "(one of d, r, o or e)"},
      {"nat pool", "dev_ref", noDevice, "the file has no device"},
      {"nat pool", "dev_ref", {"x", ""}, "(a device number)"},
      {"nat pool", "overload", {"2", "x"}, "(0 or 1)"},
      {"nat mapping", "inside_global", {"x", "1.5", ""}, "(an address, or UA)"},
      {"nat mapping", "ref", noDevice, "the file has no device"},
      {"Access list", "accesslist_num", notANumber, "(a whole number)"},
      {"Access list", "ip", {"x", ""}, "(an address, or any)"},
      {"Access list", "ref_devce", noDevice, "the file has no device"},
  };
  ASSERT_TRUE(Load(lines));
  const std::string before = Snapshot();
  for (const auto& c : cases) {
    const auto r = std::find_if(records.begin(), records.end(), [&](auto& r) { return r.section == c.section; });
    ASSERT_NE(r, records.end()) << c.section;
    const auto& columns = net::tables::SavedColumns(r->table);
    const auto k = static_cast<std::size_t>(std::find(columns.begin(), columns.end(), c.column) - columns.begin());
    ASSERT_LT(k, r->values) << c.column;
    for (const auto& value : c.values) {
      SCOPED_TRACE(std::string(c.section) + ", " + std::string(c.column) + " \"" + value + "\"");
      Strings edited = lines;
      edited[r->begin + k] = value;
      const fs::path file = File("edited.con", edited);
      try {
        configfiles::LoadConfig(s, file);
        ADD_FAILURE() << "loaded";
      } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_EQ(e.line(), static_cast<int>(r->begin) + 1);
        EXPECT_NE(e.reason().find("where its " + std::string(c.column)), std::string::npos) << e.reason();
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      }
      EXPECT_TRUE(Snapshot() == before);
    }
  }
}

// A pool is named by any word, digits and points too: such a name loads,
// and the router shows the pool by it with its list and mask.
TEST_F(ColumnKindsTest, APoolNamedByAnyWordLoadsUnderItsName) {
  const auto sources = Sources();
  const auto typedNat = std::find_if(sources.begin(), sources.end(), [](auto& s) { return s.name == "typed_nat"; });
  const Strings lines = Lines(FileOf(*typedNat));
  const auto records = RecordsOf(lines);
  const auto pool = std::find_if(records.begin(), records.end(), [](auto& r) { return r.section == "nat pool"; });
  ASSERT_NE(pool, records.end());
  ASSERT_EQ(lines[pool->begin], "PUBLIC");
  for (const std::string name : {"x", "-1", "1.5"}) {
    SCOPED_TRACE(name);
    Strings renamed = lines;
    renamed[pool->begin] = name;
    ASSERT_TRUE(Load(renamed));
    ASSERT_TRUE(store::NetDiagram::SelectDevice(s, "R1"));
    con.DeviceSelected();
    testsupport::TypeLines(con, {"", "enable", "show ip nat statistics"});
    const std::string shown = testsupport::Screen(con);
    EXPECT_NE(shown.rfind("access-list 1 pool " + name + " refcount"), std::string::npos) << shown;
    EXPECT_NE(shown.rfind(" pool " + name + ": netmask 255.255.255.0"), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace configtest
