// The shipped sublabs judged on what their lines leave on the devices:
// configurations that do not do the task (a wrong value, interface, letter
// case or order, a line that spoils what was done) never reach DONE and the
// console says what is wrong; other configurations that do the task (other
// orders, long and short forms, joined names) reach DONE. Each case is the
// sublab's expected lines, in the order listed, with some lines replaced or
// added.
#include <gtest/gtest.h>

#include <set>

#include "ExamSupport.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "exam/ExpectedRows.h"
#include "exam/LabDb.h"
#include "exam/LabWindows.h"

namespace {

struct Line {
  std::string device, text;
};

// The sublab's expected lines, device by device.
std::vector<Line> ListedLines(const std::string& sublab) {
  auto db = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  auto index = db.Scalar("SELECT \"index\" FROM sublab WHERE sublabnane = ?", {sublab});
  std::vector<Line> out;
  if (!index) return out;
  for (const auto& ins : exam::ReadLabInstructions(db, index->Int()))
    for (const auto& row : ins.rows) out.push_back({ins.device, row.command});
  return out;
}

// In place of the listed line "DEVICE COMMAND" (its first one), the lines
// given (none: it is left out); with `after`, those lines follow it. A line
// led by "!" is the one whose answer the case names.
struct Change {
  std::string at;
  std::vector<std::string> lines;
  bool after = false;
};
Change Instead(std::string at, std::vector<std::string> lines) { return {std::move(at), std::move(lines), false}; }
Change After(std::string at, std::vector<std::string> lines) { return {std::move(at), std::move(lines), true}; }

struct Case {
  const char* sublab;
  std::vector<Change> changes;
  const char* said;  // printed under the line led by "!"; empty: nothing is checked
};

struct Walked {
  bool done = false, everDone = false;
  std::string said;  // under the line led by "!"
  std::string text;
};

// Types the changed lines as a learner at the lab console; a line of
// another device moves the console there through the diagram, and where the
// diagram refuses (its instruction is not current) that device's lines are
// not typed.
Walked Walk(const Case& c) {
  std::vector<Line> lines = ListedLines(c.sublab);
  EXPECT_FALSE(lines.empty()) << c.sublab;
  for (const auto& change : c.changes) {
    auto at =
        std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.device + " " + l.text == change.at; });
    if (at == lines.end()) {
      ADD_FAILURE() << c.sublab << " lists no line " << change.at;
      return {};
    }
    std::vector<Line> added;
    for (const auto& text : change.lines) added.push_back({at->device, text});
    if (change.after) {
      lines.insert(at + 1, added.begin(), added.end());
    } else {
      at = lines.erase(at);
      lines.insert(at, added.begin(), added.end());
    }
  }
  examtest::ShippedSublab learner(c.sublab);
  Walked out;
  for (const auto& line : lines) {
    if (line.device != learner.lab.CurLabDevice) {
      if (learner.lab.InstructionDevice != line.device) continue;
      learner.FollowInstruction();
    }
    bool named = line.text.starts_with("!");
    std::string answer = learner.Type(named ? line.text.substr(1) : line.text);
    if (named) out.said = answer;
    out.everDone = out.everDone || learner.lab.LabDone;
  }
  out.done = learner.lab.LabDone;
  out.text = learner.console->Text();
  return out;
}

