// Every line the shipped labs ask for can be taken back as on a router. Each
// expected line of the guided labs (vantry's lab database, on the lab
// console's network) and each configuration line of the simulator labs'
// walkthroughs (on the lab loaded) is typed where the lab types it, then its
// undo right after it: the device then holds what it held before the line,
// as the lab judge and the shows read it (its facts, its variables with the
// routing statements kept there, its interface rows), and the line typed
// again leaves what it left the first time. Where a router has no undo, the
// slip is another value typed first: the line after it leaves what the line
// alone leaves.
//
// A line that changes what its device holds fails when the table below has
// no undo for it, when the console refuses the undo, and when the undo
// leaves something behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Transcript.h"
#include "common/Text.h"
#include "configfiles/LabList.h"
#include "configfiles/NetworkLoads.h"
#include "exam/ExpectedRows.h"
#include "exam/LabDb.h"
#include "exam/LabNetwork.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/PortSecurityRows.h"
#include "store/RouterVariables.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;

namespace {

enum class Way {
  No,       // the undo lines take the line back
  Another,  // a router has none: the slip (another value) is typed first, then the line
};

// How a line is taken back, found by its first words as the console read
// them (keywords in full; "*" stands for any one word). The longest match
// holds. In an undo, "$N" is the line's word N (from 0), "$*" the whole
// line, and "$again N" the device's earlier lines that begin with the
// line's first N words: a numbered access list goes as a whole, and its
// earlier entries are typed again; a statement typed again with another
// option goes, and the earlier one is typed again.
struct Undo {
  const char* line;
  std::vector<const char*> lines;
  Way way = Way::No;
};

const Undo kUndos[] = {
    {"hostname", {"no hostname"}},
    {"enable secret", {"no enable secret"}},
    {"enable password", {"no enable password"}},
    {"banner motd", {"no banner motd"}},
    {"password", {"no password"}},
    {"login", {"no login"}},
    {"exec-timeout", {"no exec-timeout"}},
    {"interface serial * point-to-point", {"no interface serial $2"}},
    {"ip address", {"no ip address"}},
    {"no shutdown", {"shutdown"}},
    {"shutdown", {"no shutdown"}},
    {"clock rate", {"no clock rate"}},
    {"description", {"no description"}},
    {"encapsulation frame-relay", {"encapsulation hdlc"}},
    {"frame-relay lmi-type", {"no frame-relay lmi-type"}},
    {"frame-relay interface-dlci", {"no $*"}},
    {"network", {"no $*"}},
    {"area", {"no $*"}},
    {"ip nat inside", {"no ip nat inside"}},
    {"ip nat outside", {"no ip nat outside"}},
    {"ip nat inside source static", {"no $*"}},
    {"ip nat inside source list", {"no $*", "$again 6"}},
    {"ip nat pool", {"no ip nat pool $3"}},
    {"access-list", {"no access-list $1", "$again 2"}},
    {"ip access-group", {"no $*"}},
    {"ip default-gateway", {"no ip default-gateway"}},
    {"vlan", {"no vlan $1"}},
    {"switchport access vlan", {"no switchport access vlan"}},
    {"switchport mode trunk", {"no switchport mode"}},
    {"switchport port-security", {"no switchport port-security"}},
    {"switchport port-security maximum", {"no switchport port-security maximum"}},
    {"switchport port-security violation", {"no switchport port-security violation"}},
    {"switchport port-security mac-address sticky", {"no $*"}},
    {"vtp password", {"no vtp password"}},
    {"vtp domain", {"vtp domain Slip"}, Way::Another},
    {"vtp transparent", {"vtp client"}, Way::Another},
    {"vtp client", {"vtp transparent"}, Way::Another},
};

const Undo* UndoOf(const std::vector<std::string>& words) {
  const Undo* best = nullptr;
  std::size_t bestLength = 0;
  for (const Undo& u : kUndos) {
    const auto pattern = common::SplitWords(u.line);
    if (pattern.size() > words.size() || pattern.size() <= bestLength) continue;
    bool match = true;
    for (std::size_t i = 0; i < pattern.size() && match; ++i) match = pattern[i] == "*" || pattern[i] == words[i];
    if (match) {
      best = &u;
      bestLength = pattern.size();
    }
  }
  return best;
}

// What the device holds, by name: its facts, its variables, its rows in
// the three routing tables and, on a switch, its ports' secure addresses.
using Held = std::map<std::string, std::string>;

Held ReadHeld(exam::NetworkConsole& c) {
  Held out;
  for (const auto& [key, fact] : c.Facts()) out["fact " + exam::FactName(key)] = common::Join(fact.items, "; ");
  store::Session& s = c.session();
  const std::string device = s.pos.CurDeviceColumn;
  // The store compares its values without case, as the devices' facts do
  // where case does not matter ("unassigned" is "Unassigned").
  for (const auto& [name, value] : store::RouterVariables(*s.db, s.tables).DeviceValues(device))
    out["variable " + name] = common::ToLower(value);
  for (auto [p, table] : {std::pair{net::Protocol::Rip, "route_ip"}, std::pair{net::Protocol::Ospf, "ospf_ip"},
                          std::pair{net::Protocol::Eigrp, "eigrp_ip"}})
    for (const auto& r : net::tables::InterfaceRowsMainFirst(s.Tables(), p)) {
      if (!common::IEquals(r.deviceName, device)) continue;
      std::vector<std::string> cells;
      for (const auto& v : r.cells) cells.push_back(v.Text());
      std::string key = std::string(table) + " row " + (cells.size() > 2 ? cells[2] : "");
      while (out.count(key)) key += "'";  // a name stored twice
      out[key] = common::Join(cells, " ");
    }
  if (s.pos.CurDeviceKind == store::DeviceKind::Switch)
    for (const auto& sticky : net::tables::StickyMacAddresses(s.Tables()))
      out["secure address " + sticky.port + " " + sticky.mac] += "+";
  return out;
}

// What differs, one line each.
std::string Differences(const Held& expected, const Held& got) {
  std::string out;
  auto valueIn = [](const Held& h, const std::string& key) {
    auto it = h.find(key);
    return it == h.end() ? std::string("(none)") : "\"" + it->second + "\"";
  };
  std::map<std::string, bool> keys;
  for (const auto& [k, v] : expected) keys[k] = true;
  for (const auto& [k, v] : got) keys[k] = true;
  for (const auto& [key, unused] : keys)
    if (valueIn(expected, key) != valueIn(got, key))
      out += "\n  " + key + ": " + valueIn(got, key) + " where " + valueIn(expected, key) + " was";
  return out;
}

// A learner at a lab's console who types each line, then takes it back,
// then types it again.
class Learner {
 public:
  explicit Learner(exam::NetworkConsole& c) : c_(c) {}

