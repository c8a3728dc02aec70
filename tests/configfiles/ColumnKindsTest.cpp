// A record section's values are read by their columns' kinds. Files saved
// by earlier builds (the frozen corpus), exports of the designer and
// networks typed at the console and saved by this build, each record
// damaged as a hand edit or a broken copy damages it: a line lost, a line
// doubled, a line lost and the next one doubled, one value changed. Each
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
// The routing, OSPF and EIGRP records and an export's sub-interface records
// have no table of the record sections, and no end line: `columns` names
// their lines.
struct Record {
  std::string_view section;
  RecordTable table;
  std::size_t begin = 0, values = 0;
  bool only = false;  // the only record of its section
  const std::vector<std::string_view>* columns = nullptr;
  bool open() const { return columns != nullptr; }
  std::string_view Column(std::size_t k) const {
    return open() ? columns->at(k) : net::tables::SavedColumns(table).at(k);
  }
};

// The routing, OSPF and EIGRP records: a device number line and a device
// name line, then a value line for each saved column.
std::vector<Record> InterfaceRecordsOf(const Strings& lines) {
  const std::pair<std::string_view, std::string_view> sections[] = {
      {"<routing information>", "route_ip"}, {"<ospf information>", "ospf_ip"}, {"<eigrp information>", "eigrp_ip"}};
  const std::set<std::string_view> ends = {"<ospf information>", "<eigrp information>", "<description>"};
  std::vector<Record> records;
  for (auto [mark, table] : sections) {
    const auto* columns = net::tables::SavedColumnsOf(table);
    auto at = std::find(lines.begin(), lines.end(), mark);
    if (at == lines.end()) continue;
    for (auto i = static_cast<std::size_t>(at - lines.begin()) + 1;
         i + 2 + columns->size() <= lines.size() && lines[i].starts_with("<") && !ends.count(lines[i]);
         i += 2 + columns->size())
      records.push_back({mark, RecordTable::Vlans, i + 2, columns->size(), false, columns});
  }
  return records;
}

// An export's sub-interface records: the host line, its interface, its number.
std::vector<Record> SubInterfaceRecordsOf(const Strings& lines) {
  static const std::vector<std::string_view> columns = {"host", "interface", "number"};
  std::vector<Record> records;
  auto at = std::find(lines.begin(), lines.end(), "<subint information>");
  if (at == lines.end()) return records;
  for (auto i = static_cast<std::size_t>(at - lines.begin()) + 1; i + 2 < lines.size(); i += 3)
    records.push_back({"<subint information>", RecordTable::Vlans, i, 3, false, &columns});
  return records;
}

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
  std::string corpusFile;  // in the saved corpus, or a path of its own
  Strings typed;           // "{DEVICE NAME}" moves the console
  bool saved = false;
  bool exported = false;  // an export, loaded by Open Exported File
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
  // Exports of the designer: circuits drawn between sub-interfaces, a hub
  // among them, and a shipped lab.
  for (const char* name : {"frame-relay-pair.exp", "frame-relay-hub.exp"})
    sources.push_back(
        {fs::path(name).stem().string(), (fs::path(DESIGNER_EXPORTS_DIR) / name).string(), {}, false, true});
  sources.push_back({"drawn_subinterfaces", ConfigTest::TestLab("drawn-subinterfaces.exp").string(), {}, false, true});
  sources.push_back({"lab_frame_relay", ConfigTest::ShippedLab("frame-relay.exp").string(), {}, false, true});
  // The drawn hub with a spoke's sub-interface removed, saved: the hub's
  // end still names the far one, which waits to be made again. Addressed,
  // with a loopback, and typed with EIGRP and OSPF.
  sources.push_back({"typed_hub",
                     (fs::path(DESIGNER_EXPORTS_DIR) / "frame-relay-hub.exp").string(),
                     {"{DEVICE R1}",
                      "",
                      "enable",
                      "configure terminal",
                      "interface serial 0",
                      "encapsulation frame-relay",
                      "no shutdown",
                      "interface serial 0.1 point-to-point",
                      "ip address 10.0.12.1 255.255.255.0",
                      "frame-relay interface-dlci 102",
                      "interface loopback 1",
                      "ip address 1.1.1.1 255.255.255.255",
                      "router ospf 1",
                      "network 10.0.0.0 0.255.255.255 area 0",
                      "router eigrp 10",
                      "network 10.0.0.0",
                      "end",
                      "{DEVICE R2}",
                      "",
                      "enable",
                      "configure terminal",
                      "interface serial 0",
                      "encapsulation frame-relay",
                      "no shutdown",
                      "no interface serial 0.1",
                      "end"},
                     true,
                     true});
  return sources;
}

class ColumnKindsTest : public ConfigTest {
 protected:
  ColumnKindsTest() { con.Open(); }

