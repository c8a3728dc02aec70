// The lab console's notes speak a device's language: every setting the
// judge can name on the devices of the shipped sublabs, read from the
// devices' own tables (every variable a device keeps, every column of a
// router interface's row, every list, translation, map, process and VLAN
// the sublabs' lines make), is named in every form a note takes without a
// name the tables keep it under, as is every promise a sublab makes; and
// the slips a learner meets read as a router's configuration reads, with
// their place, one note to a line.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "SublabCases.h"
#include "common/Db.h"
#include "exam/LabDb.h"
#include "exam/LabNetwork.h"
#include "exam/LabNotes.h"
#include "exam/LabPromises.h"
#include "exam/SettingWords.h"

namespace {

using examtest::After;
using examtest::Case;
using examtest::Instead;

class NoteWords : public ::testing::Test {
 protected:
  examtest::FixtureLabs home_{""};
};

// A setting of a lab device.
struct DeviceKey {
  std::string device;
  exam::FactKey key;
  friend auto operator<=>(const DeviceKey&, const DeviceKey&) = default;
};

// Every setting each device of `sublab` holds as it starts and after each
// of the sublab's lines, typed as listed, with each value it held.
std::map<DeviceKey, std::vector<exam::Fact>> SettingsOf(exam::LabNetwork& network, const std::string& sublab) {
  std::map<DeviceKey, std::vector<exam::Fact>> out;
  network.Reset();
  exam::NetworkConsole& console = network.console();
  auto read = [&] {
    for (const auto& [key, fact] : console.Facts()) {
      auto& seen = out[{console.LabDevice(), key}];
      if (std::none_of(seen.begin(), seen.end(), [&](const exam::Fact& f) { return f.Same(fact); }))
        seen.push_back(fact);
    }
  };
  for (const auto& line : examtest::ListedLines(sublab)) {
    if (console.LabDevice() != line.device) {
      console.MoveTo(line.device, line.prompt);
      read();
    } else if (console.Prompt() != line.prompt) {
      console.MoveTo(line.device, line.prompt);
    }
    if (line.prompt.empty()) {
      console.LeaveMenu();
      continue;
    }
    console.Type(line.text);
    read();
  }
  return out;
}

// A name the tables keep a setting under: words joined by "_", or the
// console's record of where it stands.
std::string InternalName(const std::string& note) {
  static const std::regex stored("[A-Za-z0-9]+_[A-Za-z0-9_]+|\\|");
  std::smatch found;
  return std::regex_search(note, found, stored) ? found.str() : std::string();
}

TEST_F(NoteWords, EverySettingTheJudgeNamesIsNamedInTheDevicesWords) {
  exam::LabNetwork network(exam::SimulatorDatabaseFile());
  std::size_t named = 0;
  for (const auto& sublab : examtest::ShippedSublabNames())
    for (const auto& [at, facts] : SettingsOf(network, sublab))
      for (const auto& fact : facts) {
        const exam::FactKey& key = at.key;
        exam::Fact unset = fact;
        unset.items.clear();
        std::vector<std::string> notes = {
            exam::kNotAsked + key.place.Name() + ".",
            exam::NotAskedNote(key, fact, ""),
            exam::NotAskedNote(key, unset, ""),
            exam::Says(key, fact) + ", where it asks for " + exam::Asked(unset, fact) + ".",
            exam::Says(key, unset) + ", where it asks for " + exam::Asked(fact, unset) + ".",
        };
        if (exam::SettingWords::Of(network.db())->TypedOnAPort(key.setting))
          notes.push_back(exam::NotAskedNote(key, fact, "FastEthernet0/2"));
        if (key == exam::SavedKey()) notes.push_back(exam::SaveLacks(fact));
        for (const auto& note : notes) {
          EXPECT_EQ(InternalName(note), "") << sublab << ": " << note;
          ++named;
        }
      }
  EXPECT_GT(named, 1000u);
  // And what each sublab promises of its network.
  common::Db labs = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  for (const auto& s : labs.Query("SELECT \"index\", sublabnane FROM sublab").rows)
    for (const auto& promise : exam::ReadLabPromises(labs, s[0].Int())) {
      const std::string text = exam::PromiseText(promise);
      EXPECT_EQ(InternalName(text), "") << s[1].Text() << ": " << text;
    }
}

// The line a note names a setting by, typed where it stands on the lab's
// network: the device takes it. Its place is entered first ("on Serial0":
// interface Serial0; "under line vty 0 4": line vty 0 4).
std::string Refused(exam::LabNetwork& network, const std::string& device, const std::string& named) {
  std::string line = named, entry;
  // What a value does where it stands ("(on a trunk)") is said beside it.
  if (auto paren = line.find(" ("); paren != std::string::npos) line.erase(paren);
  for (const char* joiner : {" on ", " under "})
    if (auto at = line.rfind(joiner); at != std::string::npos) {
      entry = line.substr(at + std::string(joiner).size());
      if (std::string(joiner) == " on ") entry = "interface " + entry;
      line.erase(at);
      break;
    }
  // Several entries or statements are named as their lines in turn.
  for (const char* more : {"; ", ", "})
    if (auto at = line.find(more); at != std::string::npos) line.erase(at);
  common::Transaction tried(network.db());
  exam::NetworkConsole trial(network.db());
  if (!trial.MoveTo(device, "(config)#")) return "no configuration mode on " + device;
  // A switch's port is entered with a space before its number.
  if (!entry.empty() && !trial.Type(entry).taken &&
      !(entry.find('/') != std::string::npos && trial.Type(entry.insert(entry.find_first_of("0123456789"), " ")).taken))
    return entry + ": refused";
  auto typed = trial.Type(line);
  // A switch takes its VTP settings in the VLAN database.
  if (!typed.taken && entry.empty() && trial.MoveTo(device, "(vlan)#")) typed = trial.Type(line);
  if (!typed.taken) return line + ": " + typed.answer;
  return "";
}

// Every setting the sublabs' lines change on their devices, in every value
// it held, is named by a line the device takes, with its place
// (a sentence of what OSPF runs on aside: two statements that put the same
// interfaces in the same area read alike, so no one line names it).
TEST_F(NoteWords, EverySettingIsNamedByALineTheDeviceTakes) {
  exam::LabNetwork network(exam::SimulatorDatabaseFile());
  std::size_t named = 0;
  for (const auto& sublab : examtest::ShippedSublabNames())
    for (const auto& [at, facts] : SettingsOf(network, sublab)) {
      // Only a setting a line changes is named in a note.
      if (at.key == exam::SavedKey() || at.key.setting == "runs on" || facts.size() < 2) continue;
      for (const auto& fact : facts) {
        if (fact.wholeRouter) continue;
        // A setting unset or turned off is named by its no line.
        const std::string says = exam::Says(at.key, fact);
        if (fact.items.empty()) {
          EXPECT_TRUE(says.starts_with("no ")) << sublab << ": " << says;
        }
        if (says.starts_with("no ")) continue;
        std::vector<std::string> lines = {says};
        // A text the learner writes freely (a description, a banner) is
        // left out where the setting alone is named: its line is the
        // other's.
        const std::string notAsked = exam::NotAskedNote(at.key, fact, "");
        if (!fact.caseMatters) lines.push_back(notAsked.substr(std::string(exam::kNotAsked).size()));
        for (std::string line : lines) {
          if (line.ends_with(".")) line.pop_back();
          // The simulator takes no "switchport mode access" (the port
          // security sublab says so): the note names it as a switch does.
          if (line.starts_with("switchport mode access")) continue;
          EXPECT_EQ(Refused(network, at.device, line), "") << sublab << ": " << at.device << ": " << line;
          ++named;
        }
      }
    }
  EXPECT_GT(named, 100u);
}

// What a learner reads under a line the lab does not ask for, or one that
// undoes a save.
TEST_F(NoteWords, ASlipReadsAsTheConfigurationDoes) {
  const std::string sublab3 = "Addressing R1's interfaces", sublab14 = "VLANs and a trunk on the 2950";
  const std::string serial = "R1 ip address 10.1.1.1 255.255.255.252";
  const struct {
    Case c;
    std::string said;
  } rows[] = {
      {{sublab3, {After(serial, {"!no cdp enable"})}, ""},
       "Taken, but this lab does not ask for no cdp enable on Serial0."},
      // Global configuration typed in an interface's mode is the device's.
      {{sublab3, {After(serial, {"!no cdp run"})}, ""}, "Taken, but this lab does not ask for no cdp run."},
      {{sublab3, {After(serial, {"!keepalive 20"})}, ""},
       "Taken, but this lab does not ask for keepalive 20 on Serial0."},
      // A line that sets several values is one setting.
      {{sublab3, {After(serial, {"exit", "!ip route 10.0.0.0 255.0.0.0 10.1.1.2"})}, ""},
       "Taken, but this lab does not ask for ip route 10.0.0.0 255.0.0.0 10.1.1.2."},
      {{sublab3, {After(serial, {"exit", "!dialer-list 1 protocol ip permit"})}, ""},
       "Taken, but this lab does not ask for dialer-list 1 protocol ip permit."},
      // A loopback is one place, named once.
      {{sublab3, {After(serial, {"exit", "!interface loopback 5"})}, ""},
       "Taken, but this lab does not ask for Loopback5."},
      // The switch keeps one description for all its ports: the port typed
      // on is named.
      {{sublab14, {After("2950 switchport access vlan 10", {"!description PC1"})}, ""},
       "Taken, but this lab does not ask for description on FastEthernet0/2."},
      {{sublab14, {After("2950 switchport access vlan 20", {"!description Spare"})}, ""},
       "Taken, but this lab does not ask for description on FastEthernet0/3."},
      // Each named by the line that sets it, with its place.
      {{"Management address of the 2950",
        {After("2950 ip address 192.168.1.2 255.255.255.0", {"!description Mgmt"})},
        ""},
       "Taken, but this lab does not ask for description on Vlan1."},
      {{"NAT with a pool on R1", {After("R1 ip nat outside", {"interface serial 1", "!ip nat outside"})}, ""},
       "Taken, but this lab does not ask for ip nat outside on Serial1."},
      {{"Banner and console timeout on R2", {After("R2 login", {"line vty 0 4", "!exec-timeout 15 0"})}, ""},
       "Taken, but this lab does not ask for exec-timeout 15 0 under line vty 0 4."},
      {{sublab3, {After(serial, {"exit", "!banner motd #Welcome#"})}, ""},
       "Taken, but this lab does not ask for banner motd."},
      {{"RIP between R1 and R2",
        {After("R2 network 10.0.0.0", {"exit", "router eigrp 1", "!network 192.168.2.0"})},
        ""},
       "Taken, but this lab does not ask for network 192.168.2.0 under router eigrp 1."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.said);
    examtest::Walked w = examtest::Walk(row.c);
    ASSERT_EQ(w.error, "");
    const std::string printed = examtest::Printed(w);
    EXPECT_EQ(printed.substr(0, printed.find("\r\n")), row.said) << printed;
    EXPECT_EQ(printed.find("Taken", 1), std::string::npos) << printed;
  }
  // A port put in a VLAN the switch does not hold makes the VLAN: both
  // are named, each by its line.
  examtest::Walked w = examtest::Walk(
      {sublab14, {After("2950 switchport access vlan 20", {"interface fa0/5", "!switchport access vlan 30"})}, ""});
  EXPECT_NE(examtest::Printed(w).find(
                "Taken, but this lab does not ask for switchport access vlan 30 on FastEthernet0/5.\r\nTaken, but this "
                "lab does not ask for vlan 30.\r\n"),
            std::string::npos)
      << examtest::Printed(w);
}

}  // namespace
