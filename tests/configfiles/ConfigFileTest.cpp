// Save Config, Load Config, Open Exported File and the lab file load: what
// reaches the file, what comes back from it, and what a bad file leaves.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "ConfigFixture.h"
#include "common/Paths.h"
#include "configfiles/ConfigText.h"
#include "configfiles/LoadSteps.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "net/Current.h"
#include "store/RouterVariables.h"

namespace configtest {
namespace {

using namespace configfiles;
using configfiles::LoadError;
using Strings = std::vector<std::string>;

std::size_t IndexOf(const Strings& lines, const std::string& line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// A network with something in every table that a configuration file carries.
void FillEveryTable(store::Session& s, common::Db& db) {
  OpenExportedFile(s, ConfigTest::TestLab("drawn-subinterfaces.exp"));
  store::RouterVariables vars(db, s.tables);
  vars.Set("startup-config", "Branch", "hostname Branch\r\n!\r\ninterface Serial0/0\r\n encapsulation frame-relay");
  vars.Set("banner_motd", "Core", "at: 10:30: no entry");
  db.Exec("INSERT INTO vlan_info VALUES (10, 'sales'), (20, NULL)");
  db.Exec("INSERT INTO mac_addr VALUES (10, '0001.0002.0003', 'static', 'fa0/3')");
  db.Exec("INSERT INTO port_security VALUES ('fa0/3', '0001.0002.0003')");
  db.Exec(
      "UPDATE frame_map SET subint_ip = '172.16.1.1', subint_mask = '255.255.255.252', dlci_num = 100, "
      "broadcast = 1, protocol_name = 'ip', dest_ipadd = '172.16.1.2'");
  db.Exec("UPDATE int_det SET shutdown = 'up', encap_short = 'framerelay' WHERE int_name = 'Serial0/0'");
  // A virtual link, as a file of this version keeps it: its statement.
  vars.Set("ospf_areas", db.Scalar("SELECT dev_name FROM ospf_dev WHERE dev_no = 1")->Text(), "5 virtual-link 9.9.9.9");
  db.Exec("INSERT INTO nat_inout (inside_local, inside_global, ref) VALUES ('192.168.10.10', '200.1.1.1', 1)");
  db.Exec("INSERT INTO access_list VALUES (1, '192.168.10.0', '0.0.0.255', 1, 1), (1, 'any', 'any', 0, 1)");
  db.Exec(
      "INSERT INTO nat_pool (pool_name, beg_in_global, end_in_global, subnet_mask, accesslist_num, overload, "
      "glob_port, dev_ref) VALUES ('pool1', '200.1.1.1', '200.1.1.9', '255.255.255.0', 1, 1, 'r', 1)");
  s.NetDescription = "first line\r\n\r\nthird line";
  s.NetDiagramPicture = "C:\\pictures\\net.jpg";
}

TEST_F(ConfigTest, SavedNetworkLoadsBackIntoEveryTableAndSavesToTheSameFile) {
  FillEveryTable(s, db);
  std::string before = Snapshot();
  auto first = dir / "net.con";
  ASSERT_TRUE(SaveConfig(s, first));
  EXPECT_EQ(Snapshot(), before);  // a save changes nothing

  store::NetworkReset::PutDefaultNetwork(s);  // the console opened again: default network
  int steps = 0;
  LoadConfig(s, first, [&](int step, int of) {
    EXPECT_EQ(step, steps + 1);
    EXPECT_EQ(of, 14);
    steps = step;
  });
  EXPECT_EQ(steps, 14);
  EXPECT_TRUE(s.LiveTablesInForce());
  EXPECT_EQ(s.LastConfigFile, first.string());
  EXPECT_EQ(s.pos.CurDeviceColumn, "Branch");
  EXPECT_EQ(s.pos.Prompt, "Branch>");
  EXPECT_EQ(s.NetDescription, "first line\r\n\r\nthird line");
  EXPECT_EQ(s.NetDiagramPicture, "C:\\pictures\\net.jpg");
  store::RouterVariables vars(db, s.tables);
  EXPECT_EQ(vars.Get("startup-config", "Branch"),
            "hostname Branch\r\n!\r\ninterface Serial0/0\r\n encapsulation frame-relay");
  EXPECT_EQ(vars.Get("banner_motd", "Core"), "at: 10:30: no entry");
  EXPECT_EQ(Rows("SELECT * FROM vlan_info"), (std::vector<Strings>{{"10", "sales"}, {"20", ""}}));
  EXPECT_EQ(Rows("SELECT deny FROM access_list ORDER BY rowid"), (std::vector<Strings>{{"1"}, {"0"}}));
  EXPECT_EQ(vars.Get("ospf_areas", One("SELECT dev_name FROM ospf_dev WHERE dev_no = 1")), "5 virtual-link 9.9.9.9");
  EXPECT_EQ(One("SELECT nat_status FROM nat_dev WHERE dev_no = 1"), "1");
  EXPECT_EQ(One("SELECT count(*) FROM int_device"), "2");  // the PC keeps no interface rows
  EXPECT_EQ(One("SELECT shutdown FROM int_det WHERE int_name = 'Serial0/0' AND ref = 1"), "up");

  auto second = dir / "again.con";
  ASSERT_TRUE(SaveConfig(s, second));
  auto a = Lines(first), b = Lines(second);
  EXPECT_EQ(a, b);
  // The Yes/No column is written as a word, an empty value as key and colon.
  EXPECT_NE(IndexOf(a, "True"), a.size());
  EXPECT_NE(IndexOf(a, "enable_password:nill"), a.size());
}

TEST_F(ConfigTest, SavingTheDefaultNetworkWritesItsDeviceColumnsAndEndsWithAnEmptyPoolSection) {
  s.NetDescription = "";
  auto file = dir / "default";  // no extension added
  ASSERT_TRUE(SaveConfig(s, file));
  auto lines = Lines(file);
  Strings names;
  for (auto& l : lines)
    if (l.size() > 2 && l.front() == '[' && l.back() == ']') names.push_back(l);
  EXPECT_EQ(names, (Strings{"[R1]", "[R2]", "[R3]", "[2950]", "[PC1]"}));
  EXPECT_EQ(lines[IndexOf(lines, "[2950]") - 1], "<2950>");
  EXPECT_EQ(lines.back(), "nat pool");
  auto d = IndexOf(lines, "<description>");
  EXPECT_EQ(lines[d + 1], "");
  EXPECT_EQ(lines[d + 2], "<vlan information>");
  EXPECT_EQ(lines[IndexOf(lines, "<routing information>") - 1].rfind("netpath:", 0), 0u);
}

TEST_F(ConfigTest, AFileThatCannotBeWrittenLeavesTheTargetAlone) {
  EXPECT_FALSE(SaveConfig(s, dir / "missing-folder" / "net.con"));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}

// A line feed without its carriage return would come back as CR LF, and a
// line break anywhere but in the startup configuration would make a file
// that no load takes: such a value is refused by its device and variable,
// and no file is left.
TEST_F(ConfigTest, AValueTheFileCannotKeepIsRefusedByName) {
  for (const char* value : {"one\ntwo", "one\r\ntwo"}) {
    store::RouterVariables(db, s.tables).Set("banner_motd", "R2", value);
    auto file = dir / "broken.con";
    std::string why;
    EXPECT_FALSE(SaveConfig(s, file, &why));
    EXPECT_NE(why.find("banner_motd on R2"), std::string::npos) << why;
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

// Each bad file, at each stage of the reading, is refused with its line and
// leaves tables, table set and console as they were.
TEST_F(ConfigTest, ABadFileIsRefusedWithItsLineAndChangesNothing) {
  auto good = Lines(ShippedLab("rip-basic.exp"));
  auto at = [&](const std::string& line) { return IndexOf(good, line); };
  auto with = [&](std::size_t index, Strings replacement, std::size_t erase = 1) {
    Strings out = good;
    out.erase(out.begin() + static_cast<long>(index), out.begin() + static_cast<long>(index + erase));
    out.insert(out.begin() + static_cast<long>(index), replacement.begin(), replacement.end());
    return out;
  };
  std::size_t routing = at("<routing information>");
  struct Case {
    const char* what;
    Strings lines;
    int line;  // 0: the file as a whole
    const char* reason;
  };
  const Case cases[] = {
      {"variable before any device", with(0, {"hostname:X", "<2501>"}, 1), 1, "before the first device block"},
      {"line without a colon", with(2, {"no colon here"}, 0), 3, "neither a model line nor a variable line"},
      {"name used twice", with(at("[R2]"), {"[R1]"}), static_cast<int>(at("[R2]")) + 1, "used twice"},
      {"empty device name", with(at("[R2]"), {"[]"}), static_cast<int>(at("[R2]")) + 1, "no name"},
      {"model line at the end", Strings{"<2501>"}, 1, "ends after a model line"},
      {"no device at all", Strings{"<routing information>", "<ospf information>"}, 0, "no device block"},
      {"device number not a number", with(routing + 1, {"<R1>"}), static_cast<int>(routing) + 2, "no device number"},
      {"device number 0", with(routing + 1, {"<0>"}), static_cast<int>(routing) + 2, "start at 1"},
      {"text in a number column", with(routing + 3, {"first"}), static_cast<int>(routing) + 4,
       "where its index (a whole number) stands"},
      {"file ends after a record's number", with(routing + 1, {"<1>"}, good.size() - routing - 1),
       static_cast<int>(routing) + 2, "cut short"},
      // Lines cut before their closing mark, once taken as what stood
      // before the cut: R3, R2 with half of its last character, a PC of
      // the model of the block before it (a switch).
      {"name line cut before its ]", with(at("[R3]"), {"[R3x"}), static_cast<int>(at("[R3]")) + 1,
       "the device name line \"[R3x\" lacks its closing \"]\""},
      {"name line cut inside its last character", with(at("[R2]"), {"[R2\xC3\xA9"}), static_cast<int>(at("[R2]")) + 1,
       "the device name line \"[R2\xC3\xA9\" lacks its closing \"]\""},
      {"name line with a blank after its ]", with(at("[R2]"), {"[R2] "}), static_cast<int>(at("[R2]")) + 1,
       "the device name line \"[R2] \" goes on after its closing \"]\""},
      {"name line without its [", with(at("[R2]"), {"R2]"}), static_cast<int>(at("[R2]")) + 1,
       "the device name line \"R2]\" lacks its opening \"[\""},
      {"model line cut before its >", with(at("<PC>"), {"<PC"}), static_cast<int>(at("<PC>")) + 1,
       "the model line \"<PC\" lacks its closing \">\""},
      {"sub-interface host line cut before its >", with(good.size(), {"<R1", "Serial0", "1"}, 0),
       static_cast<int>(good.size()) + 1, "the sub-interface record's host line \"<R1\" lacks its closing \">\""},
      // A lost line that once went without a word: each value after it moved
      // a column on, or a record or a note was taken into the one before it.
      {"routing record cut short", with(routing + 3, {}), static_cast<int>(routing) + 2,
       "holds 18 value lines where a record holds 19: a line is missing"},
      {"sub-interface host line lost", with(good.size(), {"<R1>", "Serial0", "1", "Serial0", "2"}, 0),
       static_cast<int>(good.size()) + 1, "holds 5 lines, not its host, interface and number"},
      {"a note after a host name", with(at("hostname:R1") + 1, {"Branch office: second floor"}, 0),
       static_cast<int>(at("hostname:R1")) + 2, "the value of hostname before it takes one line"},
      {"an escaped line after a one-line value", with(at("hostname:R1") + 1, {"\\:R1"}, 0),
       static_cast<int>(at("hostname:R1")) + 2, "neither a model line nor a variable line"},
      {"a line after a key of no variable", with(at("hostname:R1") + 1, {"later_variable:x", "going on"}, 0),
       static_cast<int>(at("hostname:R1")) + 3, "neither a model line nor a variable line"},
  };
  OpenExportedFile(s, ShippedLab("ospf-area0.exp"));
  std::string before = Snapshot();
  for (const auto& c : cases) {
    auto file = File("bad.exp", c.lines);
    for (auto load : {OpenExportedFile, LoadLabFile}) {
      try {
        load(s, file, {});
        ADD_FAILURE() << c.what << ": loaded";
      } catch (const LoadError& e) {
        EXPECT_EQ(e.file(), file.string()) << c.what;
        EXPECT_EQ(e.line(), c.line) << c.what;
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.reason();
      }
      EXPECT_EQ(Snapshot(), before) << c.what;
    }
  }
  EXPECT_THROW(LoadConfig(s, dir / "no-such-file.con"), LoadError);
  EXPECT_EQ(Snapshot(), before);
}

// Damage to the layout: files cut short anywhere, blocks and sections that
// run into the wrong marker, records left open. Each is refused with its
// line and leaves the network as it was.
TEST_F(ConfigTest, ADamagedLayoutIsRefused) {
  FillEveryTable(s, db);
  auto saved = dir / "every.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  const Strings con = Lines(saved), exp = Lines(TestLab("drawn-subinterfaces.exp"));
  auto at = [](const Strings& lines, std::string_view line) { return IndexOf(lines, std::string(line)); };
  auto cut = [](const Strings& lines, std::size_t n) {
    return Strings(lines.begin(), lines.begin() + static_cast<long>(n));
  };
  auto without = [](Strings lines, std::size_t i) {
    lines.erase(lines.begin() + static_cast<long>(i));
    return lines;
  };
  struct Case {
    std::string what;
    Strings lines;
    bool config;
    int line;  // -1: not checked
    std::string reason;
  };
  std::vector<Case> cases;
  // A cut just before each marker, and so before every section after it.
  for (auto mark : configfiles::marker::kSections) {
    if (std::size_t i = at(con, mark); i < con.size())
      cases.push_back({"config cut before " + std::string(mark), cut(con, i), true, -1, "cut short"});
    if (std::size_t i = at(exp, mark); i < exp.size())
      cases.push_back({"export cut before " + std::string(mark), cut(exp, i), false, -1, "cut short"});
  }
  cases.push_back({"cut inside the first device block", cut(con, 20), true, 20, "cut short"});
  cases.push_back({"cut before the picture line's routing marker", cut(con, at(con, "<routing information>")), true, -1,
                   "cut short"});
  cases.push_back({"cut in the last record", cut(con, con.size() - 1), true, -1, "not closed by \"EOR\""});
  Strings midLine = con;
  midLine.back() = "EO";  // the last line cut in its middle
  cases.push_back({"cut in the last line", midLine, true, -1, "not closed by \"EOR\""});
  cases.push_back({"cut in a sub-interface record", cut(exp, exp.size() - 1), false, -1, "lacks its interface"});
  Strings unknown = con;
  unknown[0] = "<9999>";
  cases.push_back({"unknown first model", unknown, true, 1, "9999 is not a model of the catalogue"});
  std::size_t picture = at(con, "<routing information>") - 1;
  Strings noRouting = con;
  noRouting.erase(noRouting.begin() + static_cast<long>(picture),
                  noRouting.begin() + static_cast<long>(at(con, "<ospf information>")));
  cases.push_back({"blocks run into the OSPF marker", noRouting, true, static_cast<int>(picture) + 1,
                   "device blocks end at \"<ospf information>\""});
  Strings markerOfALaterSection = con;
  markerOfALaterSection[at(con, "intdevice")] = "intdet";
  cases.push_back({"section closed by a later section's marker", markerOfALaterSection, true,
                   static_cast<int>(at(con, "intdevice")) + 1, "\"framemap\" is not closed by \"intdevice\""});
  // With its marker lost, a section's records are read as the section's
  // before it, and are no records of that table.
  cases.push_back({"section without its marker", without(con, at(con, "intdevice")), true,
                   static_cast<int>(at(con, "intdevice")) + 1,
                   "the record of \"framemap\" that begins here holds 2 value lines where a record holds 13"});
  cases.push_back({"record without its EOR", without(con, at(con, "framemap") - 1), true,
                   static_cast<int>(at(con, "<port security>")) + 2, "not closed by \"EOR\""});
  // An "EOR" lost between two records runs them together, and the second
  // one's lines went as lines beyond the table's columns.
  std::size_t joined = 0;
  for (auto mark : configfiles::marker::kSections) {
    const std::size_t m = at(con, mark);
    std::size_t eor = m + 1;
    while (eor < con.size() && con[eor] != "EOR" && !configfiles::marker::IsSection(con[eor])) ++eor;
    if (m >= con.size() || eor + 1 >= con.size() || con[eor] != "EOR" || configfiles::marker::IsSection(con[eor + 1]))
      continue;  // not two records
    ++joined;
    cases.push_back({"two records of " + std::string(mark) + " run together", without(con, eor), true,
                     static_cast<int>(m) + 2,
                     "\"" + std::string(mark) + "\" that begins here is not closed by \"EOR\" within"});
  }
  EXPECT_GE(joined, 6);
  // A record of nat pool holds 7 lines in a file saved before overload, 8 since.
  const std::size_t pool = at(con, "nat pool");
  cases.push_back({"a nat pool record two lines short", without(without(con, pool + 1), pool + 1), true,
                   static_cast<int>(pool) + 2, "holds 6 value lines where a record holds 7 to 8: a line is missing"});
  std::size_t lastRouting = at(con, "<ospf information>") - 21;  // two key lines and 19 columns a record
  ASSERT_EQ(con[lastRouting].front(), '<');
  cases.push_back({"routing record without its device name", without(con, lastRouting + 1), true,
                   static_cast<int>(lastRouting) + 2, "device name needs its angle brackets"});
  // A device name or model line cut before its closing mark.
  auto replaced = [](Strings lines, std::size_t i, std::string line) {
    lines[i] = std::move(line);
    return lines;
  };
  const std::size_t core = at(con, "[Core]");
  ASSERT_LT(core, con.size());
  cases.push_back({"a device name line cut before its ]", replaced(con, core, "[Corx"), true,
                   static_cast<int>(core) + 1, "the device name line \"[Corx\" lacks its closing \"]\""});
  cases.push_back({"a model line cut before its >", replaced(con, core - 1, con[core - 1].substr(0, 3)), true,
                   static_cast<int>(core), "the model line \"" + con[core - 1].substr(0, 3) + "\" lacks its closing"});
  cases.push_back({"an export file as a configuration", exp, true,
                   static_cast<int>(at(exp, "<subint information>")) + 1, "Open Exported File"});
  cases.push_back({"a configuration file as an export", con, false, static_cast<int>(at(con, "<vlan information>")) + 1,
                   "Load Config"});

  OpenExportedFile(s, ShippedLab("ospf-area0.exp"));
  const std::string before = Snapshot();
  for (const auto& c : cases) {
    auto file = File("damaged", c.lines);
    try {
      if (c.config)
        LoadConfig(s, file);
      else
        OpenExportedFile(s, file);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const LoadError& e) {
      if (c.line >= 0) {
        EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.reason();
      }
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.reason();
    }
    EXPECT_TRUE(Snapshot() == before) << c.what;
  }
}

// Blank lines after a file's last line, as an editor or a copy adds them,
// are no part of it: the file loads as without them. A file whose lines end
// in CR alone is refused by a message that quotes at most one line of 80
// characters, and a pipe given for a file is refused without waiting.
TEST_F(ConfigTest, BlankLinesAtTheEndACrOnlyFileAndAPipe) {
  FillEveryTable(s, db);
  auto saved = dir / "every.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  struct Case {
    Strings lines;
    void (*load)(store::Session&, const std::filesystem::path&, const Progress&);
  } cases[] = {{Lines(saved), LoadConfig},
               {Lines(TestLab("drawn-subinterfaces.exp")), OpenExportedFile},
               {Lines(ShippedLab("rip-basic.exp")), LoadLabFile}};
  for (auto& c : cases) {
    c.load(s, File("plain", c.lines), {});
    const std::string plain = Snapshot();
    for (const Strings& end : {Strings{""}, Strings{"", "", " \t"}}) {
      Strings lines = c.lines;
      lines.insert(lines.end(), end.begin(), end.end());
      store::NetworkReset::PutDefaultNetwork(s);
      ASSERT_NO_THROW(c.load(s, File("plain", lines), {})) << c.lines.front();
      EXPECT_TRUE(Snapshot() == plain) << c.lines.front();
    }
  }

  const std::string before = Snapshot();
  std::string crOnly;
  for (auto& line : Lines(saved)) crOnly += line + "\r";
  auto file = dir / "cr-only.con";
  std::ofstream(file, std::ios::binary) << crOnly;
  ASSERT_GT(crOnly.size(), 1000u);
  try {
    LoadConfig(s, file);
    ADD_FAILURE() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()).find('\r'), std::string::npos);
    EXPECT_NE(e.reason().find("CR alone"), std::string::npos) << e.reason();
  }
  EXPECT_TRUE(Snapshot() == before);
  // Where such a file holds a line break after all, what a refusal quotes of
  // its run-together lines stays one line of at most 80 characters.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << crOnly << "\r\n<routing information>\r\n";
  try {
    LoadConfig(s, file);
    ADD_FAILURE() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()).find('\r'), std::string::npos);
    EXPECT_LT(e.reason().size(), 80u + 40u) << e.reason();
  }
  EXPECT_TRUE(Snapshot() == before);

