#include "interpreter/Placeholders.h"

#include <functional>
#include <map>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SwitchPorts.h"

namespace interpreter {

using common::IEquals;
using store::Session;

namespace {

// A whole number written with digits only; anything else (signs, fractions,
// blanks, letters, more than nine digits) is no number here.
bool Whole(const std::string& s, long long& out) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::stoll(s);
  return true;
}

bool InRange(const std::string& s, long long lo, long long hi) {
  long long v = 0;
  return Whole(s, v) && v >= lo && v <= hi;
}

bool AlnumWord(const std::string& w) {
  if (w.empty() || w.size() > 40) return false;
  for (unsigned char c : w)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool OneOf(const std::string& w, std::initializer_list<const char*> words, bool anyCase) {
  for (const char* x : words)
    if (anyCase ? IEquals(w, x) : w == x) return true;
  return false;
}

SyntaxOutcome Accept(std::vector<std::string> values = {}) {
  SyntaxOutcome o;
  o.accepted = true;
  o.values = std::move(values);
  return o;
}

SyntaxOutcome Reject() { return {}; }

bool Listed(Session& s, const std::string& placeholder) {
  if (!s.interp.KnownPlaceholdersRead) {
    for (auto& r : s.db->Query("SELECT placeholder FROM tblevalsyntax ORDER BY rowid").rows)
      s.interp.KnownPlaceholders.push_back(r[0].Text());
    s.interp.KnownPlaceholdersRead = true;
  }
  for (auto& p : s.interp.KnownPlaceholders)
    if (p == placeholder) return true;
  return false;
}

// The interfaces of the current device, from the interface table.
bool InterfaceExists(Session& s, const std::string& name) {
  for (const auto& held : net::tables::InterfaceNames(s.Tables(), s.pos.CurDeviceColumn))
    if (IEquals(held, name)) return true;
  return false;
}

// The interface row of the current device that a typed slot and port name
// (the type word, "0" and "1" for serial 0/1). A port in a slot is spelled
// three ways: "Serial0/1" as the router names it, "WAN 1/Serial0" as the
// designer names the ports of a WAN slot module, and "WAN Slot 1/serial0"
// as the console itself builds it. Empty when the device has no such port.
std::string SlotInterface(Session& s, const std::string& type, const std::string& slot, const std::string& port) {
  for (const auto& name : net::tables::InterfaceNames(s.Tables(), s.pos.CurDeviceColumn)) {
    if (IEquals(name, type + slot + "/" + port)) return name;
    auto slash = name.find('/');
    if (slash == std::string::npos) continue;
    std::string module = name.substr(0, slash), rest = name.substr(slash + 1);
    std::string number = " " + slot;
    if (module.size() > number.size() && module.compare(module.size() - number.size(), number.size(), number) == 0 &&
        IEquals(rest, type + port))
      return name;
  }
  return {};
}

// The word an interface name starts from: the type keyword after "interface",
// after "no interface", after "show interfaces", or after "show ip ospf
// interface".
std::string BaseWord(const Session& s, const std::string& kw1, const std::string& kw2) {
  const auto& kw = s.cmd.CmdKeywords;
  if (kw[0] == "no") return kw2;
  if (kw[0] != "show") return kw1;
  return kw[1] == "ip" && kw[3] == "interface" ? kw[4] : kw2;
}

// The text starts after "banner motd", or "no banner motd": its first
// character is the delimiter, whatever the text holds.
SyntaxOutcome Banner(const Session& s) {
  auto words = common::Split(s.CmdLine, ' ');
  const std::size_t first = s.cmd.CmdKeywords[0] == "no" ? 3 : 2;
  if (words.size() <= first) return Reject();
  std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());
  std::string text = common::Join(rest, " ");
  if (text.empty()) return Reject();
  char delim = text[0];
  text.erase(0, 1);
  auto close = text.find(delim);
  if (close == std::string::npos) return Reject();
  std::string banner = common::Trim(text.substr(0, close));
  if (banner.size() > 255) return Reject();
  return Accept({banner});
}

SyntaxOutcome Line(const Session& s) {
  auto first = s.CmdLine.find('#');
  auto last = s.CmdLine.rfind('#');
  if (first == std::string::npos || last == first) return Reject();
  std::string text = s.CmdLine.substr(first + 1, last - first - 1);
  if (text.size() > 255) return Reject();
  return Accept({text});
}

// A port of the switch at the console: the type word before the number
// ("ethernet", "FastEthernet") and the number name one of its model's ports
// (a 1912's Ethernet0/3 or FastEthernet0/26, a 2950's FastEthernet0/3). A
// port the switch does not have is no port: the line is refused.
SyntaxOutcome SwitchPort(Session& s, const std::string&, const std::string& w) {
  auto p = common::Split(w, '/');
  if (p.size() != 2 || !InRange(p[0], 0, 0) || !InRange(p[1], 1, 99)) return Reject();
  std::string type;
  for (const auto& keyword : s.cmd.CmdKeywords)
    if (!keyword.empty()) type = keyword;
  std::string port = store::SwitchPortNamed(s, s.pos.CurDeviceColumn, type, w);
  if (port.empty()) return Reject();
  SyntaxOutcome o = Accept();
  o.intName = std::move(port);
  return o;
}

SyntaxOutcome Interface(Session& s, const std::string& placeholder, const std::string& word) {
  std::string kw1 = s.cmd.CmdKeywords[1], kw2 = s.cmd.CmdKeywords[2];
  SyntaxOutcome o;
  auto spellBri = [&] {
    if (kw1 == "bri") o.keyword1 = kw1 = "IsdnBri";
    if (kw2 == "bri") o.keyword2 = kw2 = "IsdnBri";
  };
  if (placeholder == "<PORT_NUMBER>") {
    if (word.find('/') != std::string::npos || word.empty()) return Reject();
    spellBri();
    o.intName = BaseWord(s, kw1, kw2) + word;
  } else if (placeholder == "<PORT_NUMBER>.<SUBINT_NUM>") {
    auto parts = common::Split(word, '.');
    long long port = 0, sub = 0;
    if (parts.size() != 2 || parts[0].find('/') != std::string::npos) return Reject();
    if (!Whole(parts[0], port) || port > kMaxSmallNumber || !Whole(parts[1], sub) || sub < 1 || sub > kMaxSmallNumber)
      return Reject();
    o.intName = BaseWord(s, kw1, kw2) + parts[0];
    o.portNum = port;
    o.subIntNum = sub;
  } else if (placeholder == "<SLOT_NUMBER>/<PORT_NUMBER>") {
    auto parts = common::Split(word, '/');
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty() || word.find('.') != std::string::npos)
      return Reject();
    spellBri();
    o.switchPort = BaseWord(s, kw1, kw2) + parts[1];
    o.intName = SlotInterface(s, BaseWord(s, kw1, kw2), parts[0], parts[1]);
    o.accepted = !o.intName->empty();
    return o;
  } else {  // "<SLOT_NUMBER>/<PORT_NUMBER>.<SUBINT_NUM>"
    auto dot = word.find('.');
    if (dot == std::string::npos) return Reject();
    auto parts = common::Split(word.substr(0, dot), '/');
    long long port = 0, sub = 0;
    if (parts.size() != 2 || parts[0].empty() || !Whole(parts[1], port) || port > kMaxSmallNumber ||
        !Whole(word.substr(dot + 1), sub) || sub < 1 || sub > kMaxSmallNumber)
      return Reject();
    o.switchPort = BaseWord(s, kw1, kw2) + parts[1];
    o.intName = SlotInterface(s, BaseWord(s, kw1, kw2), parts[0], parts[1]);
    o.portNum = port;
    o.subIntNum = sub;
    o.accepted = !o.intName->empty();
    return o;
  }
  o.accepted = InterfaceExists(s, *o.intName);
  return o;
}

