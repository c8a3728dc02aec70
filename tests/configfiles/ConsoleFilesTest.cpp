// Files met through the console: the reload answered No on a loaded network
// runs the last load again, and values typed at the console are saved so
// that they come back, or refused by name.
#include <algorithm>
#include <iterator>
#include <sstream>

#include "ConfigFixture.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "store/RouterVariables.h"
#include "support/TypedConsole.h"

namespace configtest {
namespace {

using namespace configfiles;

class ConsoleFilesTest : public ConfigTest {
 protected:
  ConsoleFilesTest() { con.Open(); }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  void Line(const std::string& line) { testsupport::TypeLines(con, std::vector<std::string>{line}); }
  template <std::size_t N>
  void Lines(const std::string_view (&lines)[N]) {
    testsupport::TypeLines(con, lines);
  }
  void Reload() {
    ui.answers = {common::Ui::Answer::No};
    Lines({"end", "reload"});
  }
  // Every table (the console's state follows the last one, the values).
  std::string Tables() {
    std::string all = Snapshot();
    return all.substr(0, all.find('\n', all.find("\nroutervariables_values:") + 1));
  }
  // The first line of two dumps that differs, for a short report.
  static std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    std::size_t from = a.rfind('\n', at);
    from = from == std::string::npos ? 0 : from + 1;
    return a.substr(from, std::min<std::size_t>(200, a.find('\n', at) - from));
  }
  const std::string& Screen() { return con.tctConsole().Text(); }

  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
};

// Lines that change what each kind of file brings: variables, interfaces,
// access lists, NAT, the router id.
constexpr std::string_view kChanges[] = {"enable",
                                         "configure terminal",
                                         "hostname Changed",
                                         "access-list 5 permit any",
                                         "ip nat pool p1 200.1.1.1 200.1.1.9 netmask 255.255.255.0",
                                         "interface serial 0",
                                         "ip address 10.9.9.9 255.255.255.0",
                                         "no shutdown",
                                         "exit",
                                         "router ospf 1",
                                         "end"};

TEST_F(ConsoleFilesTest, EachKindOfLoadComesBackAsItsFileHoldsIt) {
  // A configuration file of our own, saved after typed lines.
  Lines({"", "enable", "configure terminal", "hostname Saved", "access-list 7 deny any", "end"});
  auto saved = dir / "typed.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  struct Case {
    const char* what;
    std::function<void()> load;
  } cases[] = {
      {"Load Config", [&] { LoadConfig(s, saved); }},
      {"Open Exported File", [&] { OpenExportedFile(s, ShippedLab("ospf-area0.exp")); }},
      {"Load the Lab", [&] { LoadLabFile(s, TestLab("drawn-subinterfaces.exp")); }},
  };
  for (auto& c : cases) {
    c.load();
    const std::string loaded = Tables();
    const std::string first = s.pos.CurHostName;
    Lines({""});
    Lines(kChanges);
    ASSERT_NE(Tables(), loaded) << c.what;
    Reload();
    EXPECT_TRUE(Tables() == loaded) << c.what << ": " << FirstDifference(Tables(), loaded);
    EXPECT_NE(Screen().find("RELEASE SOF\r\n" + first + ">", Screen().size() - 100), std::string::npos)
        << c.what << Screen().substr(Screen().size() - 200);
  }
  // A later lab is what the reload brings back, not the file before it.
  LoadConfig(s, saved);
  LoadLabFile(s, ShippedLab("rip-basic.exp"));
  const std::string lab = Tables();
  Lines({""});
  Lines(kChanges);
  Reload();
  EXPECT_TRUE(Tables() == lab) << FirstDifference(Tables(), lab);
}

TEST_F(ConsoleFilesTest, AFileThatHasGoneLeavesTheNetworkAndSaysSo) {
  Lines({""});
  auto file = dir / "gone.con";
  ASSERT_TRUE(SaveConfig(s, file));
  LoadConfig(s, file);
  Lines({""});
  Lines(kChanges);
  const std::string changed = Tables();
  std::filesystem::remove(file);
  Reload();
  EXPECT_TRUE(Tables() == changed) << FirstDifference(Tables(), changed);
  EXPECT_NE(Screen().find("% The file " + file.string() + " cannot be read; the network was kept\r\nChanged>"),
            std::string::npos)
      << Screen().substr(Screen().size() - 300);
  EXPECT_EQ(Screen().find("Internal error"), std::string::npos);
}