  // Types `line` where the console stands; false when the device refuses it.
  // A line of the EXEC modes (saving, a show) sets nothing to take back.
  bool TypeAndTakeBack(const std::string& line) {
    const exam::NetworkConsole::Place at = c_.Where();
    const store::ConsoleMode mode = c_.session().pos.Mode;
    if (mode == store::ConsoleMode::User || mode == store::ConsoleMode::Privileged) return c_.Type(line).taken;
    const Held before = ReadHeld(c_);
    const auto typed = c_.Type(line);
    if (!typed.taken) return false;
    const exam::NetworkConsole::Place left = c_.Where();
    const Held after = ReadHeld(c_);
    const auto words = common::SplitWords(typed.command);
    auto& earlier = typed_[c_.session().pos.CurDeviceColumn];
    earlier.push_back(typed.command);
    if (after == before) return true;  // nothing to take back
    const Undo* undo = UndoOf(words);
    if (!undo) {
      Fault(line, "changes what the device holds and has no undo:" + Differences(before, after));
      return true;
    }
    if (undo->way == Way::Another) {
      c_.StandAt(at);
      for (const auto& slip : Lines(*undo, words, earlier)) Take(line, slip);
      if (ReadHeld(c_) == after) Fault(line, "is not changed by another value");
      c_.StandAt(at);
      Take(line, line);
      if (const Held got = ReadHeld(c_); got != after)
        Fault(line, "after another value first, leaves otherwise:" + Differences(after, got));
    } else {
      for (const auto& u : Lines(*undo, words, earlier)) Take(line, u);
      if (const Held got = ReadHeld(c_); got != before)
        Fault(line, "is not taken back by its undo:" + Differences(before, got));
      c_.StandAt(at);
      Take(line, line);
      if (const Held got = ReadHeld(c_); got != after)
        Fault(line, "typed again after its undo leaves otherwise:" + Differences(after, got));
    }
    c_.StandAt(left);
    ++takenBack;
    return true;
  }

  std::vector<std::string> faults;
  int takenBack = 0;