  // The source's file: the corpus file, or the network typed and saved.
  fs::path FileOf(const Source& source) {
    const fs::path corpus = fs::path(SAVED_CORPUS_DIR) / source.corpusFile;
    if (!source.saved) return corpus;
    if (source.exported)
      configfiles::OpenExportedFile(s, corpus);
    else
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
  std::optional<std::string> Load(const Strings& lines, bool overloadAside = false, bool exported = false) {
    const fs::path file = File(exported ? "record.exp" : "record.con", lines);
    try {
      if (exported)
        configfiles::OpenExportedFile(s, file);
      else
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

enum class Damage { Lost, Doubled, LostNextDoubled, DoubledNextLost };

const char* Named(Damage d) {
  switch (d) {
    case Damage::Lost:
      return "lost";
    case Damage::Doubled:
      return "doubled";
    case Damage::LostNextDoubled:
      return "lost and the next line doubled";
    case Damage::DoubledNextLost:
      return "doubled and the next line lost";
  }
  return "";
}

Strings Damaged(Strings lines, std::size_t i, Damage d) {
  const auto at = lines.begin() + static_cast<long>(i);
  switch (d) {
    case Damage::Lost:
      lines.erase(at);
      break;
    case Damage::Doubled:
      lines.insert(at, *at);
      break;
    case Damage::LostNextDoubled:
      *at = *(at + 1);
      break;
    case Damage::DoubledNextLost:
      *(at + 1) = *at;
      break;
  }
  return lines;
}

// Values of other kinds, and a device and an interface that no file has.
const std::vector<std::string> kForeignValues = {"192.168.1.x", "NOSUCH", "Serial9", "", "-2"};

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
    if (r.open() || r.table != RecordTable::NatPools || !r.only) return false;
    return (d == Damage::Lost && r.values == 8 && k >= 6) || (d == Damage::Doubled && r.values == 7 && k == 6);
  };
  // And one of the OSPF records of an earlier build's marks: an area is any
  // number, so the ref line doubled over it reads as another area.
  auto areaAlone = [&](const Record& r, std::size_t k, Damage d, const Strings& lines) {
    return r.open() && r.section == "<ospf information>" && r.Column(k) == "ref" && d == Damage::DoubledNextLost &&
           lines[r.begin + 10] == "o";
  };
  const bool exported = GetParam().exported && !GetParam().saved;
  int refused = 0;
  {
    const Strings lines = Lines(FileOf(GetParam()));
    const auto clean = Load(lines, false, exported);
    ASSERT_TRUE(clean) << "the undamaged file is refused: " << refusal;
    const auto cleanOverloadAside = Load(lines, true, exported);
    // Every record of a section with few, the first and the last of a long
    // one; the first of the routing, OSPF and EIGRP records, whose columns
    // are alike from one record to the next.
    std::map<std::string_view, std::vector<Record>> bySection;
    for (const auto& r : RecordsOf(lines)) bySection[r.section].push_back(r);
    for (const auto& r : InterfaceRecordsOf(lines)) bySection[r.section].push_back(r);
    for (const auto& r : SubInterfaceRecordsOf(lines)) bySection[r.section].push_back(r);
    for (auto& [section, records] : bySection) {
      if (records.front().open() && section != "<subint information>")
        records = {records.front()};
      else if (records.size() > 3)
        records = {records.front(), records.back()};
      for (const auto& r : records)
        for (std::size_t k = 0; k < r.values; ++k) {
          auto where = [&](const std::string& what) {
            return "the record of \"" + std::string(section) + "\" at line " + std::to_string(r.begin + 1) + ", its " +
                   std::string(r.Column(k)) + " line " + what;
          };
          for (Damage d : {Damage::Lost, Damage::Doubled, Damage::LostNextDoubled, Damage::DoubledNextLost}) {
            // A line lost and the next one doubled keeps a record's width:
            // only its values can show it. Tried on the sections read by
            // width alone until now; a closed record's text columns (a
            // description and the like) may take any line.
            const bool keepsWidth = d == Damage::LostNextDoubled || d == Damage::DoubledNextLost;
            if (keepsWidth && (!r.open() || k + 1 >= r.values)) continue;
            const Strings damaged = Damaged(lines, r.begin + k, d);
            if (damaged == lines) continue;
            const bool aside = overloadAlone(r, k, d);
            const auto loaded = Load(damaged, aside, exported);
            if (!loaded)
              ++refused;
            else if (areaAlone(r, k, d, lines))
              continue;
            else if (r.open())
              ADD_FAILURE() << where(Named(d)) << " loads";
            else
              EXPECT_TRUE(*loaded == (aside ? *cleanOverloadAside : *clean))
                  << where(Named(d)) << ", loads otherwise than the undamaged file";
          }
          if (!r.open()) continue;
          // One value of another kind, a device or an interface the file lacks.
          for (std::string value : kForeignValues) {
            if (section == "<subint information>" && k == 0) value = "<" + value + ">";
            Strings changed = lines;
            changed[r.begin + k] = value;
            if (changed == lines) continue;
            if (Load(changed, false, exported))
              ADD_FAILURE() << where("changed to \"" + value + "\"") << " loads";
            else
              ++refused;
          }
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
