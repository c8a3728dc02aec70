// Files that lost a line or a line break, held a stray carriage return or
// had a note typed into them, loaded through the
// loaders the console's buttons call: each is refused whole, with its file,
// line and reason, and the console goes on with the network it had. Its
// clean twin loads, and the console shows there what the damage would have
// cost: an interface of its own, a host name it can be found by.
#include <functional>

#include "ConfigFixture.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "store/NetDiagram.h"
#include "support/TypedConsole.h"

namespace configtest {
namespace {

using configfiles::LoadError;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Load = void (*)(store::Session&, const std::filesystem::path&, const configfiles::Progress&);

std::size_t IndexOf(const Strings& lines, const std::string& line, std::size_t from = 0) {
  return static_cast<std::size_t>(std::find(lines.begin() + static_cast<long>(from), lines.end(), line) -
                                  lines.begin());
}

// R1's record of `intName` among the routing records: its device-number line.
std::size_t RoutingRecordOf(const Strings& lines, const std::string& intName) {
  for (std::size_t i = IndexOf(lines, "<routing information>"); i + 4 < lines.size(); ++i)
    if (lines[i] == "<1>" && lines[i + 1] == "<R1>" && lines[i + 4] == intName) return i;
  return lines.size();
}

class DamagedFileTest : public ConfigTest {
 protected:
  DamagedFileTest() {
    con.Open();
    // The learner's network: the lab, with R1's LAN described at the console.
    configfiles::LoadLabFile(s, ShippedLab("rip-basic.exp"));
    Select("R1");
    Type({"", "enable", "configure terminal", "interface ethernet 0", "description LAN", "end"});
  }