 private:
  // The undo's lines for the line read as `words`.
  std::vector<std::string> Lines(const Undo& undo, const std::vector<std::string>& words,
                                 const std::vector<std::string>& earlier) {
    std::vector<std::string> out;
    for (std::string u : undo.lines) {
      if (u.starts_with("$again ")) {
        const auto n = static_cast<std::size_t>(std::stoi(u.substr(7)));
        const std::string statement =
            common::Join(std::vector<std::string>(words.begin(), words.begin() + std::min(n, words.size())), " ") + " ";
        for (std::size_t i = 0; i + 1 < earlier.size(); ++i)
          if ((earlier[i] + " ").starts_with(statement)) out.push_back(earlier[i]);
        continue;
      }
      if (u.ends_with("$*")) u = u.substr(0, u.size() - 2) + common::Join(words, " ");
      for (std::size_t i = 0; i < words.size(); ++i)
        for (auto at = u.find("$" + std::to_string(i)); at != std::string::npos; at = u.find("$" + std::to_string(i)))
          u.replace(at, 2, words[i]);
      out.push_back(u);
    }
    return out;
  }
  void Take(const std::string& line, const std::string& typed) {
    const auto t = c_.Type(typed);
    if (!t.taken) Fault(line, "\"" + typed + "\" is refused: " + t.answer);
  }
  void Fault(const std::string& line, const std::string& what) {
    faults.push_back(c_.session().pos.CurDeviceColumn + " \"" + line + "\" " + what);
  }

  exam::NetworkConsole& c_;
  std::map<std::string, std::vector<std::string>> typed_;  // device -> the lines it took, as read
};

// A lab of either program: a guided sublab by its name, or a simulator lab
// by its walkthrough.
struct Lab {
  std::string name;
  bool guided = false;
  fs::path transcript;
};

std::vector<Lab> ShippedLabs() {
  testsupport::DataDir();
  std::vector<Lab> out;
  auto db = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  for (auto& r : db.Query("SELECT sublabnane FROM sublab ORDER BY \"index\"").rows)
    out.push_back({r[0].Text(), true, {}});
  for (const auto& file : walkthrough::TranscriptFiles(WALKTHROUGH_DIR)) out.push_back({"", false, file});
  return out;
}

std::string TestNameOf(const Lab& lab) {
  if (!lab.guided) return "Simulator_" + walkthrough::TestNameOf(lab.transcript);
  std::string name = "Guided_";
  for (char c : lab.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

void PrintTo(const Lab& lab, std::ostream* os) { *os << (lab.guided ? lab.name : lab.transcript.filename().string()); }

class LabLinesTakenBack : public ::testing::TestWithParam<Lab> {};

TEST_P(LabLinesTakenBack, EachLineTakenBackLeavesTheDeviceAsBefore) {
  const Lab& lab = GetParam();
  testsupport::DataDir();
  std::vector<std::string> faults;
  int takenBack = 0;
  if (lab.guided) {
    auto labs = common::Db::OpenCopy(exam::LabDatabaseFile().string());
    auto sublab = labs.Scalar("SELECT \"index\" FROM sublab WHERE sublabnane = ?", {lab.name});
    ASSERT_TRUE(sublab);
    exam::LabNetwork network(exam::SimulatorDatabaseFile());
    exam::NetworkConsole& c = network.console();
    Learner learner(c);
    for (const auto& instruction : exam::ReadLabInstructions(labs, sublab->Int()))
      for (const auto& row : instruction.rows) {
        ASSERT_TRUE(c.MoveTo(row.device, row.prompt)) << row.device;
        if (row.prompt.empty()) {  // the switch's console menu: its choice leads to the command line
          c.LeaveMenu();
          continue;
        }
        EXPECT_TRUE(learner.TypeAndTakeBack(row.command)) << row.command;
      }
    faults = learner.faults;
    takenBack = learner.takenBack;
  } else {
    const auto t = walkthrough::ParseTranscript(walkthrough::ReadFile(lab.transcript.string()));
    ASSERT_EQ(t.error, "");
    common::Db db = testsupport::ShippedDb();
    exam::NetworkConsole c(db);
    auto file = configfiles::FindLabFile(configfiles::ReadListLines(configfiles::LoadLabsFile()), t.lab);
    ASSERT_TRUE(file) << t.lab;
    auto path = configfiles::ResolveListedPath(*file);
    ASSERT_TRUE(path) << *file;
    configfiles::LoadLabFile(c.session(), *path);
    Learner learner(c);
    for (const auto& step : t.steps) {
      if (!step.device.empty()) {
        ASSERT_TRUE(c.MoveTo(step.device, ">")) << step.device;
        continue;
      }
      static const char* const reads[] = {"show ", "ping ", "traceroute ", "telnet "};
      if (std::any_of(std::begin(reads), std::end(reads), [&](const char* r) { return step.typed.starts_with(r); }))
        continue;
      learner.TypeAndTakeBack(step.typed);  // a line the walkthrough shows refused is not the lab's
    }
    faults = learner.faults;
    takenBack = learner.takenBack;
  }
  EXPECT_TRUE(faults.empty()) << common::Join(faults, "\n");
  EXPECT_GT(takenBack, 0) << "the lab asks for no setting";
}

INSTANTIATE_TEST_SUITE_P(Labs, LabLinesTakenBack, ::testing::ValuesIn(ShippedLabs()),
                         [](const ::testing::TestParamInfo<Lab>& info) { return TestNameOf(info.param); });

}  // namespace