// After output paged to its end with Space the console still owes itself an
// Up and swallows the next one the user types; a load between two keys
// starts the console afresh, so that Up is no longer owed.
TEST_F(ConsoleFilesTest, ALoadBetweenKeysDropsTheUpTheConsoleStillOwesItself) {
  struct Case {
    bool loadBetween;
    int upsUntilHistory;
  } cases[] = {{false, 1}, {true, 1}};  // a paging ended with Space owes no Up
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loadBetween ? "load between" : "no load");
    con.Open();
    Lines({"", "enable", "show running-config"});
    ASSERT_TRUE(s.term.MorePaging);
    for (int i = 0; i < 20 && s.term.MorePaging; ++i) con.Type(console::Key::Char(" "));
    ASSERT_FALSE(s.term.MorePaging);
    if (c.loadBetween) OpenExportedFile(s, ShippedLab("ospf-area0.exp"));
    int ups = 0;
    while (ups < 5 && !Screen().ends_with("show running-config\r\n")) {
      con.Type(console::Key::Of(console::KeyCode::Up));
      ++ups;
    }
    EXPECT_EQ(ups, c.upsUntilHistory) << Screen().substr(Screen().size() - 200);
  }
}

TEST_F(ConsoleFilesTest, WithNoLoadTheDefaultNetworkComesBack) {
  testsupport::FixtureNetwork net(s);  // live tables that no load filled
  net.Device("X1", 1);
  ReloadLastSource(s);
  EXPECT_FALSE(s.LiveTablesInForce());
  EXPECT_EQ(s.pos.CurHostName, "R1");
  EXPECT_TRUE(store::RouterVariables(db, s.tables).HasDevice("PC1"));
}

}  // namespace
}  // namespace configtest

namespace configtest {
namespace {

// Values typed at the console that hold the format's own lines, a URL or
// the escape itself: each is saved, loads back as it was, and the network
// loaded back saves to the same file.
TEST_F(ConsoleFilesTest, TypedValuesHoldingTheFormatsOwnLinesComeBack) {
  const char* texts[] = {"Warning: authorized access only",
                         "<<< Authorized access only >>>",
                         "see http://example.com:8080/a:b",
                         "http://example.com/",
                         "hostname:EVIL",
                         "HOSTNAME:evil",
                         "<routing information>",
                         "<description>",
                         "netpath:/etc/passwd",
                         "EOR",
                         "EORx",
                         "nat pool",
                         "intdet",
                         "<1>",
                         "\\:)",
                         "\\:<x",
                         "\\:\\:hostname:x"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    store::NetworkReset::PutDefaultNetwork(s);
    con.Open();
    Lines({"", "enable", "configure terminal"});
    Line("banner motd #" + std::string(text) + "#");
    Lines({"interface serial 0"});
    Line("description " + std::string(text));
    Lines({"end", "copy running-config startup-config"});
    s.NetDescription = std::string(text) + "\r\n" + text;
    store::RouterVariables vars(db, s.tables);
    const auto banner = vars.Get("banner_motd", "R1"), startup = vars.Get("startup-config", "R1");
    ASSERT_NE(startup.value_or("").find(text), std::string::npos);
    const auto interfaces = Rows("SELECT * FROM int_det WHERE ref = 1 ORDER BY \"index\"");
    auto file = dir / "typed.con", again = dir / "again.con";
    std::string why;
    ASSERT_TRUE(SaveConfig(s, file, &why)) << why;
    LoadConfig(s, file);
    store::RouterVariables loaded(db, s.tables);
    EXPECT_EQ(loaded.Devices(), (std::vector<std::string>{"R1", "R2", "R3", "2950", "PC1"}));
    EXPECT_EQ(loaded.Get("banner_motd", "R1"), banner);
    EXPECT_EQ(loaded.Get("startup-config", "R1"), startup);
    EXPECT_EQ(Rows("SELECT * FROM int_det WHERE ref = 1 ORDER BY \"index\""), interfaces);
    EXPECT_EQ(s.NetDescription, std::string(text) + "\r\n" + text);
    ASSERT_TRUE(SaveConfig(s, again, &why)) << why;
    EXPECT_EQ(ConfigTest::Lines(again), ConfigTest::Lines(file));
  }
}

// A value that reads back as written is saved as it is: colons after the
// first word, a line that only begins with a marker's text.
TEST_F(ConsoleFilesTest, HarmlessValuesAreSavedAndComeBack) {
  Lines({"", "enable", "configure terminal", "banner motd #at 10:30: EOR<none>#", "interface serial 0",
         "description nat", "end", "copy running-config startup-config"});
  store::RouterVariables vars(db, s.tables);
  const auto startup = vars.Get("startup-config", "R1");
  auto file = dir / "harmless.con";
  std::string why;
  ASSERT_TRUE(SaveConfig(s, file, &why)) << why;
  LoadConfig(s, file);
  EXPECT_EQ(store::RouterVariables(db, s.tables).Get("startup-config", "R1"), startup);
  EXPECT_EQ(One("SELECT description FROM int_det WHERE ref = 1 AND int_name = 'Serial0'"), "nat");
}

// Sub-interfaces carry no index of their own; they are written after the
// main interfaces all the same, in each of the three routing sections.
TEST_F(ConsoleFilesTest, AMainInterfaceIsSavedBeforeItsSubInterfaces) {
  LoadLabFile(s, TestLab("drawn-subinterfaces.exp"));
  auto file = dir / "frame.con";
  ASSERT_TRUE(SaveConfig(s, file));
  auto lines = ConfigTest::Lines(file);
  for (const char* section : {"<routing information>", "<ospf information>", "<eigrp information>"}) {
    SCOPED_TRACE(section);
    auto from = std::find(lines.begin(), lines.end(), section);
    ASSERT_NE(from, lines.end());
    auto main = std::find(from, lines.end(), "Serial0/0");
    auto sub = std::find(from, lines.end(), "Serial0/0.100");
    ASSERT_NE(sub, lines.end());
    EXPECT_LT(main, sub);
  }
}

}  // namespace
}  // namespace configtest