using Rule = std::function<SyntaxOutcome(Session&, const std::string&, const std::string&)>;

// A placeholder's rule and the kind of value it gives the steps, side by
// side so that neither can be left out.
struct Placeholder {
  Placeholder(commands::PlaceholderKind k, Rule r) : kind(k), rule(std::move(r)) {}
  commands::PlaceholderKind kind;
  Rule rule;
};

using commands::ArgKind;
constexpr commands::PlaceholderKind kAddress{ArgKind::Address}, kNumber{ArgKind::Number}, kWord{ArgKind::Word};
// A port, a slot and port or a sub-interface; a loopback by its number.
constexpr commands::PlaceholderKind kInterface{ArgKind::Word, true}, kLoopback{ArgKind::Number, true};

// A rule that records the word when `test` passes.
Rule Recording(std::function<bool(const std::string&)> test) {
  return [test](Session&, const std::string&, const std::string& w) { return test(w) ? Accept({w}) : Reject(); };
}
Rule Range(long long lo, long long hi) {
  return Recording([lo, hi](const std::string& w) { return InRange(w, lo, hi); });
}

// A month by its number, or by its name in any case, shortened as far as it
// stays one month's ("Jan", "f", "SEPT"; "Ju" could be June or July). The
// number is recorded either way, so the clock reads one form.
SyntaxOutcome Month(Session&, const std::string&, const std::string& w) {
  static const char* const names[] = {"january", "february", "march",     "april",   "may",      "june",
                                      "july",    "august",   "september", "october", "november", "december"};
  long long number = 0;
  if (Whole(w, number)) return number >= 1 && number <= 12 ? Accept({std::to_string(number)}) : Reject();
  int found = 0;
  for (int m = 1; m <= 12; ++m) {
    const std::string name = names[m - 1];
    if (w.empty() || w.size() > name.size() || !IEquals(w, name.substr(0, w.size()))) continue;
    if (found) return Reject();
    found = m;
  }
  return found ? Accept({std::to_string(found)}) : Reject();
}

