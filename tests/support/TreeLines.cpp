/*
 * Reads the command tree of the shipped database into complete lines, grouped by device kind and
 * prompt. It also gives tests what they need to type each line: sample values for placeholders,
 * the lines that reach the line's mode, and the routing processes to type it under. TreeModes
 * walks the top rows of tblsublabcmds, and CollectLines descends the numbered word tables by ref,
 * copying the top row's kind and prompt into each line it finds. Typed and WithoutSample share the
 * Samples and TypedAs tables. DeviceOf, WayTo and ProcessesOf feed StandWhereTyped, which loads
 * the lab and types the way in.
 */
#include "support/TreeLines.h"

#include <cctype>
#include <map>
#include <set>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "interpreter/CommandTree.h"
#include "support/TestDb.h"

namespace testsupport {

namespace {

void CollectLines(common::Db& db, int table, long long parent, const TreeLine& head, std::vector<TreeLine>& out) {
  // Table N holds the Nth word after the top row, so the recursion ends past the last word table.
  if (table > interpreter::kWordTables) return;
  const std::string name = "tblsublabcmds" + std::to_string(table);
  for (auto& r : db.Query("SELECT \"index\", command, path, action, processes, morewords FROM " + name +
                              " WHERE ref = ? ORDER BY \"index\"",
                          {parent})
                     .rows) {
    // A line ends on its last word, or on the end marker under a word that
    // longer lines go on from.
    const bool ends = r[1].Text() == interpreter::kEndMarker || (!r[3].Text().empty() && r[5].Int() == 0);
    // A word that has an action but also more words is not pushed here; it ends only through its
    // end-marker child, so it is not counted twice.
    if (ends) {
      // The copy keeps the top row's kind and prompt; path, action and processes come from the
      // ending row.
      TreeLine line = head;
      line.path = r[2].Text();
      line.action = r[3].Text();
      line.processes = r[4].Text();
      out.push_back(line);
    }
    // The end marker has no children; any other word's children are rows one table deeper whose
    // ref is this row's index.
    if (r[1].Text() != interpreter::kEndMarker) CollectLines(db, table + 1, r[0].Int(), head, out);
  }
}

// What each placeholder is typed as; a composite one as a whole.
const std::map<std::string, std::string>& Samples() {
  // Composite keys such as "<SLOT_NUMBER>/<PORT_NUMBER>" match only when the tree holds them as a
  // single word.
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
      {"<UPLINK_PNUM>", "0/26"},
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
  // Keyed by the whole path and checked before any placeholder is filled in.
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

}  // namespace

std::vector<Mode> TreeModes() {
  common::Db db = testsupport::ShippedDb();
  // Keyed by (kind, prompt): every top row of one kind and prompt joins one Mode, and the output
  // comes out ordered by kind, then prompt.
  std::map<std::pair<int, std::string>, Mode> modes;
  for (auto& r : db.Query("SELECT \"index\", ref, commandprompt, command, action, morewords FROM tblsublabcmds "
                          "ORDER BY \"index\"")
                     .rows) {
    // The top row's command becomes the path, and its ref column gives the kind.
    TreeLine head{static_cast<int>(r[1].Int()), r[2].Text(), r[3].Text(), r[4].Text(), ""};
    Mode& mode = modes[{head.kind, head.prompt}];
    mode.kind = head.kind;
    mode.prompt = head.prompt;
    // A top word with an action and no more words is a complete line by itself.
    if (!head.action.empty() && r[5].Int() == 0) mode.lines.push_back(head);
    CollectLines(db, 1, r[0].Int(), head, mode.lines);
  }
  std::vector<Mode> out;
  for (auto& [key, mode] : modes) out.push_back(std::move(mode));
  return out;
}

// Besides these prefixes, only device.reload is skipped.
bool Skipped(const std::string& action) {
  for (const char* prefix : {"show.", "reach.", "modes.", "telnet."})
    if (action.starts_with(prefix)) return true;
  return action == "device.reload";
}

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

std::string WithoutSample(const std::string& path) {
  // A path in TypedAs counts as fully sampled even if its placeholders have no samples.
  if (TypedAs().count(path)) return "";
  for (const auto& word : common::SplitWords(path))
    if (word != "<A.B.C.D>" && interpreter::IsPlaceholder(word) && !Samples().count(word)) return word;
  return "";
}

bool Begins(const std::string& path, std::initializer_list<const char*> firsts) {
  // The match is by characters: Begins("no dialer-list 1", {"dialer"}) is true.
  for (const char* first : firsts)
    if (path.starts_with(first) || path.starts_with(std::string("no ") + first)) return true;
  return false;
}

// Any kind other than 1 or 2 is typed on PC1.
std::string DeviceOf(int kind) { return kind == 1 ? "R1" : kind == 2 ? "SW1" : "PC1"; }

// The switch has VLAN 10 (a port given it would make it, as a switch does, and keep
// it); a router's interface is up, as a learner leaves one configured.
std::vector<std::string> WayTo(const TreeLine& line, const std::string& process) {
  const std::string& p = line.prompt;
  // The PC's ":" prompt is where its lines are typed, so nothing leads there.
  if (p == ":") return {};
  std::vector<std::string> out = {"enable"};
  // On a switch, VLAN 10 is made in configuration mode and the console returns to privileged mode
  // before the mode's own way in.
  if (line.kind == 2) out.insert(out.end(), {"configure terminal", "vlan 10", "end"});
  // User-mode lines are typed at the first prompt, so the enable and VLAN lines built above are
  // dropped.
  if (p == ">") return {};
  if (p == "#") return out;
  // The VLAN database is entered from privileged mode, without configure terminal.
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
      // On a switch, address lines go on interface vlan 1 and all other lines on FastEthernet 0/2.
      out.push_back(Begins(line.path, {"ip address"}) ? "interface vlan 1" : "interface FastEthernet 0/2");
      return out;
    }
    // A router interface is chosen by the line's first words, with or without "no": isdn and
    // dialer lines go on BRI 0, duplex and speed lines on ethernet 0, and the rest on serial 0.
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

std::vector<std::string> ProcessesOf(const TreeLine& line) {
  // A single empty process makes callers type a line that is not in router mode exactly once.
  if (line.prompt != "(config-router)#") return {""};
  std::vector<std::string> out;
  const std::string names = line.processes.empty() ? "rip ospf eigrp" : line.processes;
  // With no processes listed this gives {"rip", "ospf 1", "eigrp 1"}, and WayTo then types "router
  // ospf 1".
  for (const auto& name : common::SplitWords(names)) out.push_back(name == "rip" ? "rip" : name + " 1");
  return out;
}

::testing::AssertionResult StandWhereTyped(exam::NetworkConsole& c, const std::filesystem::path& lab,
                                           const TreeLine& line, const std::string& process) {
  configfiles::LoadLabFile(c.session(), lab);
  // A PC starts at ":", a router or switch at ">".
  if (!c.MoveTo(DeviceOf(line.kind), line.kind == 3 ? ":" : ">"))
    return ::testing::AssertionFailure() << "no device " << DeviceOf(line.kind);
  // Stops at the first refused line and names it.
  for (const auto& way : WayTo(line, process))
    if (!c.Type(way).taken) return ::testing::AssertionFailure() << "refused on the way: " << way;
  return ::testing::AssertionSuccess();
}

std::string NameOf(const Mode& m) {
  // Kind 1 with "(config-if)#" gives "Router_configif"; a PC at ":" gives just "Pc", since ":" has
  // no letters or digits.
  std::string name = m.kind == 1 ? "Router_" : m.kind == 2 ? "Switch_" : "Pc";
  if (m.prompt == ">") return name + "user";
  if (m.prompt == "#") return name + "privileged";
  for (char c : m.prompt)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

// gtest uses this to print a Mode parameter by its name.
void PrintTo(const Mode& m, std::ostream* os) { *os << NameOf(m); }

}  // namespace testsupport