namespace configtest {
namespace {

// The words of each line of the last answer of `screen`: what follows the
// last line typed at `prompt`.
std::vector<std::vector<std::string>> LastAnswerWords(const std::string& screen, const std::string& typed) {
  std::vector<std::vector<std::string>> out;
  auto at = screen.rfind(typed);
  if (at == std::string::npos) return out;
  std::istringstream lines(screen.substr(at + typed.size()));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    out.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  return out;
}

// "ip nat outside source static A B" names the outside host's own address
// (outside global) first and the address the inside knows it by (outside
// local) second: `show ip nat translations` lists them in a router's
// columns, typed, saved and loaded back, and from a file an earlier build
// saved; the `no` line of the same addresses takes it back.
TEST_F(ConsoleFilesTest, AnOutsideStaticIsListedInARoutersColumns) {
  const std::vector<std::string> header = {"Pro",     "Inside", "global",  "Inside", "local",
                                           "Outside", "local",  "Outside", "global"};
  auto shows = [&](const std::string& global, const std::string& local) {
    testsupport::MoveConsoleTo(s, con, "R1");
    Lines({"enable", "show ip nat translations"});
    auto lines = LastAnswerWords(Screen(), "R1#show ip nat translations\r\n");
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), header) != lines.end()) << Screen();
    const std::vector<std::string> row = {"---", "---", "---", local, global};
    return std::find(lines.begin(), lines.end(), row) != lines.end();
  };
  Lines({"", "enable", "configure terminal", "ip nat outside source static 200.1.1.5 192.168.1.200", "end"});
  EXPECT_TRUE(shows("200.1.1.5", "192.168.1.200")) << Screen().substr(Screen().size() - 400);
  Lines({"show ip nat statistics"});
  EXPECT_NE(Screen().find("-- Outside Source 200.1.1.5 -> 192.168.1.200"), std::string::npos);

  const auto saved = dir / "outside.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  LoadConfig(s, saved);
  EXPECT_TRUE(shows("200.1.1.5", "192.168.1.200")) << "saved and loaded back";

  // The NAT lab with "ip nat outside source static 172.16.1.10
  // 192.168.1.200" typed on R1, saved by the build of f8ec4a9a.
  LoadConfig(s, std::filesystem::path(SAVED_CORPUS_DIR) / "nat-f8ec4a9a.con");
  EXPECT_TRUE(shows("172.16.1.10", "192.168.1.200")) << "saved by an earlier build";
  Lines({"configure terminal", "no ip nat outside source static 172.16.1.10 192.168.1.200", "end"});
  EXPECT_FALSE(shows("172.16.1.10", "192.168.1.200")) << "taken back by its own line";
}

}  // namespace
}  // namespace configtest
