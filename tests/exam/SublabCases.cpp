#include "SublabCases.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "common/Text.h"
#include "exam/ExpectedRows.h"
#include "exam/InstructionGoals.h"
#include "exam/LabDb.h"
#include "exam/LabNetwork.h"
#include "interpreter/Interpreter.h"
#include "support/TestDb.h"

namespace examtest {

namespace {

const std::string kCrLf = "\r\n";

common::Db LabDbCopy() {
  testsupport::DataDir();
  return common::Db::OpenCopy(exam::LabDatabaseFile().string());
}

void TypeMend(ShippedSublab& learner, Walked& out) {
  out.doneBeforeMend = learner.lab.CompletedInstructions;
  for (const auto& line : MendLines(out.said)) {
    out.mendLines.push_back(line);
    std::string answer = learner.Type(line);
    if (!learner.lab.CmdMatched) out.mendRefused.push_back(line + ": " + learner.lab.NotTakenAnswer);
    if (answer.find("this lab does not ask for") != std::string::npos) out.mendNotAsked.push_back(line + ": " + answer);
    out.everDone = out.everDone || learner.lab.LabDone;
  }
  out.doneAfterMend = learner.lab.CompletedInstructions;
}

// Other lines that set what `line` sets: the line with or without "no",
// another number in place of its last, and each word the device offers in
// place of its last (a keyword, or a value its placeholder names).
std::vector<std::string> OtherForms(exam::LabNetwork& network, const exam::NetworkConsole::Place& place,
                                    const std::string& line) {
  auto words = common::Split(line, ' ');
  std::vector<std::string> out;
  out.push_back(words[0] == "no" ? line.substr(3) : "no " + line);
  if (words.size() < 2) return out;
  const std::string prefix = common::Join(std::vector<std::string>(words.begin(), words.end() - 1), " ");
  long long n = 0;
  if (common::ParseInt(words.back(), n))
    for (long long other : {n + 4, n + 1}) out.push_back(prefix + " " + std::to_string(other));
  exam::NetworkConsole help(network.db());
  help.StandAt(place);
  help.session().CmdLine = prefix + " ";
  const std::string offered = interpreter::ShowContextHelp(help.session()).text;
  for (const auto& entry : common::Split(offered, '\n')) {
    auto first = common::SplitWords(common::Trim(entry));
    if (first.empty()) continue;
    std::vector<std::string> choices{first[0]};
    if (first[0].starts_with("<")) {
      // A placeholder: the values its description names.
      choices.clear();
      auto said = network.db().Scalar("SELECT description FROM tblevalsyntax WHERE placeholder = ?", {first[0]});
      std::string text = said ? said->Text() : std::string();
      for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = ' ';
      choices = common::SplitWords(text);
    }
    for (const auto& choice : choices)
      if (!common::IEquals(choice, words.back())) out.push_back(prefix + " " + choice);
  }
  return out;
}

// Another value of what `line` writes where it stands: a form that,
// typed in its place, is taken there and leaves another value on a fact
// the line changes (`after` is what the line leaves), or, where the line
// changes nothing (it writes the value held), changes a fact that the line
// typed after it puts back. The facts that differ (those the form changed
// first, where the line changes something) and what the device holds after
// the form, or nothing.
struct WrongValue {
  std::vector<exam::FactKey> keys;
  exam::DeviceFacts facts;
};
std::optional<WrongValue> AnotherValue(exam::LabNetwork& network, const exam::NetworkConsole::Place& place,
                                       const std::string& form, const std::string& line,
                                       const exam::DeviceFacts& before, const exam::DeviceFacts& after) {
  common::Transaction tried(network.db());
  exam::NetworkConsole trial(network.db());
  trial.StandAt(place);
  const std::string prompt = trial.Prompt(), context = trial.Context();
  if (!trial.Type(form).taken || trial.Prompt() != prompt || trial.Context() != context) return std::nullopt;
  WrongValue out{{}, trial.Facts()};
  const exam::DeviceFacts& wrong = out.facts;
  const auto written = exam::ChangedFacts(before, after);
  auto differs = [&](const exam::FactKey& key, const exam::DeviceFacts& a, const exam::DeviceFacts& b) {
    const exam::Fact& like = a.count(key) ? a.at(key) : b.count(key) ? b.at(key) : before.at(key);
    return !exam::FactIn(a, key, like).Same(exam::FactIn(b, key, like));
  };
  if (!written.empty()) {
    for (const auto& key : exam::ChangedFacts(before, wrong))
      if (differs(key, wrong, after)) out.keys.push_back(key);
    for (const auto& key : written)
      if (differs(key, wrong, after) && std::find(out.keys.begin(), out.keys.end(), key) == out.keys.end())
        out.keys.push_back(key);
    if (out.keys.empty()) return std::nullopt;
    return out;
  }
  auto changed = exam::ChangedFacts(before, wrong);
  if (changed.empty() || !trial.Type(line).taken) return std::nullopt;
  auto back = trial.Facts();
  for (const auto& key : changed)
    if (!differs(key, back, before)) {
      out.keys.push_back(key);
      return out;
    }
  return std::nullopt;
}

// The asked value left on another place of the same kind (a pool of
// another name): the answer names the place asked.
std::optional<std::string> OtherPlace(const exam::DeviceFacts& wrong, const exam::DeviceFacts& before,
                                      const exam::FactKey& key, const exam::Fact& asked) {
  for (const auto& [other, fact] : wrong)
    if (other.setting == key.setting && other.place != key.place && fact.Same(asked) &&
        !exam::FactIn(before, other, fact).Same(fact))
      return other.place.Name();
  return std::nullopt;
}

}  // namespace

std::vector<ListedLine> ListedLines(const std::string& sublab) {
  auto db = LabDbCopy();
  auto index = db.Scalar("SELECT \"index\" FROM sublab WHERE sublabnane = ?", {sublab});
  std::vector<ListedLine> out;
  if (!index) return out;
  for (const auto& ins : exam::ReadLabInstructions(db, index->Int()))
    for (const auto& row : ins.rows) out.push_back({ins.device, row.command, row.prompt, row.next});
  return out;
}

std::vector<std::string> ShippedSublabNames() {
  auto db = LabDbCopy();
  std::vector<std::string> out;
  for (const auto& r : db.Query("SELECT sublabnane FROM sublab ORDER BY \"index\"").rows) out.push_back(r[0].Text());
  return out;
}

Change Instead(std::string at, std::vector<std::string> lines, std::size_t earlier) {
  return {std::move(at), std::move(lines), false, earlier};
}
Change After(std::string at, std::vector<std::string> lines) { return {std::move(at), std::move(lines), true, 0}; }

std::vector<ListedLine> CaseLines(const Case& c, std::string& error) {
  std::vector<ListedLine> lines = ListedLines(c.sublab);
  if (lines.empty()) error = c.sublab + " lists no line";
  for (const auto& change : c.changes) {
    std::size_t skip = change.earlier;
    auto at = std::find_if(lines.begin(), lines.end(),
                           [&](const ListedLine& l) { return l.device + " " + l.text == change.at && skip-- == 0; });
    if (at == lines.end()) {
      error = c.sublab + " lists no line " + change.at;
      return {};
    }
    std::vector<ListedLine> added;
    for (const auto& text : change.lines) added.push_back({at->device, text, "", ""});
    if (change.after) {
      lines.insert(at + 1, added.begin(), added.end());
    } else {
      at = lines.erase(at);
      lines.insert(at, added.begin(), added.end());
    }
  }
  return lines;
}

std::vector<std::string> MendLines(const std::string& answer) {
  std::vector<std::string> out;
  bool under = false;
  for (const auto& line : common::Split(answer, '\n')) {
    std::string text = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    if (under && text.starts_with("    ")) {
      out.push_back(common::Trim(text));
      continue;
    }
    under = text.ends_with("type:");
  }
  return out;
}

Walked Walk(const Case& c, bool followMend, bool toNamed) {
  Walked out;
  const std::vector<ListedLine> lines = CaseLines(c, out.error);
  if (!out.error.empty()) return out;
  ShippedSublab learner(c.sublab);
  for (const auto& line : lines) {
    if (line.text == kMendLines) {
      TypeMend(learner, out);
      continue;
    }
    if (line.device != learner.lab.CurLabDevice) {
      if (learner.lab.InstructionDevice != line.device) continue;
      learner.FollowInstruction();
    }
    bool named = line.text.starts_with("!");
    std::string answer = learner.Type(named ? line.text.substr(1) : line.text);
    out.everDone = out.everDone || learner.lab.LabDone;
    if (!named) continue;
    out.said = answer;
    if (followMend) TypeMend(learner, out);
    if (toNamed) break;
  }
  out.done = learner.lab.LabDone;
  out.text = learner.console->Text();
  return out;
}

const std::vector<Case>& Faults() {
  static const std::vector<Case> cases = {
      // A password is the device's as typed.
      {"R1 host name and passwords",
       {Instead("R1 enable secret vantry", {"!enable secret Vantry"})},
       "enable secret Vantry, where this instruction asks for vantry. A password is case-sensitive. To mend it, "
       "type:\r\n    enable secret vantry"},
      // So is a host name: the prompt shows it as typed.
      {"R1 host name and passwords",
       {Instead("R1 hostname Branch1", {"!hostname branch1"})},
       "hostname branch1, where this instruction asks for Branch1. A router keeps its name as typed"},
      {"Banner and console timeout on R2",
       {Instead("R2 exec-timeout 5 0", {"!exec-timeout 50 0"})},
       "exec-timeout 50 0 under line console 0, where this instruction asks for 5 0."},
      // Shut down again right after it was brought up.
      {"Addressing R1's interfaces",
       {After("R1 no shutdown", {"!shutdown"})},
       "This undoes instruction 2: shutdown on Ethernet0, where it asks for no shutdown."},
      // A sub-interface made where the interface was meant: the interface
      // takes no address while it stays.
      {"Addressing R1's interfaces",
       {Instead("R1 interface serial 0", {"!interface serial 0.1 point-to-point", "interface serial 0"})},
       "Taken, but this lab does not ask for Serial0.1.\r\nInstruction 3 cannot be done while Serial0.1 stays."},
      // Another mask.
      {"Addressing R1's interfaces",
       {Instead("R1 ip address 10.1.1.1 255.255.255.252", {"!ip address 10.1.1.1 255.255.255.0"})},
       "ip address 10.1.1.1 255.255.255.0 on Serial0, where this instruction asks for 10.1.1.1 255.255.255.252."},
      // The address of the next instruction typed on the interface of the
      // one before: that one's address comes back first.
      {"Addressing the serial links of R2 and R3",
       {Instead("R2 interface serial 1", {"interface serial 0"}),
        Instead("R2 ip address 10.2.2.1 255.255.255.252", {"!ip address 10.2.2.1 255.255.255.252"})},
       "This undoes instruction 2: ip address 10.2.2.1 255.255.255.252 on Serial0, where it asks for 10.1.1.2 "
       "255.255.255.252. Instruction 3 asks for that on Serial1, not on Serial0. To put it there, type:\r\n"
       "    ip address 10.1.1.2 255.255.255.252\r\n    interface serial 1\r\n    ip address 10.2.2.1 255.255.255.252"},
      // Ethernet's address typed while still in Serial 0.
      {"RIP between R1 and R2",
       {Instead("R1 interface ethernet 0", {}),
        Instead("R1 ip address 192.168.1.1 255.255.255.0", {"!ip address 192.168.1.1 255.255.255.0"})},
       "This undoes instruction 2: ip address 192.168.1.1 255.255.255.0 on Serial0, where it asks for 10.1.1.1 "
       "255.255.255.252. Instruction 3 asks for that on Ethernet0, not on Serial0. To put it there, type:\r\n"
       "    ip address 10.1.1.1 255.255.255.252\r\n    interface ethernet 0\r\n    ip address 192.168.1.1 "
       "255.255.255.0"},
      // The wrong interface, which the lab asks nothing of: its address is
      // taken away first.
      {"EIGRP between R2 and R3",
       {Instead("R2 interface serial 1", {"interface serial 0"}),
        Instead("R2 ip address 10.2.2.1 255.255.255.252", {"!ip address 10.2.2.1 255.255.255.252"})},
       "This instruction asks for that on Serial1, not on Serial0. To put it there, type:\r\n    no ip address "
       "10.2.2.1 255.255.255.252\r\n    interface serial 1\r\n    ip address 10.2.2.1 255.255.255.252"},
      {"OSPF area 0 between R2 and R3",
       {Instead("R2 network 10.2.2.0 0.0.0.3 area 0", {"!network 10.2.2.0 0.0.0.3 area 1"})},
       "router ospf 1 runs on Serial1 in area 1, where this instruction asks for Serial1 in area 0."},
      // A statement of its own for the interface, in the wrong area: it
      // comes first, and the statement asked after it changes nothing.
      {"OSPF area 0 between R2 and R3",
       {Instead("R2 network 10.2.2.0 0.0.0.3 area 0",
                {"!network 10.2.2.1 0.0.0.0 area 1", "network 10.2.2.0 0.0.0.3 area 0"})},
       "router ospf 1 runs on Serial1 in area 1, where this instruction asks for Serial1 in area 0."},
      {"OSPF with a stub area",
       {Instead("R1 area 1 stub", {"!area 1 stub no-summary"})},
       "area 1 stub no-summary under router ospf 1, where this instruction asks for stub."},
      // The list in another order lets 192.168.1.0 through; the interface's
      // line is kept for its own instruction.
      {"A standard access list on R2",
       {Instead("R2 access-list 10 deny 192.168.1.0 0.0.0.255",
                {"access-list 10 permit any", "access-list 10 deny 192.168.1.0 0.0.0.255"}),
        Instead("R2 ip access-group 10 out", {"!ip access-group 10 out"})},
       "Taken for instruction 3, which comes later."},
      {"A standard access list on R2",
       {Instead("R2 access-list 10 deny 192.168.1.0 0.0.0.255",
                {"!access-list 10 permit any", "access-list 10 deny 192.168.1.0 0.0.0.255"})},
       "access-list 10 permit any, where this instruction asks for deny 192.168.1.0 0.0.0.255; permit any. Each entry "
       "typed goes to the end of the list. To write it again in the order asked, type:\r\n    no access-list 10\r\n"
       "    access-list 10 deny 192.168.1.0 0.0.0.255\r\n    access-list 10 permit any"},
      // The list taken away after it was applied.
      {"A standard access list on R2",
       {After("R2 ip access-group 10 out", {"exit", "!no access-list 10"})},
       "This undoes instruction 2: no access-list 10, where it asks for deny 192.168.1.0 0.0.0.255; permit "
       "any."},
      // A deny any first cuts everyone off.
      {"An inbound access list on R3",
       {Instead("R3 access-list 20 permit 10.2.2.1", {"!access-list 20 deny any", "access-list 20 permit 10.2.2.1"})},
       "access-list 20 deny any, where this instruction asks for permit 10.2.2.1; deny any."},
      // The list applied on Serial 0 as asked, then on Ethernet 0 too: it
      // cuts off R3's own LAN there.
      {"An inbound access list on R3",
       {After("R3 ip access-group 20 in", {"interface ethernet 0", "!ip access-group 20 in"})},
       "Instruction 3 is not done yet: ip access-group 20 in on Ethernet0, where it asks for list 20 on Serial0 in "
       "alone. To take it back, type:\r\n    no ip access-group 20 in"},
      // The outside of the translation on the inside interface.
      {"NAT with a pool on R1",
       {Instead("R1 ip nat inside", {"!ip nat outside"})},
       "ip nat outside on Ethernet0, where this instruction asks for inside."},
      // The static translation the wrong way round: the right line after it
      // adds a second one.
      {"NAT with a pool on R1",
       {Instead("R1 ip nat inside source static 192.168.1.10 200.1.1.20",
                {"!ip nat inside source static 200.1.1.20 192.168.1.10",
                 "ip nat inside source static 192.168.1.10 200.1.1.20"})},
       "ip nat inside source static 200.1.1.20 192.168.1.10, where this instruction asks for 192.168.1.10 "
       "200.1.1.20."},
      // A pool of one address without overload translates one host at a time.
      {"Port address translation on R1",
       {Instead("R1 ip nat inside source list 1 pool ONE overload", {"!ip nat inside source list 1 pool ONE"})},
       "ip nat inside source list 1 pool ONE, where this instruction asks for 1 overload."},
      {"Frame relay with point-to-point sub-interfaces",
       {Instead("R2 frame-relay interface-dlci 201", {"!frame-relay interface-dlci 102"})},
       "frame-relay interface-dlci 102 on Serial0.1, where this instruction asks for 201."},
      // The sub-interface's address typed on Serial 0: the device takes no
      // sub-interface while Serial 0 holds an address, and the sub-interface
      // is entered with its type.
      {"Frame relay with point-to-point sub-interfaces",
       {Instead("R1 interface serial 0.1 point-to-point", {}),
        Instead("R1 ip address 10.1.1.1 255.255.255.252", {"!ip address 10.1.1.1 255.255.255.252"})},
       "This instruction asks for that on Serial0.1, not on Serial0. To put it there, type:\r\n    no ip address "
       "10.1.1.1 255.255.255.252\r\n    interface serial 0.1 point-to-point\r\n    ip address 10.1.1.1 "
       "255.255.255.252"},
      {"VLANs and a trunk on the 2950",
       {Instead("2950 switchport access vlan 20", {"!switchport access vlan 10"})},
       "switchport access vlan 10 on FastEthernet0/3, where this instruction asks for 20."},
      // PC1's port made a trunk after it was put in VLAN 10: a trunk has no
      // access VLAN, so PC1 is in none.
      {"VLANs and a trunk on the 2950",
       {After("2950 switchport access vlan 10", {"!switchport mode trunk"})},
       "This undoes instruction 3: switchport access vlan 10 on FastEthernet0/2 (on a trunk), where it asks for 10 on "
       "an "
       "access port; switchport mode trunk on FastEthernet0/2, where it asks for access."},
      // A VLAN name is the switch's as typed; the line typed again renames it.
      {"VLANs and a trunk on the 2950",
       {Instead("2950 vlan 10 name Sales", {"!vlan 10 name sales"})},
       "vlan 10 name sales, where this instruction asks for Sales. Letter case counts here. To mend it, type:\r\n"
       "    vlan 10 name Sales"},
      {"Management address of the 2950",
       {Instead("2950 ip default-gateway 192.168.1.1", {"!ip default-gateway 192.168.1.254"})},
       "ip default-gateway 192.168.1.254, where this instruction asks for 192.168.1.1."},
      // The management interface shut down again: a switch starts it shut,
      // and the lab asks for it up.
      {"Management address of the 2950",
       {After("2950 no shutdown", {"!shutdown"})},
       "This undoes instruction 2: shutdown on Vlan1, where it asks for no shutdown."},
      // Its address alone does not do the instruction.
      {"Management address of the 2950",
       {Instead("2950 no shutdown", {}),
        Instead("2950 ip default-gateway 192.168.1.1", {"!ip default-gateway 192.168.1.1"})},
       "Taken for instruction 3, which comes later."},
      // A VTP domain is matched with its letter case.
      {"VTP and the VLAN database",
       {Instead("2950 vtp domain Vantry", {"!vtp domain vantry"})},
       "vtp domain vantry, where this instruction asks for Vantry. Switches share VLANs only within a domain of "
       "exactly that name, letter case included."},
      // Server is the mode a switch starts in; another mode is still wrong.
      {"VTP and the VLAN database",
       {Instead("2950 vtp server", {"!vtp transparent"})},
       "vtp mode transparent, where this instruction asks for server."},
      {"Switch set-up from the console menu",
       {Instead("S1 hostname Floor1", {"!hostname floor1"})},
       "hostname floor1, where this instruction asks for Floor1. A switch keeps its name as typed, letter case "
       "included: its prompt shows it."},
      // Port security turned off again.
      {"Port security from the console menu",
       {After("S1 switchport port-security violation shutdown", {"!no switchport port-security"})},
       "This undoes instruction 2: no switchport port-security on FastEthernet0/4, where it asks for enable."},
      // One address and shutting down are what a port starts with, so the
      // instruction holds as soon as port security is on; another value
      // takes its credit back.
      {"Port security from the console menu",
       {Instead("S1 switchport port-security maximum 1", {"!switchport port-security maximum 5"})},
       "This undoes instruction 2: switchport port-security maximum 5 on FastEthernet0/4, where it asks for 1."},
      {"Port security from the console menu",
       {Instead("S1 switchport port-security violation shutdown", {"!switchport port-security violation protect"})},
       "This undoes instruction 2: switchport port-security violation protect on FastEthernet0/4, where it asks for "
       "shutdown."},
      // Typed before port security is turned on, the instruction was never done.
      {"Port security from the console menu",
       {Instead("S1 switchport port-security", {"!switchport port-security maximum 5", "switchport port-security"}),
        Instead("S1 switchport port-security maximum 1", {})},
       "switchport port-security maximum 5 on FastEthernet0/4, where this instruction asks for 1."},
  };
  return cases;
}

const std::vector<Case>& Alternatives() {
  static const std::vector<Case> cases = {
      {"R1 host name and passwords",
       {Instead("R1 enable secret vantry", {"E SEC vantry"}),
        Instead("R1 copy running-config startup-config", {"write memory"})},
       ""},
      // Any delimiter ends a banner.
      {"Banner and console timeout on R2",
       {Instead("R2 banner motd #Authorised access only#", {"banner motd ^Authorised access only^"})},
       ""},
      // Serial 0 before Ethernet 0, and a setting the lab does not ask for.
      {"Addressing R1's interfaces",
       {Instead("R1 interface serial 0", {}), Instead("R1 ip address 10.1.1.1 255.255.255.252", {}),
        Instead("R1 clock rate 64000", {}),
        Instead("R1 interface ethernet 0",
                {"interface serial 0", "ip address 10.1.1.1 255.255.255.252", "clock rate 64000", "no shutdown",
                 "!description uplink", "interface ethernet 0"})},
       "Taken, but this lab does not ask for description on Serial0."},
      {"Addressing the serial links of R2 and R3",
       {Instead("R2 interface serial 0", {"int s0"}),
        Instead("R2 ip address 10.1.1.2 255.255.255.252", {"ip add 10.1.1.2 255.255.255.252"})},
       ""},
      // The answer's way out of an address typed on the interface before.
      {"Addressing the serial links of R2 and R3",
       {Instead("R2 interface serial 1", {}),
        Instead("R2 ip address 10.2.2.1 255.255.255.252", {"!ip address 10.2.2.1 255.255.255.252", kMendLines})},
       ""},
      // RIP takes the classful network of any of its addresses.
      {"RIP between R1 and R2", {Instead("R2 network 10.0.0.0", {"network 10.1.1.0"})}, ""},
      {"EIGRP between R2 and R3", {Instead("R3 network 10.0.0.0", {"net 10.2.2.0"})}, ""},
      // The interface's own address, which puts it in the same area.
      {"OSPF area 0 between R2 and R3",
       {Instead("R2 network 10.2.2.0 0.0.0.3 area 0", {"network 10.2.2.1 0.0.0.0 area 0"}),
        Instead("R3 network 10.2.2.0 0.0.0.3 area 0", {"network 10.2.2.2 0.0.0.0 area 0"})},
       ""},
      {"OSPF with a stub area",
       {Instead("R1 network 192.168.1.0 0.0.0.255 area 1", {}),
        Instead("R1 area 1 stub", {"area 1 stub", "network 192.168.1.1 0.0.0.0 area 1"})},
       ""},
      // The long forms of any.
      {"A standard access list on R2",
       {Instead("R2 access-list 10 permit any", {"access-list 10 permit 0.0.0.0 255.255.255.255"})},
       ""},
      // A list begun in the wrong order, taken away and written again as the
      // answer says.
      {"A standard access list on R2",
       {Instead("R2 access-list 10 deny 192.168.1.0 0.0.0.255", {"!access-list 10 permit any", kMendLines}),
        Instead("R2 access-list 10 permit any", {})},
       ""},
      {"An inbound access list on R3",
       {Instead("R3 access-list 20 permit 10.2.2.1", {"access-list 20 permit 10.2.2.1 0.0.0.0"}),
        Instead("R3 access-list 20 deny any", {"access-list 20 deny 0.0.0.0 255.255.255.255"})},
       ""},
      // A router keeps an entry's address masked by its wildcard.
      {"NAT with a pool on R1",
       {Instead("R1 access-list 1 permit 192.168.1.0 0.0.0.255", {"access-list 1 permit 192.168.1.5 0.0.0.255"})},
       ""},
      // The interfaces marked before the translation is written.
      {"Port address translation on R1",
       {Instead("R1 access-list 1 permit 192.168.1.0 0.0.0.255",
                {"interface ethernet 0", "ip nat inside", "interface serial 0", "ip nat outside", "exit",
                 "access-list 1 permit 192.168.1.0 0.0.0.255"})},
       ""},
      {"Frame relay with point-to-point sub-interfaces",
       {Instead("R1 interface serial 0.1 point-to-point", {"int s0.1 point"})},
       ""},
      // The instruction asks for the frame relay encapsulation, of either
      // type: the circuit is the same.
      {"Frame relay with point-to-point sub-interfaces",
       {Instead("R1 encapsulation frame-relay", {"encapsulation frame-relay ietf"})},
       ""},
      // The sub-interface's address typed on Serial 0, then mended as the
      // answer says.
      {"Frame relay with point-to-point sub-interfaces",
       {Instead("R1 interface serial 0.1 point-to-point", {}),
        Instead("R1 ip address 10.1.1.1 255.255.255.252", {"!ip address 10.1.1.1 255.255.255.252", kMendLines})},
       ""},
      {"VLANs and a trunk on the 2950",
       {Instead("2950 interface FastEthernet 0/2", {"int fa0/2"}),
        Instead("2950 switchport access vlan 10", {"sw acc vlan 10"})},
       ""},
      // A VLAN name in the wrong letter case, renamed as the answer says.
      {"VLANs and a trunk on the 2950", {Instead("2950 vlan 10 name Sales", {"!vlan 10 name sales", kMendLines})}, ""},
      {"Management address of the 2950",
       {Instead("2950 ip address 192.168.1.2 255.255.255.0", {"ip add 192.168.1.2 255.255.255.0"})},
       ""},
      {"VTP and the VLAN database",
       {Instead("2950 vtp domain Vantry", {"vtp password secret", "vtp domain Vantry"}),
        Instead("2950 vtp password secret", {})},
       ""},
      // Server is the mode the switch starts in: the lab asks for no line.
      {"VTP and the VLAN database", {Instead("2950 vtp server", {})}, ""},
      // A global command typed in a configuration sub-mode.
      {"Switch set-up from the console menu",
       {Instead("S1 enable secret vantry", {}), After("S1 line console 0", {"enable secret vantry", "line console 0"})},
       ""},
      {"Port security from the console menu",
       {Instead("S1 switchport port-security", {}),
        After("S1 switchport port-security violation shutdown", {"switchport port-security"})},
       ""},
  };
  return cases;
}

const std::vector<Case>& TakenBack() {
  static const std::vector<Case> cases = [] {
    std::vector<Case> out;
    // A sub-interface made where a serial interface was meant, in every
    // sublab that addresses one: the interface takes no address while it
    // stays, so it goes again, and the interface meant is addressed after.
    for (const auto& sublab : ShippedSublabNames()) {
      const auto lines = ListedLines(sublab);
      auto serial = std::adjacent_find(lines.begin(), lines.end(), [](const ListedLine& l, const ListedLine& next) {
        return l.text.starts_with("interface serial ") && l.text.find('.') == std::string::npos &&
               next.text.starts_with("ip address ");
      });
      if (serial == lines.end()) continue;
      const std::string port = serial->text.substr(17);
      out.push_back({sublab,
                     {Instead(serial->device + " " + serial->text,
                              {"!interface serial " + port + ".1 point-to-point", kMendLines, serial->text})},
                     "cannot be done while Serial" + port +
                         ".1 stays. To take it back, type:\r\n    no interface "
                         "serial " +
                         port + ".1"});
    }
    // PPP at one end of a serial link a sublab brings up (the last end it
    // brings up), HDLC at the other: no line protocol comes up until it
    // goes. (The frame relay sublab asks for an encapsulation of its own.)
    for (const auto& sublab : ShippedSublabNames()) {
      const auto lines = ListedLines(sublab);
      if (std::any_of(lines.begin(), lines.end(),
                      [](const ListedLine& l) { return l.text.starts_with("encapsulation "); }))
        continue;
      std::map<std::string, std::string> in;       // by device: the interface entered
      std::map<std::string, std::size_t> earlier;  // by "DEVICE COMMAND": typed before
      std::optional<Case> last;
      for (const auto& line : lines) {
        const std::string at = line.device + " " + line.text;
        const std::size_t before = earlier[at]++;
        if (line.text.starts_with("interface ")) in[line.device] = line.text;
        const std::string& entered = in[line.device];
        if (line.text != "no shutdown" || !entered.starts_with("interface serial ") ||
            entered.find('.') != std::string::npos)
          continue;
        last = Case{sublab,
                    {{at, {"!encapsulation ppp", kMendLines}, true, before}},
                    "encapsulation ppp on Serial" + entered.substr(17) +
                        ", where it asks for hdlc. To take it back, type:\r\n    no encapsulation ppp"};
      }
      if (last) out.push_back(*last);
    }
    const std::vector<Case> typed = {
        // Its address typed in it first: the answer takes the sub-interface
        // away and puts the address where it belongs.
        {"RIP between R1 and R2",
         {Instead("R1 interface serial 0",
                  {"interface serial 0.1 point-to-point", "!ip address 10.1.1.1 255.255.255.252", kMendLines}),
          Instead("R1 ip address 10.1.1.1 255.255.255.252", {})},
         "This instruction asks for that on Serial0, not on Serial0.1. To put it there, type:\r\n    no interface "
         "serial 0.1\r\n    interface serial 0\r\n    ip address 10.1.1.1 255.255.255.252"},
        // A sub-interface of another number made first, with the address:
        // the one asked then refuses it, as it overlaps.
        {"Frame relay with point-to-point sub-interfaces",
         {Instead("R1 ip address 10.1.1.1 255.255.255.252", {"!ip address 10.1.1.1 255.255.255.252", kMendLines}),
          Instead("R1 interface serial 0.1 point-to-point",
                  {"interface serial 0.2 point-to-point", "ip address 10.1.1.1 255.255.255.252",
                   "interface serial 0.1 point-to-point"})},
         "To mend it, type:\r\n    interface serial 0.2 point-to-point\r\n    no ip address 10.1.1.1 "
         "255.255.255.252\r\n    interface serial 0.1 point-to-point\r\n    ip address 10.1.1.1 255.255.255.252"},
        // A static translation the wrong way round, or with a slip in an
        // address: translations add up, so the wrong one goes first.
        {"NAT with a pool on R1",
         {Instead("R1 ip nat inside source static 192.168.1.10 200.1.1.20",
                  {"!ip nat inside source static 200.1.1.20 192.168.1.10", kMendLines})},
         "To mend it, type:\r\n    no ip nat inside source static 200.1.1.20 192.168.1.10\r\n    ip nat inside "
         "source static 192.168.1.10 200.1.1.20"},
        {"NAT with a pool on R1",
         {Instead("R1 ip nat inside source static 192.168.1.10 200.1.1.20",
                  {"!ip nat inside source static 192.168.1.10 200.1.1.2", kMendLines})},
         "To mend it, type:\r\n    no ip nat inside source static 192.168.1.10 200.1.1.2\r\n    ip nat inside "
         "source static 192.168.1.10 200.1.1.20"},
        // The right line typed after the wrong one: the wrong one goes.
        {"NAT with a pool on R1",
         {Instead("R1 ip nat inside source static 192.168.1.10 200.1.1.20",
                  {"ip nat inside source static 200.1.1.20 192.168.1.10",
                   "!ip nat inside source static 192.168.1.10 200.1.1.20", kMendLines})},
         "To mend it, type:\r\n    no ip nat inside source static 200.1.1.20 192.168.1.10"},
        // A setting the device holds where it does nothing: PC1's port made
        // a trunk (meant for 0/12) keeps no access VLAN, and a switch
        // secures no trunk; the instruction stays open until the trunk goes.
        {"VLANs and a trunk on the 2950",
         {Instead("2950 interface FastEthernet 0/2",
                  {"interface fa0/2", "switchport mode trunk", "!switchport access vlan 10", kMendLines}),
          Instead("2950 switchport access vlan 10", {})},
         "switchport access vlan 10 on FastEthernet0/2 (on a trunk), where this instruction asks for 10 on an access "
         "port. "
         "To mend it, type:\r\n    no switchport mode trunk"},
        {"Port security from the console menu",
         {After("S1 interface FastEthernet 0/4", {"switchport mode trunk", "!switchport port-security", kMendLines}),
          Instead("S1 switchport port-security", {})},
         "switchport port-security on FastEthernet0/4 (on a trunk), where this instruction asks for enable on an "
         "access port. To mend it, type:\r\n    no switchport mode trunk"},
        // The list applied on Ethernet 0 first, which the console names,
        // then on Serial 0 as asked: R3's LAN stays cut off until the one on
        // Ethernet 0 goes.
        {"An inbound access list on R3",
         {Instead("R3 interface serial 0", {"interface ethernet 0", "ip access-group 20 in", "interface serial 0"}),
          Instead("R3 ip access-group 20 in", {"!ip access-group 20 in", kMendLines}, 1)},
         "Instruction 3 is not done yet: ip access-group 20 in on Ethernet0, where it asks for list 20 on Serial0 in "
         "alone. To take it back, type:\r\n    interface ethernet 0\r\n    no ip access-group 20 in\r\n    end"},
        // The list of the inside hosts applied on the outside, either way,
        // drops every translated reply: a setting the network reads, left
        // on a place an instruction configures, keeps it open until it goes.
        {"NAT with a pool on R1",
         {After("R1 ip nat outside", {"!ip access-group 1 in", kMendLines})},
         "Instruction 5 is not done yet: ip access-group 1 in on Serial0, where it asks for none. To take it back, "
         "type:\r\n    no ip access-group 1 in"},
        {"Port address translation on R1",
         {After("R1 ip nat outside", {"!ip access-group 1 out", kMendLines})},
         "Instruction 4 is not done yet: ip access-group 1 out on Serial0, where it asks for none. To take it back, "
         "type:\r\n    no ip access-group 1 out"},
        // Its DLCI left on another sub-interface beside the one asked: a
        // router keeps a DLCI on one sub-interface.
        {"Frame relay with point-to-point sub-interfaces",
         {Instead("R1 interface serial 0.1 point-to-point",
                  {"interface serial 0.2 point-to-point", "frame-relay interface-dlci 102",
                   "interface serial 0.1 point-to-point"}),
          Instead("R1 frame-relay interface-dlci 102", {"!frame-relay interface-dlci 102", kMendLines}, 1)},
         "Instruction 3 is not done yet: frame-relay interface-dlci 102 on Serial0.2, where it asks for none. To take "
         "it "
         "back, type:\r\n    interface serial 0.2 point-to-point\r\n    no frame-relay interface-dlci 102"},
        // A pool named in other letters is another pool, which holds no
        // addresses: nothing is translated until the list names the pool.
        {"NAT with a pool on R1",
         {Instead("R1 ip nat inside source list 1 pool VANTRY",
                  {"!ip nat inside source list 1 pool vantry", kMendLines})},
         "This instruction asks for that on ip nat pool VANTRY, not on ip nat pool vantry. A router's names are "
         "case-sensitive: ip nat pool vantry is another one. To put it there, type:\r\n    no ip nat inside source "
         "list 1 pool vantry\r\n    ip nat inside source list 1 pool VANTRY"},
        {"Port address translation on R1",
         {Instead("R1 ip nat inside source list 1 pool ONE overload",
                  {"!ip nat inside source list 1 pool one overload", kMendLines})},
         "This instruction asks for that on ip nat pool ONE, not on ip nat pool one. A router's names are "
         "case-sensitive: ip nat pool one is another one. To put it there, type:\r\n    no ip nat inside source list "
         "1 pool one overload\r\n    ip nat inside source list 1 pool ONE overload"},
        // A network typed in a form RIP and EIGRP keep as its class A
        // network, then taken back: the line offered is the sublab's own.
        {"RIP between R1 and R2",
         {Instead("R2 network 10.0.0.0", {"network 10.0.1.0", "!no network 10.0.1.0", kMendLines})},
         "To mend it, type:\r\n    network 10.0.0.0"},
        {"EIGRP between R2 and R3",
         {Instead("R3 network 10.0.0.0", {"network 10.0.1.0", "!no network 10.0.1.0", kMendLines})},
         "To mend it, type:\r\n    network 10.0.0.0"},
        // A network in the wrong OSPF area: the statement goes, then the
        // one asked.
        {"OSPF area 0 between R2 and R3",
         {Instead("R2 network 10.2.2.0 0.0.0.3 area 0", {"!network 10.2.2.0 0.0.0.3 area 1", kMendLines})},
         "To mend it, type:\r\n    no network 10.2.2.0 0.0.0.3 area 1\r\n    network 10.2.2.0 0.0.0.3 area 0"},
        // A narrower statement of its own holds the interface in the wrong
        // area: the one asked changes nothing until it goes.
        {"OSPF area 0 between R2 and R3",
         {Instead("R2 network 10.2.2.0 0.0.0.3 area 0",
                  {"network 10.2.2.1 0.0.0.0 area 1", "!network 10.2.2.0 0.0.0.3 area 0", kMendLines})},
         "To mend it, type:\r\n    no network 10.2.2.1 0.0.0.0 area 1"},
        {"OSPF with a stub area",
         {Instead("R2 network 10.1.1.0 0.0.0.3 area 1", {"!network 10.1.1.0 0.0.0.3 area 0", kMendLines})},
         "To mend it, type:\r\n    no network 10.1.1.0 0.0.0.3 area 0\r\n    network 10.1.1.0 0.0.0.3 area 1\r\n"
         "    network 10.2.2.0 0.0.0.3 area 0"},
    };
    out.insert(out.end(), typed.begin(), typed.end());
    return out;
  }();
  return cases;
}

Case WithoutMend(Case c) {
  for (auto& change : c.changes) std::erase(change.lines, std::string(kMendLines));
  return c;
}

std::string Printed(const Walked& w) {
  std::string said = w.said.substr(0, w.said.find("\r\n\r\n\r\n\r\n"));
  if (said.ends_with("\r\n")) said.resize(said.size() - 2);
  auto prompt = said.rfind("\r\n");
  return prompt == std::string::npos ? std::string() : said.substr(0, prompt);
}

std::vector<Case> WrongValues(const std::string& sublab, std::vector<std::string>& missing) {
  auto labs = LabDbCopy();
  exam::LabNetwork network(exam::SimulatorDatabaseFile());
  std::vector<Case> out;
  for (const auto& s : labs.Query("SELECT \"index\", sublabnane FROM sublab WHERE sublabnane = ?", {sublab}).rows) {
    const auto instructions = exam::ReadLabInstructions(labs, s[0].Int());
    network.Reset();
    // What each instruction asks for: the value the answer names.
    const auto goals = exam::WorkOutGoals(network, instructions);
    exam::NetworkConsole& console = network.console();
    std::map<std::string, std::size_t> seen;  // listed lines typed so far, by "DEVICE COMMAND"
    for (std::size_t i = 0; i < instructions.size(); ++i)
      for (const auto& row : instructions[i].rows) {
        const std::string at = instructions[i].device + " " + row.command;
        const std::size_t earlier = seen[at]++;
        if (console.LabDevice() != row.device || console.Prompt() != row.prompt) console.MoveTo(row.device, row.prompt);
        if (row.prompt.empty()) {
          console.LeaveMenu();
          continue;
        }
        const auto place = console.Where();
        const std::string prompt = console.Prompt(), context = console.Context();
        const exam::DeviceFacts before = console.Facts();
        exam::DeviceFacts after;
        bool setting = false;
        {
          common::Transaction tried(network.db());  // the other values are typed in its place
          exam::NetworkConsole trial(network.db());
          trial.StandAt(place);
          auto line = trial.Type(row.command);
          // Only a line that sets something where it stands has other values.
          setting = line.taken && line.wrote && trial.Prompt() == prompt && trial.Context() == context;
          after = trial.Facts();
        }
        if (!setting) {
          console.Type(row.command);
          continue;
        }
        std::size_t found = 0;
        for (const auto& form : OtherForms(network, place, row.command)) {
          auto wrong = AnotherValue(network, place, form, row.command, before, after);
          if (!wrong) continue;
          // The value the instruction asks for, as the console names it; a
          // fact no instruction changes is asked at the value held.
          // The first fact the instruction asks for, or (a value held that
          // the line writes again) the first.
          auto named = std::find_if(wrong->keys.begin(), wrong->keys.end(),
                                    [&](const exam::FactKey& k) { return goals[i].facts.count(k) > 0; });
          const exam::FactKey& key = named != wrong->keys.end() ? *named : wrong->keys.front();
          auto goal = goals[i].facts.find(key);
          const exam::Fact asked =
              goal != goals[i].facts.end()
                  ? goal->second
                  : exam::FactIn(before, key, before.count(key) ? before.at(key) : wrong->facts.at(key));
          auto there = OtherPlace(wrong->facts, before, key, asked);
          std::string said = there ? "asks for that on " + key.place.Name() : "asks for " + asked.Text();
          out.push_back({s[1].Text(), {Instead(at, {"!" + form}, earlier)}, said});
          ++found;
        }
        // A line that writes the value held has another value, or a
        // learner could not go wrong there.
        if (!found && exam::ChangedFacts(before, after).empty()) missing.push_back(s[1].Text() + ": " + at);
        console.Type(row.command);
      }
  }
  return out;
}

}  // namespace examtest
