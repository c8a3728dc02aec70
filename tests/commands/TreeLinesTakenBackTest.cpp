// Every setting the command tree writes can be taken back as on a router,
// not only the settings the labs ask for. The compiled tree is read, and
// each complete line of each mode and kind of device is typed with sample
// values on a fresh network of one device of each kind (a 2503 router with
// Ethernet, serial and BRI interfaces, a switch and a PC), then its undo
// from the table of undos (support/TakenBack.cpp): the device must hold
// what it held before the line (its facts, variables and routing rows), and
// the line typed again leaves what it left the first time.
//
// A line that writes a setting (its action is none of those that only
// read, enter a mode or are accepted without a change) needs a row in that
// table, whether or not its sample changed anything: an undo, another value
// where a router has none, or no undo at all with the reason. So a new
// setting in the tree is decided, not missed. A "no" line is an undo
// itself; it needs a row only when it changes a fresh device (the setting
// it turns off is on by default).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "exam/LabNetwork.h"
#include "interpreter/CommandTree.h"
#include "support/TakenBack.h"
#include "support/TestDb.h"

namespace {

// One complete line of the tree, with the kind and mode it holds in.
struct TreeLine {
  int kind = 1;  // 1 router, 2 switch, 3 PC
  std::string prompt, path, action, processes;
};

// The mode of a kind of device, whose lines are typed together.
struct Mode {
  int kind = 1;
  std::string prompt;
  std::vector<TreeLine> lines;
};

void CollectLines(common::Db& db, int table, long long parent, const TreeLine& head, std::vector<TreeLine>& out) {
  if (table > interpreter::kWordTables) return;
  const std::string name = "tblsublabcmds" + std::to_string(table);
  for (auto& r : db.Query("SELECT \"index\", command, path, action, processes, morewords FROM " + name +
                              " WHERE ref = ? ORDER BY \"index\"",
                          {parent})
                     .rows) {
    // A line ends on its last word, or on the end marker under a word that
    // longer lines go on from.
    const bool ends = r[1].Text() == interpreter::kEndMarker || (!r[3].Text().empty() && r[5].Int() == 0);
    if (ends) {
      TreeLine line = head;
      line.path = r[2].Text();
      line.action = r[3].Text();
      line.processes = r[4].Text();
      out.push_back(line);
    }
    if (r[1].Text() != interpreter::kEndMarker) CollectLines(db, table + 1, r[0].Int(), head, out);
  }
}

std::vector<Mode> TreeModes() {
  common::Db db = testsupport::ShippedDb();
  std::map<std::pair<int, std::string>, Mode> modes;
  for (auto& r : db.Query("SELECT \"index\", ref, commandprompt, command, action, morewords FROM tblsublabcmds "
                          "ORDER BY \"index\"")
                     .rows) {
    TreeLine head{static_cast<int>(r[1].Int()), r[2].Text(), r[3].Text(), r[4].Text(), ""};
    Mode& mode = modes[{head.kind, head.prompt}];
    mode.kind = head.kind;
    mode.prompt = head.prompt;
    if (!head.action.empty() && r[5].Int() == 0) mode.lines.push_back(head);
    CollectLines(db, 1, r[0].Int(), head, mode.lines);
  }
  std::vector<Mode> out;
  for (auto& [key, mode] : modes) out.push_back(std::move(mode));
  return out;
}

// Actions of lines that are not typed here: they read, or leave the mode
// or the device.
bool Skipped(const std::string& action) {
  for (const char* prefix : {"show.", "reach.", "modes.", "telnet."})
    if (action.starts_with(prefix)) return true;
  return action == "device.reload";
}

// Actions of lines that set nothing: ways into a mode and lines taken
// without a change. A line whose action is none of these, nor skipped,
// writes a setting.
bool SetsNothing(const std::string& action) {
  static const std::set<std::string> none = {"mode.enter",
                                             "accepted",
                                             "not-simulated",
                                             "line.enter",
                                             "router.enter",
                                             "interface.enter",
                                             "subinterface.enter-again",
                                             "router.refuse-ospf-number",
                                             "router.refuse-eigrp-number"};
  return none.count(action) > 0;
}

// What each placeholder is typed as; a composite one as a whole.
const std::map<std::string, std::string>& Samples() {
  static const std::map<std::string, std::string> samples = {
      {"<WORD>", "Lab9"},
      {"<LINE>", "#two words#"},
      {"<BANNER>", "#Welcome#"},
      {"<SECONDS>", "30"},
      {"<MINUTES>", "5"},
      {"<PPP/HDLC>", "ppp"},
      {"<PERMIT/DENY>", "deny"},
      {"<ANUM>", "9"},
      {"<AGROUP>", "9"},
      {"<D_LIST_NUM>", "1"},
      {"<D_GROUP_NUM>", "1"},
      {"<VLAN_NUM>", "10"},
      {"<SPEED>", "100"},
      {"<DUPLEX_TYPE>", "full"},
      {"<VIOLAT_MODE>", "restrict"},
      {"<LMI_TYPE>", "ansi"},
      {"<PROTOCOL_NAME>", "ip"},
      {"<SWITCH_TYPE>", "basic-ni1"},
      {"<HH:MM:SS>", "10:00:00"},
      {"<DAY>", "1"},
      {"<MONTH>", "January"},
      {"<YEAR>", "2005"},
      {"<MAC_ADDR>", "0010.7b00.0001"},
      {"<MAX_MACADD>", "3"},
      {"<AREA_ID>", "1"},
      {"<PROC_ID>", "1"},
      {"<CLOCK_RATE>", "64000"},
      {"<BANDWIDTH>", "64"},
      {"<DLCI_NUM>", "102"},
      {"<SPID_NUM>", "08358662"},
      {"<DEST_PHONE>", "5551234"},
      {"<LOOPBACK_NUM>", "5"},
      {"<PNUM>", "0/2"},
      {"<PORT_NUMBER>", "0"},
      {"<PORT_NUMBER>.<SUBINT_NUM>", "0.1"},
      {"<SLOT_NUMBER>/<PORT_NUMBER>", "0/0"},
      {"<SLOT_NUMBER>/<PORT_NUMBER>.<SUBINT_NUM>", "0/0.1"},
      {"<TELNET_ID>", "1"},
  };
  return samples;
}

// Lines whose values must agree with one another, typed so.
const std::map<std::string, std::string>& TypedAs() {
  static const std::map<std::string, std::string> typed = {
      {"ip nat inside source static <A.B.C.D> <A.B.C.D>", "ip nat inside source static 10.9.9.5 200.9.9.5"},
      {"ip nat outside source static <A.B.C.D> <A.B.C.D>", "ip nat outside source static 200.9.9.6 10.9.9.6"},
      {"ip nat pool <WORD> <A.B.C.D> <A.B.C.D> netmask <A.B.C.D>",
       "ip nat pool Lab9 200.9.9.1 200.9.9.10 netmask 255.255.255.0"},
      {"network <A.B.C.D> <A.B.C.D> area <AREA_ID>", "network 10.9.9.0 0.0.0.255 area 1"},
      {"network <A.B.C.D>", "network 10.0.0.0"},
      {"ip route <A.B.C.D> <A.B.C.D> <A.B.C.D>", "ip route 10.8.8.0 255.255.255.0 10.9.9.2"},
      {"access-list <ANUM> <PERMIT/DENY> <A.B.C.D> <A.B.C.D>", "access-list 9 deny 10.9.9.0 0.0.0.255"},
      // A VLAN the switch has not got yet (it has VLAN 10).
      {"vlan <VLAN_NUM>", "vlan 20"},
      {"vlan <VLAN_NUM> name <WORD>", "vlan 20 name Lab9"},
      {"no vlan <VLAN_NUM>", "no vlan 20"},
  };
  return typed;
}

// The path with each placeholder typed: addresses in turn as an address,
// a mask and another address.
std::string Typed(const std::string& path) {
  if (auto it = TypedAs().find(path); it != TypedAs().end()) return it->second;
  static const char* const addresses[] = {"10.9.9.1", "255.255.255.0", "10.9.9.2"};
  std::size_t address = 0;
  std::vector<std::string> words;
  for (const auto& word : common::SplitWords(path)) {
    if (word == "<A.B.C.D>") {
      words.push_back(addresses[address++ % 3]);
    } else if (interpreter::IsPlaceholder(word)) {
      auto sample = Samples().find(word);
      words.push_back(sample == Samples().end() ? "?" + word : sample->second);
    } else {
      words.push_back(word);
    }
  }
  return common::Join(words, " ");
}

bool Begins(const std::string& path, std::initializer_list<const char*> firsts) {
  for (const char* first : firsts)
    if (path.starts_with(first) || path.starts_with(std::string("no ") + first)) return true;
  return false;
}

// The device of the fixture network the mode's lines are typed on.
std::string DeviceOf(int kind) { return kind == 1 ? "R1" : kind == 2 ? "SW1" : "PC1"; }

// The lines that bring a console at the device's first prompt to where
// `line` is typed, under `process` in a routing process's mode. The switch
// has VLAN 10 (a port given it would make it, as a switch does, and keep
// it); a router's interface is up, as a learner leaves one configured.
std::vector<std::string> WayTo(const TreeLine& line, const std::string& process) {
  const std::string& p = line.prompt;
  if (p == ":") return {};
  std::vector<std::string> out = {"enable"};
  if (line.kind == 2) out.insert(out.end(), {"configure terminal", "vlan 10", "end"});
  if (p == ">") return {};
  if (p == "#") return out;
  if (p == "(vlan)#") {
    out.push_back("vlan database");
    return out;
  }
  out.push_back("configure terminal");
  if (p == "(config-line)#") out.push_back("line console 0");
  if (p == "(config-router)#") out.push_back("router " + process);
  if (p == "(config-subif)#") out.push_back("interface serial 0.1 point-to-point");
  if (p == "(config-if)#") {
    if (line.kind == 2) {
      out.push_back(Begins(line.path, {"ip address"}) ? "interface vlan 1" : "interface FastEthernet 0/2");
      return out;
    }
    if (Begins(line.path, {"isdn", "dialer"}))
      out.push_back("interface bri 0");
    else if (Begins(line.path, {"duplex", "speed"}))
      out.push_back("interface ethernet 0");
    else
      out.push_back("interface serial 0");
    out.push_back("no shutdown");
  }
  return out;
}

// The routing processes a router mode line is typed under.
std::vector<std::string> ProcessesOf(const TreeLine& line) {
  if (line.prompt != "(config-router)#") return {""};
  std::vector<std::string> out;
  const std::string names = line.processes.empty() ? "rip ospf eigrp" : line.processes;
  for (const auto& name : common::SplitWords(names)) out.push_back(name == "rip" ? "rip" : name + " 1");
  return out;
}

std::string NameOf(const Mode& m) {
  std::string name = m.kind == 1 ? "Router_" : m.kind == 2 ? "Switch_" : "Pc";
  if (m.prompt == ">") return name + "user";
  if (m.prompt == "#") return name + "privileged";
  for (char c : m.prompt)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

void PrintTo(const Mode& m, std::ostream* os) { *os << NameOf(m); }

class TreeLinesTakenBack : public ::testing::TestWithParam<Mode> {};

TEST_P(TreeLinesTakenBack, EachSettingTakenBackLeavesTheDeviceAsBefore) {
  const Mode& mode = GetParam();
  common::Db db = testsupport::ShippedDb();
  const auto lab = std::filesystem::path(TEST_LAB_DIR) / "one-of-each.exp";
  std::vector<std::string> faults;
  for (const TreeLine& line : mode.lines) {
    if (Skipped(line.action)) continue;
    const std::string text = Typed(line.path);
    const bool writes = !SetsNothing(line.action) && !line.path.starts_with("no ");
    for (const std::string& process : ProcessesOf(line)) {
      SCOPED_TRACE(text + (process.empty() ? "" : " under router " + process));
      exam::NetworkConsole c(db);
      configfiles::LoadLabFile(c.session(), lab);
      ASSERT_TRUE(c.MoveTo(DeviceOf(line.kind), line.kind == 3 ? ":" : ">"));
      for (const auto& way : WayTo(line, process)) ASSERT_TRUE(c.Type(way).taken) << way;
      testsupport::Learner learner(c, true);
      const bool taken = learner.TypeAndTakeBack(text);
      for (const auto& fault : learner.faults) faults.push_back(fault);
      if (!writes) continue;
      if (!taken) {
        faults.push_back("\"" + text + "\" is refused: type it in TypedAs with values that agree");
        continue;
      }
      if (!testsupport::UndoOf(common::SplitWords(learner.lastCommand)))
        faults.push_back("\"" + learner.lastCommand +
                         "\" writes a setting and the table of undos names no way back: give it its undo, "
                         "or a row that says why a router has none");
    }
  }
  EXPECT_TRUE(faults.empty()) << common::Join(faults, "\n");
}

INSTANTIATE_TEST_SUITE_P(Tree, TreeLinesTakenBack, ::testing::ValuesIn(TreeModes()),
                         [](const ::testing::TestParamInfo<Mode>& info) { return NameOf(info.param); });

// A row with no undo says why a router has none; a row with an undo types one.
TEST(TreeLinesTakenBackTable, LinesWithoutAnUndoSayWhy) {
  for (const auto& undo : testsupport::Undos()) {
    SCOPED_TRACE(undo.line);
    EXPECT_EQ(std::string(undo.reason).empty(), undo.way == testsupport::Way::No);
    EXPECT_EQ(undo.lines.empty(), undo.way == testsupport::Way::None);
  }
}

}  // namespace