const std::map<std::string, Placeholder, std::less<>>& Table() {
  static const std::map<std::string, Placeholder, std::less<>> table = {
      // Every address and mask: an octet written with a leading zero is
      // refused, or one address could be stored under two spellings.
      {"<A.B.C.D>", {kAddress, Recording([](const std::string& w) { return common::IsIpv4(w); })}},
      {"<WORD>", {kWord, Recording(AlnumWord)}},
      {"<LINE>", {kWord, [](Session& s, const std::string&, const std::string&) { return Line(s); }}},
      {"<BANNER>", {kWord, [](Session& s, const std::string&, const std::string&) { return Banner(s); }}},
      {"<NUMBER>", {kNumber, Range(1200, 1200)}},
      {"<SECONDS>", {kNumber, Range(0, 3599)}},
      {"<MINUTES>", {kNumber, Range(0, 59)}},
      {"<PPP/HDLC>", {kWord, Recording([](const std::string& w) {
         return OneOf(w, {"PPP", "hdlc"}, true);
       })}},
      {"<PERMIT/DENY>", {kWord, Recording([](const std::string& w) {
         return OneOf(w, {"permit", "deny"}, true);
       })}},
      {"<PERMIT_DENY>", {kWord, Recording([](const std::string& w) {
         return OneOf(w, {"permit", "deny"}, false);
       })}},
      {"<ANUM>", {kNumber, Range(1, 99)}},
      {"<AGROUP>", {kNumber, Range(1, 99)}},
      {"<D_LIST_NUM>", {kNumber, Range(1, 99)}},
      {"<D_GROUP_NUM>", {kNumber, Range(1, 99)}},
      {"<AGNUM>", {kNumber, [](Session& s, const std::string&, const std::string& w) {
         auto v = store::RouterVariables(*s.db, s.tables).Get("accesslist_num", s.pos.CurDeviceColumn);
         return v && *v == w ? Accept() : Reject();
       }}},
      {"<TELNET_ID>", {kNumber, [](Session& s, const std::string&, const std::string& w) {
         if (w == store::kNillMarker) return Reject();
         long long number = 0;
         if (common::ParseInt(w, number) && s.telnet.AnyNumbered(static_cast<int>(number))) return Accept();
         for (auto& cell : store::RouterVariables(*s.db, s.tables).Row("telnetsession_id"))
           if (cell.value == w) return Accept();
         return Reject();
       }}},
      {"<Dist_Metric>", {kNumber, [](Session&, const std::string&, const std::string& w) {
         return InRange(w, 1, 255) ? Accept() : Reject();
       }}},
      {"<VLAN_NUM>", {kNumber, Range(1, 1005)}},
      {"<SPEED>", {kWord, Recording([](const std::string& w) {
         return InRange(w, 10, 10) || InRange(w, 100, 100) || IEquals(w, "auto");
       })}},
      {"<DUPLEX_TYPE>", {kWord, Recording([](const std::string& w) {
         return OneOf(w, {"auto", "full", "half"}, true);
       })}},
      {"<VIOLAT_MODE>", {kWord, Recording([](const std::string& w) {
         return OneOf(w, {"shutdown", "restrict", "protect"}, true);
       })}},
      {"<LMI_TYPE>", {kWord, Recording([](const std::string& w) {
         return OneOf(w, {"cisco", "ansi", "q933a"}, true);
       })}},
      {"<PROTOCOL_NAME>", {kWord, Recording([](const std::string& w) { return IEquals(w, "ip"); })}},
      {"<SWITCH_TYPE>", {kWord, Recording([](const std::string& w) {
         return OneOf(w, {"basic-5ess", "basic-dms100", "basic-ni1", "basic-ni2", "pri-net5"}, false);
       })}},
      {"<BROADCAST>", {kWord, Recording([](const std::string& w) { return w == "broadcast"; })}},
      {"<HH:MM:SS>", {kWord, Recording([](const std::string& w) {
         auto p = common::Split(w, ':');
         return p.size() == 3 && InRange(p[0], 0, 23) && InRange(p[1], 0, 59) && InRange(p[2], 0, 59);
       })}},
      {"<DAY>", {kNumber, Range(1, 31)}},
      {"<MONTH>", {kNumber, Month}},
      {"<YEAR>", {kNumber, Range(2004, 2050)}},
      {"<MAC_ADDR>", {kWord, Recording([](const std::string& w) {
         auto groups = common::Split(w, '.');
         if (groups.size() != 3) return false;
         for (auto& g : groups) {
           if (g.size() != 4) return false;
           for (char c : g)
             if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
         }
         return true;
       })}},
      {"<MAX_MACADD>", {kNumber, Range(1, 132)}},
      {"<AREA_ID>", {kNumber, Range(0, kMaxSmallNumber)}},
      {"<PROC_ID>", {kNumber, Range(1, 1)}},
      {"<CLOCK_RATE>", {kNumber, Range(300, 8000000)}},
      {"<BANDWIDTH>", {kNumber, Range(1, 10000000)}},
      {"<DLCI_NUM>", {kNumber, Range(16, 1007)}},
      {"<SPID_NUM>", {kWord, Recording([](const std::string& w) { return w.size() < 10; })}},
      {"<DEST_PHONE>", {kWord, Recording([](const std::string& w) {
         if (w.empty() || w.size() > 10) return false;
         for (char c : w)
           if (c < '0' || c > '9') return false;
         return true;
       })}},
      {"<LOOPBACK_NUM>", {kLoopback, [](Session&, const std::string&, const std::string& w) {
         long long n = 0;
         if (!Whole(w, n) || n > 9) return Reject();
         SyntaxOutcome o = Accept();
         o.intName = "loopback";
         o.loopbackNum = n;
         return o;
       }}},
      {"<PNUM>", {kInterface, SwitchPort}},
      {"<UPLINK_PNUM>", {kInterface, SwitchPort}},
      {"<PORT_NUMBER>", {kInterface, Interface}},
      {"<PORT_NUMBER>.<SUBINT_NUM>", {kInterface, Interface}},
      {"<SLOT_NUMBER>/<PORT_NUMBER>", {kInterface, Interface}},
      {"<SLOT_NUMBER>/<PORT_NUMBER>.<SUBINT_NUM>", {kInterface, Interface}},
  };
  return table;
}

}  // namespace

