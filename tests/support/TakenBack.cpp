/*
 * Checks that each line typed on a device can be taken back. A table of undos maps a command's
 * leading words to the lines that reverse it, and UndoOf picks the longest pattern that fits.
 * ReadHeld snapshots what the device holds as a map of keyed strings. Learner::TypeAndTakeBack
 * types a line, compares snapshots, types the undo built by UndoLines, and checks that the device
 * returns to its earlier state. It then types the line again and checks that the line's state
 * comes back, collecting every mismatch as a fault.
 */
#include "support/TakenBack.h"

#include <algorithm>

#include "common/Text.h"
#include "exam/DeviceFacts.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/MacTableRows.h"
#include "net/tables/PortSecurityRows.h"
#include "store/RouterVariables.h"

namespace testsupport {

// Each entry's line is a word pattern in which "*" matches any word. In its lines, "$N" stands for
// the command's word N counted from zero, a trailing "$*" for the whole command, and "$again N"
// for the earlier statements sharing its first N words. For example, "interface loopback 0" gives
// "no interface loopback 0". Way::Another entries undo by typing another value; Way::None entries
// have no undo and carry the reason.
const std::vector<Undo>& Undos() {
  static const std::vector<Undo> undos = {
      // The device and its lines
      {"hostname", {"no hostname"}},
      {"enable secret", {"no enable secret"}},
      {"enable password", {"no enable password"}},
      {"banner motd", {"no banner motd"}},
      {"ip domain-name", {"no ip domain-name"}},
      {"ip name-server", {"no ip name-server"}},
      {"ip domain-lookup", {"no ip domain-lookup"}},
      {"no ip domain-lookup", {"ip domain-lookup"}},
      {"cdp run", {"no cdp run"}},
      {"no cdp run", {"cdp run"}},
      {"cdp advertise-v2", {"no cdp advertise-v2"}},
      {"no cdp advertise-v2", {"cdp advertise-v2"}},
      {"cdp timer", {"no cdp timer"}},
      {"cdp holdtime", {"no cdp holdtime"}},
      {"password", {"no password"}},
      {"login", {"no login"}},
      {"exec-timeout", {"no exec-timeout"}},
      {"clock set",
       {"clock set 11:30:00 2 February 2006"},
       Way::Another,
       "a clock is never unset: it is set again, and runs on from the time set"},
      {"copy running-config startup-config",
       {},
       Way::None,
       "a save is no setting of the running device: erase startup-config empties what it saved"},
      {"write memory",
       {},
       Way::None,
       "a save is no setting of the running device: erase startup-config empties what it saved"},
      {"erase startup-config", {}, Way::None, "what is erased is gone on a router: a save writes it again"},
      {"write erase", {}, Way::None, "what is erased is gone on a router: a save writes it again"},
      // Router interfaces
      {"interface loopback", {"no interface loopback $2"}},
      {"interface serial * point-to-point", {"no interface serial $2"}},
      {"ip address", {"no ip address"}},
      {"no shutdown", {"shutdown"}},
      {"shutdown", {"no shutdown"}},
      {"clock rate", {"no clock rate"}},
      {"bandwidth", {"no bandwidth"}},
      {"keepalive", {"no keepalive"}},
      {"duplex", {"no duplex"}},
      {"speed", {"no speed"}},
      {"description", {"no description"}},
      {"encapsulation", {"no encapsulation"}},
      {"encapsulation frame-relay", {"no encapsulation frame-relay"}},
      {"frame-relay lmi-type", {"no frame-relay lmi-type"}},
      {"frame-relay interface-dlci", {"no $*"}},
      {"frame-relay map", {"no $*"}},
      {"cdp enable", {"no cdp enable"}},
      {"no cdp enable", {"cdp enable"}},
      {"isdn spid1", {"no isdn spid1"}},
      {"isdn spid2", {"no isdn spid2"}},
      {"dialer map", {"no $*"}},
      {"dialer string", {"no dialer string"}},
      {"dialer-group", {"no dialer-group"}},
      // Routing, NAT and access lists
      {"ip routing", {"no ip routing"}},
      {"no ip routing", {"ip routing"}},
      {"ipx routing", {"no ipx routing"}},
      {"no ipx routing", {"ipx routing"}},
      {"ip route", {"no $*"}},
      {"network", {"no $*"}},
      {"area", {"no $*"}},
      // "no area 1 stub no-summary" leaves a stub area: the area's stub
      // statement goes whole, and the earlier ones come back.
      {"area * stub no-summary", {"no area $1 stub", "$again 3"}},
      {"ip nat inside", {"no ip nat inside"}},
      {"ip nat outside", {"no ip nat outside"}},
      {"ip nat inside source static", {"no $*"}},
      {"ip nat outside source static", {"no $*"}},
      {"ip nat inside source list", {"no $*", "$again 6"}},
      {"ip nat pool", {"no ip nat pool $3"}},
      {"access-list", {"no access-list $1", "$again 2"}},
      {"ip access-group", {"no $*"}},
      {"isdn switch-type", {"no isdn switch-type"}},
      {"dialer-list", {"no dialer-list $1"}},
      // Switches and PCs
      {"ip default-gateway", {"no ip default-gateway"}},
      {"interface vlan", {"no interface vlan $2"}},
      {"vlan", {"no vlan $1"}},
      {"switchport access vlan", {"no switchport access vlan"}},
      {"switchport mode trunk", {"no switchport mode"}},
      {"switchport port-security", {"no switchport port-security"}},
      {"switchport port-security maximum", {"no switchport port-security maximum"}},
      {"switchport port-security violation", {"no switchport port-security violation"}},
      {"switchport port-security mac-address sticky", {"no $*"}},
      {"mac-address-table static", {"no $*"}},
      {"vtp password", {"no vtp password"}},
      {"vtp pruning", {"no vtp pruning"}},
      {"snmp-server enable traps vtp", {"no snmp-server enable traps vtp"}},
      {"vtp domain", {"vtp domain Slip"}, Way::Another, "a switch has no \"no vtp domain\": another name replaces it"},
      {"vtp server", {"vtp client"}, Way::Another, "a switch is always in one VTP mode: another one replaces it"},
      {"vtp transparent", {"vtp client"}, Way::Another, "a switch is always in one VTP mode: another one replaces it"},
      {"vtp client", {"vtp transparent"}, Way::Another, "a switch is always in one VTP mode: another one replaces it"},
  };
  return undos;
}

// A pattern fits when it is no longer than the command and each of its words is "*" or equal to
// the command's word at that place. Only a strictly longer fit replaces the best one, so among
// fits of equal length the first in the table wins. For example, "area 1 stub no-summary" fits
// both "area" and "area * stub no-summary", and the four-word pattern is chosen. With no fit the
// result is null.
const Undo* UndoOf(const std::vector<std::string>& words) {
  const Undo* best = nullptr;
  std::size_t bestLength = 0;
  for (const Undo& u : Undos()) {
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

Held ReadHeld(exam::NetworkConsole& c) {
  Held out;
  // Keys are prefixed by their kind, so facts, variables, rows and MAC entries never share a key.
  for (const auto& [key, fact] : c.Facts()) out["fact " + exam::FactName(key)] = common::Join(fact.items, "; ");
  store::Session& s = c.session();
  const std::string device = s.pos.CurDeviceColumn;
  // The store compares its values without case, as the devices' facts do
  // where case does not matter ("unassigned" is "Unassigned").
  for (const auto& [name, value] : store::RouterVariables(*s.db, s.tables).DeviceValues(device))
    out["variable " + name] = common::ToLower(value);
  // For each protocol's interface table, only the current device's rows count (names compared
  // without case), keyed by the row's third cell, or by nothing when a row is shorter.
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
  // On switches, each sticky or static MAC entry appends "+", so an entry held twice reads "++"
  // and a change in the count shows as a difference.
  if (s.pos.CurDeviceKind == store::DeviceKind::Switch) {
    for (const auto& sticky : net::tables::StickyMacAddresses(s.Tables()))
      out["secure address " + sticky.port + " " + sticky.mac] += "+";
    for (const auto& entry : net::tables::MacEntries(s.Tables()))
      out["static mac " + entry.mac + " vlan " + std::to_string(entry.vlan.value_or(0)) + " " + entry.port] += "+";
  }
  return out;
}

// Walks the union of both maps' keys in sorted order and lists each key whose values differ, the
// value got first. A missing key reads (none), so a key only in `got` appears as ": "x" where
// (none) was".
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

// Returns whether the console took the line. When the line changes what the device holds, its undo
// is checked as well.
bool Learner::TypeAndTakeBack(const std::string& line) {
  lastCommand.clear();
  lastChanged = false;
  const exam::NetworkConsole::Place at = c_.Where();
  const store::ConsoleMode mode = c_.session().pos.Mode;
  // Without execToo_, lines typed in user or privileged mode are passed straight through, with no
  // snapshots.
  if (!execToo_ && (mode == store::ConsoleMode::User || mode == store::ConsoleMode::Privileged))
    return c_.Type(line).taken;
  const Held before = ReadHeld(c_);
  const auto typed = c_.Type(line);
  if (!typed.taken) return false;
  lastCommand = typed.command;
  const exam::NetworkConsole::Place left = c_.Where();
  const Held after = ReadHeld(c_);
  const auto words = common::SplitWords(typed.command);
  // The command joins its device's history before the no-change return, so later "$again" lines
  // can find every taken command, even those that changed nothing.
  auto& earlier = typed_[c_.session().pos.CurDeviceColumn];
  earlier.push_back(typed.command);
  if (after == before) return true;  // nothing to take back
  lastChanged = true;
  const Undo* undo = UndoOf(words);
  if (!undo) {
    Fault(line, "changes what the device holds and has no undo:" + Differences(before, after));
    return true;
  }
  // With no undo nothing more is typed, and takenBack is not counted.
  if (undo->way == Way::None) return true;  // a router has none: the table says why
  // From the place where the line was typed, the other value must change the device away from the
  // line's state. Typing the line again must then bring that state back.
  if (undo->way == Way::Another) {
    c_.StandAt(at);
    for (const auto& slip : UndoLines(*undo, words, earlier)) Take(line, slip);
    if (ReadHeld(c_) == after) Fault(line, "is not changed by another value");
    c_.StandAt(at);
    Take(line, line);
    if (const Held got = ReadHeld(c_); got != after)
      Fault(line, "after another value first, leaves otherwise:" + Differences(after, got));
  } else {
    // The undo lines are typed from wherever the line left the console and must restore the
    // earlier snapshot. The line is then typed again from its original place and must reproduce
    // its own state.
    for (const auto& u : UndoLines(*undo, words, earlier)) Take(line, u);
    if (const Held got = ReadHeld(c_); got != before)
      Fault(line, "is not taken back by its undo:" + Differences(before, got));
    c_.StandAt(at);
    Take(line, line);
    if (const Held got = ReadHeld(c_); got != after)
      Fault(line, "typed again after its undo leaves otherwise:" + Differences(after, got));
  }
  // The console is left where the first typing left it, so the next line continues as the
  // learner's would.
  c_.StandAt(left);
  ++takenBack;
  return true;
}

// Expands an undo's lines against the typed command's words and the device's earlier commands.
std::vector<std::string> UndoLines(const Undo& undo, const std::vector<std::string>& words,
                                   const std::vector<std::string>& earlier) {
  std::vector<std::string> out;
  for (std::string u : undo.lines) {
    if (u.starts_with("$again ")) {
      // N is capped at the command's length, and the trailing space keeps "access-list 1" from
      // matching "access-list 10".
      const auto n = static_cast<std::size_t>(std::stoi(u.substr(7)));
      const std::string statement =
          common::Join(std::vector<std::string>(words.begin(), words.begin() + std::min(n, words.size())), " ") + " ";
      for (std::size_t i = 0; i + 1 < earlier.size(); ++i)
        if ((earlier[i] + " ").starts_with(statement)) out.push_back(earlier[i]);
      continue;
    }
    if (u.ends_with("$*")) u = u.substr(0, u.size() - 2) + common::Join(words, " ");
    // Each "$i" below the word count is replaced by word i; the replacement covers two characters,
    // so "no ip nat pool $3" on "ip nat pool P ..." gives "no ip nat pool P".
    for (std::size_t i = 0; i < words.size(); ++i)
      for (auto at = u.find("$" + std::to_string(i)); at != std::string::npos; at = u.find("$" + std::to_string(i)))
        u.replace(at, 2, words[i]);
    out.push_back(u);
  }
  return out;
}

// A refused line is recorded as a fault with the console's answer, and the caller's checks still
// run afterwards.
void Learner::Take(const std::string& line, const std::string& typed) {
  const auto t = c_.Type(typed);
  if (!t.taken) Fault(line, "\"" + typed + "\" is refused: " + t.answer);
}

// Each fault names the current device and the learner's line before what went wrong.
void Learner::Fault(const std::string& line, const std::string& what) {
  faults.push_back(c_.session().pos.CurDeviceColumn + " \"" + line + "\" " + what);
}

}  // namespace testsupport