  void Select(const std::string& host) {
    ASSERT_TRUE(store::NetDiagram::SelectDevice(s, host)) << host;
    con.DeviceSelected();
  }
  // What the console shows for the lines typed, from the prompt line of
  // the first that holds text (the console keeps only its last lines, so
  // the place is found by what was typed).
  std::string Type(const std::vector<std::string_view>& lines) {
    testsupport::TypeLines(con, lines);
    const std::string screen = testsupport::Screen(con);
    auto first = std::find_if(lines.begin(), lines.end(), [](std::string_view l) { return !l.empty(); });
    const std::size_t at = first == lines.end() ? std::string::npos : screen.rfind(*first);
    const std::size_t line = at == std::string::npos ? std::string::npos : screen.rfind('\n', at);
    return line == std::string::npos ? screen : screen.substr(line + 1);
  }

  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
};

TEST_F(DamagedFileTest, ADamagedFileIsRefusedWholeAndItsCleanTwinLoads) {
  // R1 routes its two networks by RIP.
  Type({"configure terminal", "router rip", "network 192.168.1.0", "network 10.0.0.0", "end"});
  auto saved = dir / "lab.con";
  ASSERT_TRUE(configfiles::SaveConfig(s, saved));
  const Strings con = Lines(saved), exp = Lines(ShippedLab("rip-basic.exp"));

  struct Case {
    std::string what;
    Load load;
    Strings clean;
    std::size_t at;  // where the damage goes, in the clean lines
    std::function<void(Strings&, std::size_t)> damage;
    int refusedAt;  // the line the refusal names, counting from 1
    std::string reason;
    std::vector<std::string_view> typed;  // at `host`, on the clean twin
    std::string shown;
    std::string host = "R1";
  };
  // Two records run together: R1's Serial0 record lost its device number
  // and name, and its 19 values stood under R1's Ethernet0 record.
  auto dropRecordHeader = [](Strings& lines, std::size_t i) {
    lines.erase(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i) + 2);
  };
  const std::size_t conSerial = RoutingRecordOf(con, "Serial0"), expSerial = RoutingRecordOf(exp, "Serial0");
  ASSERT_EQ(con.at(conSerial - 21), "<1>");  // the record before it: R1's Ethernet0
  ASSERT_EQ(exp.at(expSerial - 21), "<1>");
  const std::vector<std::string_view> serial = {"", "enable", "show interfaces serial 0"};
  // A line break lost: the line after `i` runs into it.
  auto joinNext = [](Strings& lines, std::size_t i) {
    lines[i] += lines[i + 1];
    lines.erase(lines.begin() + static_cast<long>(i) + 1);
  };
  const std::size_t conHost = IndexOf(con, "hostname:R1"), expHost = IndexOf(exp, "hostname:R1");
  const std::size_t networks = IndexOf(con, "rip_networks:192.168.1.0;10.0.0.0");
  ASSERT_EQ(con.at(conHost + 1), "enable_password:nill");
  ASSERT_EQ(con.at(networks + 1), "eigrp_networks:nill");
  // A pool saved before overload was added: seven lines, its device last.
  const Strings older = Lines(fs::path(KESTRINE_FUZZ_CORPUS_DIR) / "config-file" / "one-router.con");
  const std::size_t pool = IndexOf(older, "nat pool") + 1;
  ASSERT_EQ(older.at(pool + 7), "EOR");
  // The same pool as this build saves it: eight lines, overload last.
  configfiles::LoadConfig(s, File("older", older));
  ASSERT_TRUE(configfiles::SaveConfig(s, dir / "newer.con"));
  const Strings newer = Lines(dir / "newer.con");
  const std::size_t newerPool = IndexOf(newer, "nat pool") + 1;
  ASSERT_EQ(newer.at(newerPool + 8), "EOR");
  auto lose = [](Strings& lines, std::size_t i) { lines.erase(lines.begin() + static_cast<long>(i)); };
  const std::vector<std::string_view> pools = {"", "enable", "s3cret", "show ip nat statistics"};
  const std::string prompt = "R1>enable\nR1#";
  const Case cases[] = {
      {"routing records run together in a configuration file", configfiles::LoadConfig, con, conSerial,
       dropRecordHeader, static_cast<int>(conSerial) - 20,
       "the record of \"<routing information>\" for device 1 (R1) that begins here holds 38 value lines where a record "
       "holds 19: two records may have run together",
       serial, "Line protocol: up\n  Internet address: 10.1.1.1"},
      {"routing records run together in an export file", configfiles::OpenExportedFile, exp, expSerial,
       dropRecordHeader, static_cast<int>(expSerial) - 20, "holds 38 value lines", serial,
       "Line protocol: up\n  Internet address: 10.1.1.1"},
      {"a note typed after a host name",
       configfiles::LoadConfig,
       con,
       IndexOf(con, "hostname:R1") + 1,
       [](Strings& lines, std::size_t i) {
         lines.insert(lines.begin() + static_cast<long>(i), "Branch office, second floor");
       },
       static_cast<int>(IndexOf(con, "hostname:R1")) + 2,
       "the line is neither a model line nor a variable line, and the value of hostname before it takes one line",
       {"", "enable"},
       "R1#"},
      {"a host name run into the next variable line",
       configfiles::LoadConfig,
       con,
       conHost,
       joinNext,
       static_cast<int>(conHost) + 1,
       "holds \"enable_password:\" after its start, and the block has no line of enable_password of its own",
       {"", "enable"},
       prompt},
      {"a host name run into the next variable line in an export file",
       configfiles::OpenExportedFile,
       exp,
       expHost,
       joinNext,
       static_cast<int>(expHost) + 1,
       "two lines have run together",
       {"", "enable"},
       prompt},
      {"a network list run into the next variable line",
       configfiles::LoadConfig,
       con,
       networks,
       joinNext,
       static_cast<int>(networks) + 1,
       "holds \"eigrp_networks:\" after its start",
       {"", "enable", "show ip protocols"},
       "Routing for Networks:\n    10.0.0.0\n    192.168.1.0\n"},
      {"a stray carriage return after a host name",
       configfiles::LoadConfig,
       con,
       conHost,
       [](Strings& lines, std::size_t i) { lines[i] += "\r"; },
       static_cast<int>(conHost) + 1,
       "a carriage return before its end",
       {"", "enable"},
       prompt},
      {"an older pool record with a line broken in two, eight lines as a newer one", configfiles::LoadConfig, older,
       pool + 3,
       [](Strings& lines, std::size_t i) {
         ASSERT_EQ(lines[i], "255.255.255.0");
         lines[i] = "255.255.";
         lines.insert(lines.begin() + static_cast<long>(i) + 1, "255.0");
       },
       static_cast<int>(pool) + 1, "holds \"255.255.\" where its subnet_mask (a mask, or UA) stands", pools,
       " pool P: netmask 255.255.255.0", "Edge"},
      {"a pool as this build saves it, its access-list line lost", configfiles::LoadConfig, newer, newerPool + 4, lose,
       static_cast<int>(newerPool) + 1,
       "the record of \"nat pool\" that begins here holds \"d\" where its accesslist_num (a whole number) stands: a "
       "line lost",
       pools, "access-list 1 pool P", "Edge"},
      {"a pool as this build saves it, its mask line lost", configfiles::LoadConfig, newer, newerPool + 3, lose,
       static_cast<int>(newerPool) + 1,
       "the record of \"nat pool\" that begins here holds \"1\" where its subnet_mask (a mask, or UA) stands: a line "
       "lost",
       pools, " pool P: netmask 255.255.255.0", "Edge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The console at R1 of the learner's network, as saved.
    configfiles::LoadConfig(s, saved);
    Select("R1");
    Type({"", "enable"});
    Strings damaged = c.clean;
    c.damage(damaged, c.at);
    const auto file = File("damaged", damaged);
    const std::string before = Snapshot();
    try {
      c.load(s, file, {});
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
      EXPECT_EQ(e.file(), file.string());
      EXPECT_EQ(e.line(), c.refusedAt) << e.reason();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
    }
    EXPECT_TRUE(Snapshot() == before);
    // The console goes on where it was, with the learner's work.
    const std::string shown = Type({"show interfaces ethernet 0"});
    EXPECT_NE(shown.find("R1#show interfaces ethernet 0"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Description: LAN"), std::string::npos) << shown;

    ASSERT_NO_THROW(c.load(s, File("clean", c.clean), {}));
    Select(c.host);
    const std::string twin = Type(c.typed);
    EXPECT_NE(twin.find(c.shown), std::string::npos) << twin;
  }
}

}  // namespace
}  // namespace configtest