SyntaxOutcome EvalSyntax(Session& s, const std::string& placeholder, const std::string& word) {
  auto it = Table().find(placeholder);
  if (it == Table().end() || !Listed(s, placeholder)) return Reject();
  SyntaxOutcome o = it->second.rule(s, placeholder, word);
  o.kind = it->second.kind;
  return o;
}

std::optional<commands::PlaceholderKind> KindOfPlaceholder(std::string_view placeholder) {
  auto it = Table().find(placeholder);
  if (it == Table().end()) return std::nullopt;
  return it->second.kind;
}

std::vector<std::string> PlaceholdersWithRules() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Table()) names.push_back(name);
  return names;
}

bool Apply(Session& s, const SyntaxOutcome& o) {
  auto& cmd = s.cmd;
  if (cmd.CmdParamCount + static_cast<int>(o.values.size()) > store::CommandResult::kMaxParams) return false;
  for (auto& v : o.values) cmd.CmdParams[cmd.CmdParamCount++] = v;
  if (o.intName) s.pos.CurIntName = *o.intName;
  if (o.switchPort) s.pos.CurSwitchPort = *o.switchPort;
  if (o.portNum) s.pos.CurPortNum = *o.portNum;
  if (o.subIntNum) s.pos.CurSubIntNum = *o.subIntNum;
  if (o.loopbackNum) s.pos.LoopbackNum = *o.loopbackNum;
  if (o.keyword1) cmd.CmdKeywords[1] = *o.keyword1;
  if (o.keyword2) cmd.CmdKeywords[2] = *o.keyword2;
  return true;
}

}  // namespace interpreter