// What a learner may get wrong, and what the console says about it.
const std::vector<Case>& Faults() {
  static const std::vector<Case> cases = {
      // A password is the device's as typed.
      {"R1 host name and passwords",
       {Instead("R1 enable secret vantry", {"!enable secret Vantry"})},
       "enable secret: Vantry, where this instruction asks for vantry. A password is case-sensitive."},
      // So is a host name: the prompt shows it as typed.
      {"R1 host name and passwords",
       {Instead("R1 hostname Branch1", {"!hostname branch1"})},
       "host name: branch1, where this instruction asks for Branch1. A router keeps its name as typed"},
      {"Banner and console timeout on R2",
       {Instead("R2 exec-timeout 5 0", {"!exec-timeout 50 0"})},
       "line console 0, exec-timeout: 50 0, where this instruction asks for 5 0."},
      // Shut down again right after it was brought up.
      {"Addressing R1's interfaces",
       {After("R1 no shutdown", {"!shutdown"})},
       "This undoes instruction 2: Ethernet0: shutdown, where it asks for no shutdown."},
      // Another mask.
      {"Addressing R1's interfaces",
       {Instead("R1 ip address 10.1.1.1 255.255.255.252", {"!ip address 10.1.1.1 255.255.255.0"})},
       "Serial0 ip address: 10.1.1.1 255.255.255.0, where this instruction asks for 10.1.1.1 255.255.255.252."},
      {"Addressing the serial links of R2 and R3",
       {Instead("R2 interface serial 1", {"interface serial 0"}),
        Instead("R2 ip address 10.2.2.1 255.255.255.252", {"!ip address 10.2.2.1 255.255.255.252"})},
       "This undoes instruction 2: Serial0 ip address: 10.2.2.1 255.255.255.252, where it asks for 10.1.1.2 "
       "255.255.255.252. Instruction 3 asks for that on Serial1, not on Serial0: type interface Serial1 first."},
      // Ethernet's address typed while still in Serial 0.
      {"RIP between R1 and R2",
       {Instead("R1 interface ethernet 0", {}),
        Instead("R1 ip address 192.168.1.1 255.255.255.0", {"!ip address 192.168.1.1 255.255.255.0"})},
       "This undoes instruction 2: Serial0 ip address: 192.168.1.1 255.255.255.0, where it asks for 10.1.1.1 "
       "255.255.255.252. Instruction 3 asks for that on Ethernet0, not on Serial0: type interface Ethernet0 first."},
      // The wrong interface.
      {"EIGRP between R2 and R3",
       {Instead("R2 interface serial 1", {"interface serial 0"}),
        Instead("R2 ip address 10.2.2.1 255.255.255.252", {"!ip address 10.2.2.1 255.255.255.252"})},
       "This instruction asks for that on Serial1, not on Serial0: type interface Serial1 first."},
      {"OSPF area 0 between R2 and R3",
       {Instead("R2 network 10.2.2.0 0.0.0.3 area 0", {"!network 10.2.2.0 0.0.0.3 area 1"})},
       "router ospf 1, runs on: Serial1 in area 1, where this instruction asks for Serial1 in area 0."},
      {"OSPF with a stub area",
       {Instead("R1 area 1 stub", {"!area 1 stub no-summary"})},
       "router ospf 1, area 1: stub no-summary, where this instruction asks for stub."},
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
       "access-list 10: permit any, where this instruction asks for deny 192.168.1.0 0.0.0.255; permit any. Each entry "
       "typed goes to the end of the list: type no access-list 10 and write the list again in the order asked."},
      // The list taken away after it was applied.
      {"A standard access list on R2",
       {After("R2 ip access-group 10 out", {"exit", "!no access-list 10"})},
       "This undoes instruction 2: access-list 10: no entries, where it asks for deny 192.168.1.0 0.0.0.255; permit "
       "any."},
      // A deny any first cuts everyone off.
      {"An inbound access list on R3",
       {Instead("R3 access-list 20 permit 10.2.2.1", {"!access-list 20 deny any", "access-list 20 permit 10.2.2.1"})},
       "access-list 20: deny any, where this instruction asks for permit 10.2.2.1; deny any."},
      // The outside of the translation on the inside interface.
      {"NAT with a pool on R1",
       {Instead("R1 ip nat inside", {"!ip nat outside"})},
       "Ethernet0 ip nat: outside, where this instruction asks for inside."},
      // A pool of one address without overload translates one host at a time.
      {"Port address translation on R1",
       {Instead("R1 ip nat inside source list 1 pool ONE overload", {"!ip nat inside source list 1 pool ONE"})},
       "ip nat pool ONE, ip nat inside source list: 1, where this instruction asks for 1 overload."},
      {"Frame relay with point-to-point sub-interfaces",
       {Instead("R2 frame-relay interface-dlci 201", {"!frame-relay interface-dlci 102"})},
       "Serial0.1 frame-relay interface-dlci: 102, where this instruction asks for 201."},
      {"VLANs and a trunk on the 2950",
       {Instead("2950 switchport access vlan 20", {"!switchport access vlan 10"})},
       "FastEthernet0/3 switchport access vlan: 10, where this instruction asks for 20."},
      {"Management address of the 2950",
       {Instead("2950 ip default-gateway 192.168.1.1", {"!ip default-gateway 192.168.1.254"})},
       "ip default-gateway: 192.168.1.254, where this instruction asks for 192.168.1.1."},
      // A VTP domain is matched with its letter case.
      {"VTP and the VLAN database",
       {Instead("2950 vtp domain Vantry", {"!vtp domain vantry"})},
       "vtp domain: vantry, where this instruction asks for Vantry. Switches share VLANs only within a domain of "
       "exactly that name, letter case included."},
      {"Switch set-up from the console menu",
       {Instead("S1 hostname Floor1", {"!hostname floor1"})},
       "host name: floor1, where this instruction asks for Floor1."},
      // Port security turned off again.
      {"Port security from the console menu",
       {After("S1 switchport port-security violation shutdown", {"!no switchport port-security"})},
       "This undoes instruction 2: FastEthernet0/4 switchport port-security: disable, where it asks for enable."},
  };
  return cases;
}