  auto pipe = dir / "pipe.con";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  try {
    LoadConfig(s, pipe);
    ADD_FAILURE() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_NE(e.reason().find("no regular file"), std::string::npos) << e.reason();
  }
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(ConfigTest, AByteOrderMarkAndAMissingVariableLineLoad) {
  auto saved = dir / "default.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  auto lines = Lines(saved);
  lines.erase(lines.begin() + static_cast<long>(IndexOf(lines, "hostname:R1")));
  lines.front() = "\xEF\xBB\xBF" + lines.front();
  LoadConfig(s, File("bom.con", lines));
  store::RouterVariables vars(db, s.tables);
  EXPECT_EQ(vars.Get("hostname", "R1"), "nill");
  EXPECT_EQ(vars.Get("hostname", "R2"), "R2");
  EXPECT_EQ(s.pos.Prompt, "nill>");
  auto exp = Lines(ShippedLab("rip-basic.exp"));
  exp.front() = "\xEF\xBB\xBF" + exp.front();
  OpenExportedFile(s, File("bom.exp", exp));
  EXPECT_EQ(s.pos.CurHostName, "R1");
}

// The record sections as a configuration file may hold them when written
// by hand: records closed by any line that begins with "EOR", words for
// Yes/No.
TEST_F(ConfigTest, RecordSectionsTakeTheirRowsLineByLine) {
  auto saved = dir / "default.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  auto lines = Lines(saved);
  lines.resize(IndexOf(lines, "<vlan information>"));
  lines.insert(lines.begin() + 2, "no_such_variable:ignored");  // after R1's first variable
  for (const char* line : {"<vlan information>",
                           "10",
                           "",
                           "EOR",
                           "20",
                           "eor",
                           "EORx",  //
                           "<mac information>",
                           "1",
                           "",
                           "static",
                           "fa0/1",
                           "EOR",
                           "<port security>",
                           "framemap",
                           "intdevice",
                           "intdet",
                           "virtual link",
                           "1",
                           "R1",
                           "9.9.9.9",
                           "True",
                           "2",
                           "10.0.0.9",
                           "EOR",
                           "nat device",
                           "nat mapping",
                           "Access list",
                           "5",
                           "any",
                           "any",
                           "True",
                           "1",
                           "EOR",
                           "7",
                           "10.0.0.0",
                           "0.0.0.255",
                           "False",
                           "1",
                           "EOR",
                           "nat pool"})
    lines.push_back(line);
  LoadConfig(s, File("hand.con", lines));
  EXPECT_EQ(Rows("SELECT * FROM vlan_info ORDER BY rowid"), (std::vector<Strings>{{"10", ""}, {"20", "eor"}}));
  EXPECT_EQ(Rows("SELECT * FROM mac_addr"), (std::vector<Strings>{{"1", "UA", "static", "fa0/1"}}));
  // A file without routing statements keeps its virtual links as marks:
  // they come back as the statement.
  EXPECT_EQ(One("SELECT device_id FROM ospf_dev WHERE dev_name = 'R1'"), "9.9.9.9");
  EXPECT_EQ(store::RouterVariables(db, s.tables).Get("ospf_areas", "R1"), "2 virtual-link 10.0.0.9");
  // (An entry for a device the file lacks is refused: ColumnKindsTest.)
  EXPECT_EQ(Rows("SELECT * FROM access_list"),
            (std::vector<Strings>{{"5", "any", "any", "1", "1"}, {"7", "10.0.0.0", "0.0.0.255", "0", "1"}}));
  EXPECT_EQ(store::RouterVariables(db, s.tables).Get("hostname", "R1"), "R1");
}

TEST_F(ConfigTest, AnExportedNetworkComesInWithItsDescriptionPictureAndRaisedPcs) {
  auto file = ShippedLab("rip-basic.exp");
  OpenExportedFile(s, file);
  EXPECT_EQ(s.LastConfigFile, file.string());
  EXPECT_EQ(s.NetDiagramPicture, (common::DataDir() / "labs" / "rip-basic.jpg").string());
  EXPECT_EQ(std::count(s.NetDescription.begin(), s.NetDescription.end(), '\n'), 2);
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_EQ(s.pos.Prompt, "R1>");
  // Switches and PCs keep their routing rows but no interface settings or frame-relay rows.
  EXPECT_EQ(One("SELECT count(*) FROM route_ip WHERE ref IN (4, 5)"), "3");
  for (const char* t :
       {"int_device WHERE \"index\"", "int_det WHERE ref", "frame_device WHERE dev_no", "frame_ip WHERE ref"})
    EXPECT_EQ(One(std::string("SELECT count(*) FROM ") + t + " IN (4, 5)"), "0") << t;
  EXPECT_EQ(One("SELECT count(*) FROM int_det"), "9");
  // Their interfaces show up, as the routing rows that carry them are.
  EXPECT_EQ(One("SELECT group_concat(DISTINCT shutdown || line || prot) FROM int_det"), "upupup");
  for (const char* t : {"route_ip", "ospf_ip", "eigrp_ip"})
    EXPECT_EQ(One(std::string("SELECT int_status FROM ") + t + " WHERE ref = 4"), "1") << t;
}

TEST_F(ConfigTest, ALabComesInWithItsSubInterfaces) {
  s.LastConfigFile = "earlier.con";
  LoadLabFile(s, TestLab("drawn-subinterfaces.exp"));
  EXPECT_EQ(s.LastConfigFile, TestLab("drawn-subinterfaces.exp").string());  // a reload loads the lab again
  EXPECT_EQ(s.LastLoadKind, store::Session::LoadKind::Lab);
  auto serial = One("SELECT \"index\" FROM frame_ip WHERE int_name = 'Serial0/0' AND ref = 2");
  EXPECT_EQ(
      Rows("SELECT subint_num, ref FROM frame_map ORDER BY rowid"),
      (std::vector<Strings>{{"100", One("SELECT \"index\" FROM frame_ip WHERE int_name = 'Serial0/0' AND ref = 1")},
                            {"100", serial}}));
  EXPECT_EQ(s.pos.CurDeviceColumn, "Branch");
  // A second load leaves nothing of the first network.
  LoadLabFile(s, ShippedLab("rip-basic.exp"));
  EXPECT_EQ(One("SELECT count(*) FROM frame_map"), "0");
  EXPECT_EQ(One("SELECT count(*) FROM device WHERE Device_Name = 'Branch'"), "0");
}

TEST_F(ConfigTest, PictureOfAnExportIsItsPathWithTheLastExtensionReplaced) {
  EXPECT_EQ(DiagramPicturePath("/u/lab.old.exp"), "/u/lab.old.jpg");
  EXPECT_EQ(DiagramPicturePath("/u/net"), "/u/net.jpg");
  EXPECT_EQ(DiagramPicturePath("/u/my.dir/net"), "/u/my.dir/net.jpg");
}

TEST_F(ConfigTest, PictureLineIsTakenInTheFilesFolder) {
  EXPECT_EQ(PictureLinePath("net.jpg", "/u/labs/net.con"), "/u/labs/net.jpg");
  EXPECT_EQ(PictureLinePath("pics/net.jpg", "/u/labs/net.con"), "/u/labs/pics/net.jpg");
  for (const char* kept : {"", "/srv/net.jpg", "C:\\pictures\\net.jpg", "\\\\server\\net.jpg", "../../etc/x.jpg"})
    EXPECT_EQ(PictureLinePath(kept, "/u/labs/net.con"), kept);
  auto file = dir / "pictured.con";
  ASSERT_TRUE(SaveConfig(s, file));
  auto lines = Lines(file);
  lines[IndexOf(lines, "<routing information>") - 1] = "netpath:net.jpg";
  LoadConfig(s, File("pictured.con", lines));
  EXPECT_EQ(s.NetDiagramPicture, (dir / "net.jpg").string());
}

// A file saved before the routing statements were kept carries only the
// marks they left in the routing tables: those marks come back as the
// statements that give them, and the network routes as the file did.
TEST_F(ConfigTest, AFileWithOnlyTheOldRoutingMarksLoadsAsTheirStatements) {
  OpenExportedFile(s, ShippedLab("ospf-stub-vlink.exp"));
  auto mark = [&](const char* table, const char* set, const char* device, const char* intName) {
    db.Exec(std::string("UPDATE ") + table + " SET " + set +
                " WHERE int_name = ? AND ref = (SELECT dev_no FROM rout_dev WHERE dev_name = ?)",
            {intName, device});
  };
  mark("ospf_ip", "nw_protocol = 'o', int_area_num = 0", "R1", "Serial0");
  mark("ospf_ip", "nw_protocol = 'o', int_area_num = 3, int_area_type = 'S'", "R1", "Ethernet0");
  mark("ospf_ip", "nw_protocol = 'o', int_area_num = 0", "R2", "Serial0");
  mark("route_ip", "nw_protocol = 'r'", "R3", "Serial1");
  mark("route_ip", "nw_protocol = 'r'", "R4", "Serial0");
  db.Exec(
      "UPDATE ospf_dev SET virtual_link = 1, transit_area = 1, vlink_to_router = '192.168.2.1' "
      "WHERE dev_name = 'R3'");
  auto file = dir / "old.con";
  ASSERT_TRUE(SaveConfig(s, file));
  LoadConfig(s, file);

  store::RouterVariables vars(db, s.tables);
  EXPECT_EQ(vars.Get("ospf_networks", "R1"), "192.168.1.1 0.0.0.0 3;10.0.12.1 0.0.0.0 0");
  EXPECT_EQ(vars.Get("ospf_areas", "R1"), "3 stub");
  EXPECT_EQ(vars.Get("rip_networks", "R3"), "10.0.0.0");
  EXPECT_EQ(vars.Get("ospf_areas", "R3"), "1 virtual-link 192.168.2.1");
  EXPECT_EQ(vars.Get("ospf_networks", "R4"), "nill");

  const net::Model& m = net::CurrentModel(s);
  const net::Interface* lan = m.network.FindInterface(m.network.FindDevice("R1")->id, "Ethernet0");
  ASSERT_TRUE(lan);
  EXPECT_EQ(lan->area, 3);
  EXPECT_EQ(lan->areaType, net::AreaType::Stub);
  EXPECT_EQ(m.routing.Neighbours(m.network.FindDevice("R3")->id, net::Protocol::Rip).size(), 1u)
      << "R3 and R4 run RIP on their link";

  // Once read, the marks are back at their defaults: only the statements
  // say what runs where.
  EXPECT_EQ(One("SELECT count(*) FROM ospf_ip WHERE nw_protocol <> 'd' OR int_area_num <> -1 OR int_area_type <> 'N' "
                "OR con_to_backbone <> 0 OR nxt_int_area_num <> -1"),
            "0");
  EXPECT_EQ(One("SELECT count(*) FROM route_ip WHERE nw_protocol <> 'd'"), "0");
  EXPECT_EQ(One("SELECT count(*) FROM ospf_dev WHERE virtual_link <> 0 OR vlink_to_router <> 'UA'"), "0");

  // Saved again, the file keeps its statements and loads the same way; a
  // router left without any (R4's RIP taken back) stays so, whatever mark
  // its rows may carry.
  vars.Set("rip_networks", "R4", "nill");
  mark("route_ip", "nw_protocol = 'r'", "R4", "Serial0");
  auto again = dir / "again.con";
  ASSERT_TRUE(SaveConfig(s, again));
  LoadConfig(s, again);
  store::RouterVariables reloaded(db, s.tables);
  EXPECT_EQ(reloaded.Get("ospf_networks", "R1"), "192.168.1.1 0.0.0.0 3;10.0.12.1 0.0.0.0 0");
  EXPECT_EQ(reloaded.Get("rip_networks", "R3"), "10.0.0.0");
  EXPECT_EQ(reloaded.Get("rip_networks", "R4"), "nill");
}

}  // namespace
}  // namespace configtest
