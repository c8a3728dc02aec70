// What a sublab promises its network does (a route learned, an address
// answering) is read on the lab console's network: a setting beside the
// lab's lines that spoils it (an address that shadows the network to be
// learned, no ip routing) keeps the sublab from DONE, and the console names
// that setting and the lines that take it back; taken back, DONE.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExamSupport.h"
#include "LabSource.h"
#include "SublabCases.h"
#include "common/Db.h"
#include "common/TextFile.h"
#include "exam/LabProgress.h"
#include "exam/LabPromises.h"

namespace {

using examtest::After;
using examtest::Case;
using examtest::Instead;
using examtest::kMendLines;
using examtest::Walked;

class LabPromises : public ::testing::Test {
 protected:
  examtest::FixtureLabs home_{""};
};

// Every promise of every shipped sublab fails on the network as the sublab
// opens and holds once the sublab's own lines are typed: none holds
// whatever the learner does.
TEST_F(LabPromises, EveryShippedPromiseFailsAtTheStartAndHoldsAfterTheSublabsLines) {
  int promised = 0;
  std::vector<std::string> with;
  for (const auto& name : examtest::ShippedSublabNames()) {
    examtest::ShippedSublab learner(name);
    const exam::LabProgress& opened = *learner.lab.Progress;
    if (opened.PromiseCount() == 0) continue;
    with.push_back(name);
    SCOPED_TRACE(name);
    for (std::size_t k = 0; k < opened.PromiseCount(); ++k)
      EXPECT_FALSE(opened.PromiseHolds(k)) << exam::PromiseText(opened.Promise(k));
    for (const auto& line : examtest::ListedLines(name)) {
      if (line.device != learner.lab.CurLabDevice) learner.FollowInstruction();
      learner.Type(line.text);
    }
    const exam::LabProgress& typed = *learner.lab.Progress;
    for (std::size_t k = 0; k < typed.PromiseCount(); ++k) {
      EXPECT_TRUE(typed.PromiseHolds(k)) << exam::PromiseText(typed.Promise(k));
      ++promised;
    }
    EXPECT_TRUE(learner.lab.LabDone) << learner.console->Text();
  }
  EXPECT_GT(promised, 0);
  // The sublabs whose descriptions say a router learns a network, keeps
  // hosts away, reaches the far end of a link, or translates its inside
  // hosts.
  for (const char* name : {"RIP between R1 and R2", "OSPF with a stub area", "A standard access list on R2",
                           "An inbound access list on R3", "NAT with a pool on R1", "Port address translation on R1",
                           "Frame relay with point-to-point sub-interfaces"})
    EXPECT_NE(std::find(with.begin(), with.end(), name), with.end()) << name;
}

// An address in R1's Ethernet network on R2, beside the lab's lines: R2
// then holds that network as its own and learns no route to it, so ping
// 192.168.1.1 from R2 fails. The last line of the sublab says so and names
// the setting with the lines that take it back, and where the sublab ends
// by leaving configuration mode, the end that does it.
struct Shadow {
  std::string sublab;
  std::vector<examtest::Change> changes;
  std::string setting;            // as the note names it
  std::vector<std::string> mend;  // the lines it offers
};

TEST_F(LabPromises, AnAddressThatShadowsTheNetworkToBeLearnedKeepsTheSublabOpenUntilTakenBack) {
  const std::vector<std::string> loopback = {"exit", "interface loopback 1", "ip address 192.168.1.2 255.255.255.0",
                                             "exit"};
  const std::vector<std::string> ethernet = {"exit", "interface ethernet 0", "ip address 192.168.1.2 255.255.255.0",
                                             "no shutdown", "exit"};
  const std::string rip = "RIP between R1 and R2", ospf = "OSPF with a stub area";
  const std::vector<Shadow> cases = {
      {rip,
       {After("R2 no shutdown", loopback), Instead("R2 end", {"!end"})},
       "ip address 192.168.1.2 255.255.255.0 on Loopback1",
       {"configure terminal", "interface loopback 1", "no ip address 192.168.1.2 255.255.255.0", "end"}},
      {rip,
       {After("R2 no shutdown", ethernet), Instead("R2 end", {"!end"})},
       "no shutdown on Ethernet0",
       {"configure terminal", "interface ethernet 0", "shutdown", "end"}},
      // Typed first on R2, before any of its instruction's lines.
      {rip,
       {After("R2 configure terminal", {"interface loopback 1", "ip address 192.168.1.2 255.255.255.0", "exit"}),
        Instead("R2 end", {"!end"})},
       "ip address 192.168.1.2 255.255.255.0 on Loopback1",
       {"configure terminal", "interface loopback 1", "no ip address 192.168.1.2 255.255.255.0", "end"}},
      {ospf,
       {After("R2 no shutdown", loopback), Instead("R2 area 1 stub", {"!area 1 stub"})},
       "ip address 192.168.1.2 255.255.255.0 on Loopback1",
       {"interface loopback 1", "no ip address 192.168.1.2 255.255.255.0"}},
      {ospf,
       {After("R2 no shutdown", ethernet), Instead("R2 area 1 stub", {"!area 1 stub"})},
       "no shutdown on Ethernet0",
       {"interface ethernet 0", "shutdown"}},
  };
  for (const auto& s : cases) {
    SCOPED_TRACE(s.sublab + ": " + s.setting);
    const Case c{s.sublab, s.changes, ""};
    Walked left = examtest::Walk(c);
    ASSERT_EQ(left.error, "");
    EXPECT_FALSE(left.everDone) << left.text;
    EXPECT_NE(left.said.find("192.168.1.0/24"), std::string::npos) << left.said;
    EXPECT_NE(left.said.find("What stops it: " + s.setting + "."), std::string::npos) << left.said;
    EXPECT_EQ(examtest::MendLines(left.said), s.mend) << left.said;
    Walked mended = examtest::Walk(c, true);
    EXPECT_TRUE(mended.mendRefused.empty()) << mended.mendRefused.front();
    EXPECT_TRUE(mended.mendNotAsked.empty()) << mended.mendNotAsked.front();
    EXPECT_TRUE(mended.done) << mended.text;
  }
}

// An interface a learner adds inside a network a RIP or EIGRP statement
// names (a test loopback, the router's other link) runs the process as a
// router runs it there: the sublab asks for the statement, and the network
// decides the rest. Typed before the statement or after it, the sublab
// reaches DONE, and the console says no more than that the lab does not
// ask for the learner's own lines.
TEST_F(LabPromises, AnInterfaceAddedInsideAnAskedNetworkIsNoSlip) {
  const std::string rip = "RIP between R1 and R2", eigrp = "EIGRP between R2 and R3";
  struct Added {
    std::string sublab, device, process;
    std::vector<std::string> lines;
    std::string address;  // as the note names the address line
  };
  const std::vector<std::string> loopback2 = {"interface loopback 1", "ip address 10.9.9.9 255.255.255.0"};
  const std::vector<Added> rows = {
      {rip, "R2", "router rip", loopback2, "ip address 10.9.9.9 255.255.255.0 on Loopback1"},
      {rip,
       "R2",
       "router rip",
       {"interface serial 1", "ip address 10.2.2.1 255.255.255.252", "no shutdown"},
       "ip address 10.2.2.1 255.255.255.252 on Serial1"},
      {eigrp, "R2", "router eigrp 1", loopback2, "ip address 10.9.9.9 255.255.255.0 on Loopback1"},
      {eigrp,
       "R2",
       "router eigrp 1",
       {"interface serial 0", "ip address 10.1.1.2 255.255.255.252", "no shutdown"},
       "ip address 10.1.1.2 255.255.255.252 on Serial0"},
      {eigrp,
       "R3",
       "router eigrp 1",
       {"interface loopback 1", "ip address 10.3.3.3 255.255.255.0"},
       "ip address 10.3.3.3 255.255.255.0 on Loopback1"},
  };
  for (const auto& row : rows)
    for (bool before : {true, false}) {
      SCOPED_TRACE(row.sublab + ": " + row.device + " " + row.lines.back() + (before ? ", before" : ", after"));
      std::vector<std::string> lines = row.lines;
      lines[1] = "!" + lines[1];
      Case c{row.sublab, {}, ""};
      if (before) {
        lines.insert(lines.end(), {"exit", row.process});
        c.changes = {Instead(row.device + " " + row.process, lines)};
      } else {
        lines.insert(lines.begin(), "exit");
        lines.push_back("end");
        c.changes = {Instead(row.device + " end", lines)};
      }
      Walked w = examtest::Walk(c);
      ASSERT_EQ(w.error, "");
      EXPECT_EQ(examtest::Printed(w), "Taken, but this lab does not ask for " + row.address + ".");
      EXPECT_EQ(w.text.find("nstruction"), std::string::npos) << w.text;
      EXPECT_EQ(w.text.find("where"), std::string::npos) << w.text;
      EXPECT_TRUE(w.done) << w.text;
    }
}

// An address of R2's own outside the network to be learned, or in it on an
// interface left shut down, stops nothing: the sublab reaches DONE without
// a word of its promises.
TEST_F(LabPromises, AnAddressThatShadowsNothingReachesDone) {
  const std::vector<Case> cases = {
      {"RIP between R1 and R2",
       {After("R2 no shutdown", {"exit", "interface loopback 1", "ip address 192.168.2.2 255.255.255.0", "exit"})},
       ""},
      {"RIP between R1 and R2",
       {After("R2 no shutdown", {"exit", "interface ethernet 0", "ip address 192.168.1.2 255.255.255.0", "exit"})},
       ""},
      {"OSPF with a stub area",
       {After("R2 no shutdown", {"exit", "interface loopback 1", "ip address 192.168.2.2 255.255.255.0", "exit"})},
       ""},
      {"OSPF with a stub area",
       {After("R2 no shutdown", {"exit", "interface ethernet 0", "ip address 192.168.1.2 255.255.255.0", "exit"})},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sublab + ": " + c.changes.back().lines[2]);
    Walked w = examtest::Walk(c);
    ASSERT_EQ(w.error, "");
    EXPECT_TRUE(w.done) << w.text;
    EXPECT_EQ(w.text.find("promises"), std::string::npos) << w.text;
  }
}

// ip routing is read on every router an instruction configures for the
// network: without it the router forwards, routes and translates nothing,
// and it keeps no routing process. Typed before the router's work or after
// it, the note names it and the lines that mend it: ip routing, then the
// process lines it took, typed again (with end where the instruction leaves
// configuration mode); typed as given, they bring the sublab to DONE.
TEST_F(LabPromises, NoIpRoutingKeepsTheSublabOpenAndItsNoteTypesTheProcessesAgain) {
  const std::vector<std::string> slip = {"exit", "!no ip routing"};
  struct Slip {
    Case c;
    std::vector<std::string> mend;
  };
  const std::vector<Slip> cases = {
      {{"RIP between R1 and R2", {After("R2 configure terminal", {"!no ip routing"})}, ""}, {"ip routing"}},
      {{"RIP between R1 and R2", {Instead("R2 end", {"exit", "!no ip routing", "end"})}, ""},
       {"ip routing", "router rip", "network 10.0.0.0", "end"}},
      {{"OSPF with a stub area", {After("R1 configure terminal", {"!no ip routing"})}, ""}, {"ip routing"}},
      {{"OSPF with a stub area", {After("R1 area 1 stub", slip)}, ""},
       {"ip routing", "router ospf 1", "network 10.1.1.0 0.0.0.3 area 1", "network 192.168.1.0 0.0.0.255 area 1",
        "area 1 stub"}},
      {{"OSPF with a stub area",
        {Instead("R2 area 1 stub", {"exit", "!no ip routing", "router ospf 1", "area 1 stub"})},
        ""},
       {"ip routing", "router ospf 1", "network 10.1.1.0 0.0.0.3 area 1", "network 10.2.2.0 0.0.0.3 area 0",
        "area 1 stub"}},
      {{"A standard access list on R2", {After("R2 configure terminal", {"!no ip routing"})}, ""}, {"ip routing"}},
      {{"A standard access list on R2", {Instead("R2 end", {"exit", "!no ip routing", "end"})}, ""},
       {"ip routing", "end"}},
      {{"NAT with a pool on R1", {After("R1 configure terminal", {"!no ip routing"})}, ""}, {"ip routing"}},
      {{"NAT with a pool on R1", {Instead("R1 end", {"exit", "!no ip routing", "end"})}, ""}, {"ip routing", "end"}},
  };
  for (const auto& [c, mend] : cases) {
    SCOPED_TRACE(c.sublab + ": " + c.changes.back().at);
    Walked left = examtest::Walk(c);
    ASSERT_EQ(left.error, "");
    EXPECT_FALSE(left.everDone) << left.text;
    EXPECT_NE(left.said.find("ip routing: no ip routing, where"), std::string::npos) << left.said;
    EXPECT_EQ(examtest::MendLines(left.said), mend) << left.said;
    Walked mended = examtest::Walk(c, true);
    EXPECT_TRUE(mended.mendRefused.empty()) << mended.mendRefused.front();
    EXPECT_TRUE(mended.mendNotAsked.empty()) << mended.mendNotAsked.front();
    EXPECT_TRUE(mended.done) << mended.text;
  }
}

// ip routing alone, after no ip routing took R2's RIP lines, brings no
// process back: the sublab stays open, and the note names the RIP lines to
// type again; typed as given, DONE.
TEST_F(LabPromises, IpRoutingAloneAfterNoIpRoutingNamesTheProcessLinesToTypeAgain) {
  const Case c{"RIP between R1 and R2", {Instead("R2 end", {"exit", "no ip routing", "!ip routing"})}, ""};
  Walked left = examtest::Walk(c);
  ASSERT_EQ(left.error, "");
  EXPECT_FALSE(left.everDone) << left.text;
  EXPECT_EQ(examtest::MendLines(left.said), (std::vector<std::string>{"router rip", "network 10.0.0.0", "end"}))
      << left.said;
  Walked mended = examtest::Walk(c, true);
  EXPECT_TRUE(mended.mendRefused.empty()) << mended.mendRefused.front();
  EXPECT_TRUE(mended.done) << mended.text;
}

// The lab source states a promise in one of two forms; anything else is
// refused, naming its line.
TEST_F(LabPromises, APromiseLineIsReadOrRefusedNamingItsLine) {
  struct Line {
    std::string promise;
    std::string read;  // as the console names it; empty: refused
  };
  const std::vector<Line> lines = {
      {"route 192.168.1.0/24 by rip", "R2 learns 192.168.1.0/24 by RIP"},
      {"route 10.0.0.0/8 by eigrp", "R2 learns 10.0.0.0/8 by EIGRP"},
      {"ping 192.168.1.1", "ping 192.168.1.1 from R2 answers"},
      {"translate 192.168.1.10 to 200.1.1.20", "R2 translates 192.168.1.10 to 200.1.1.20"},
      {"translate 192.168.1.10", ""},
      {"filter Serial1 out drops 192.168.1.5 passes 10.1.1.1",
       "R2 drops 192.168.1.5 out of Serial1 and lets 10.1.1.1 pass"},
      {"filter Serial0 in drops 10.2.2.5 passes 10.2.2.1", "R2 drops 10.2.2.5 into Serial0 and lets 10.2.2.1 pass"},
      {"filter Serial0 both drops 10.2.2.5 passes 10.2.2.1", ""},
      {"route 192.168.1.1/24 by rip", ""},
      {"route 192.168.1.0/24 by static", ""},
      {"route 192.168.1.0 by ospf", ""},
      {"ping 192.168.1", ""},
      {"reach 192.168.1.1", ""},
  };
  std::string schema;
  ASSERT_TRUE(common::ReadTextFile(VANTRY_LAB_SCHEMA, schema));
  const auto file = home_.dir / "promise.txt";
  for (const auto& l : lines) {
    SCOPED_TRACE(l.promise);
    common::WriteTextLines(
        file, {"lab 1: L", "sublab 1: S", "instruction R1: Enter.", "  > enable => #", "promise R2: " + l.promise});
    common::Db db;
    db.ExecScript(schema);
    if (l.read.empty()) {
      try {
        vantrydb::LoadLabSource(db, file);
        ADD_FAILURE() << "taken";
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(":5"), std::string::npos) << e.what();
      }
      continue;
    }
    vantrydb::LoadLabSource(db, file);
    const auto promises = exam::ReadLabPromises(db, 1);
    ASSERT_EQ(promises.size(), 1u);
    EXPECT_EQ(exam::PromiseText(promises[0]), l.read);
  }
}

}  // namespace