// Other lines that leave the devices as the listed ones do.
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
       "Taken, but this lab does not ask for Serial0 description."},
      {"Addressing the serial links of R2 and R3",
       {Instead("R2 interface serial 0", {"int s0"}),
        Instead("R2 ip address 10.1.1.2 255.255.255.252", {"ip add 10.1.1.2 255.255.255.252"})},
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
      // A list begun in the wrong order, taken away and written again.
      {"A standard access list on R2",
       {Instead("R2 access-list 10 deny 192.168.1.0 0.0.0.255",
                {"access-list 10 permit any", "access-list 10 deny 192.168.1.0 0.0.0.255", "no access-list 10",
                 "access-list 10 deny 192.168.1.0 0.0.0.255"})},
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
      {"VLANs and a trunk on the 2950",
       {Instead("2950 interface FastEthernet 0/2", {"int fa0/2"}),
        Instead("2950 switchport access vlan 10", {"sw acc vlan 10"})},
       ""},
      {"Management address of the 2950",
       {Instead("2950 ip address 192.168.1.2 255.255.255.0", {"ip add 192.168.1.2 255.255.255.0"})},
       ""},
      {"VTP and the VLAN database",
       {Instead("2950 vtp domain Vantry", {"vtp password secret", "vtp domain Vantry"}),
        Instead("2950 vtp password secret", {})},
       ""},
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

class ShippedSublabs : public ::testing::Test {
 protected:
  examtest::FixtureLabs home_{""};
};

TEST_F(ShippedSublabs, AConfigurationThatDoesNotDoTheTaskNeverReachesDoneAndSaysWhy) {
  for (const auto& c : Faults()) {
    SCOPED_TRACE(std::string(c.sublab) + ": " + c.said);
    Walked w = Walk(c);
    EXPECT_FALSE(w.everDone) << w.text;
    EXPECT_NE(w.said.find(c.said), std::string::npos) << w.said;
  }
}

TEST_F(ShippedSublabs, AnotherConfigurationThatDoesTheTaskReachesDone) {
  for (const auto& c : Alternatives()) {
    SCOPED_TRACE(c.sublab);
    Walked w = Walk(c);
    EXPECT_TRUE(w.done) << w.text;
    if (*c.said) {
      EXPECT_NE(w.said.find(c.said), std::string::npos) << w.said;
    }
  }
}

// Every shipped sublab has a way to go wrong and another way to go right
// in the tables above, and the help page's examples are what the console
// says.
TEST_F(ShippedSublabs, EverySublabHasAFaultAndAnAlternativeTheHelpQuotesThem) {
  auto db = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  std::set<std::string> faulted, alternative;
  for (const auto& c : Faults()) faulted.insert(c.sublab);
  for (const auto& c : Alternatives()) alternative.insert(c.sublab);
  for (const auto& r : db.Query("SELECT sublabnane FROM sublab").rows) {
    EXPECT_TRUE(faulted.count(r[0].Text())) << r[0].Text();
    EXPECT_TRUE(alternative.count(r[0].Text())) << r[0].Text();
  }
  std::string page;
  ASSERT_TRUE(common::ReadTextFile(common::DataDir() / "vantry" / "help" / "navigation.html", page));
  const char* const quoted[] = {
      "This undoes instruction 2: Ethernet0: shutdown, where it asks for no shutdown.",
      "Serial0 ip address: 10.1.1.1 255.255.255.0, where this instruction asks for 10.1.1.1 255.255.255.252.",
      "Taken for instruction 3, which comes later.",
      "Taken, but this lab does not ask for Serial0 description.",
  };
  for (const char* quote : quoted) {
    EXPECT_NE(page.find(std::string("\"") + quote + "\""), std::string::npos) << quote;
    bool said = false;
    for (const auto* table : {&Faults(), &Alternatives()})
      for (const auto& c : *table) said = said || std::string(c.said) == quote;
    EXPECT_TRUE(said) << quote;
  }
}

}  // namespace
