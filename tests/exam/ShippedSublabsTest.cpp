// The shipped sublabs judged on what their lines leave on the devices:
// configurations that do not do the task (a wrong value, interface, letter
// case or order, a line that spoils what was done, every other value of
// every setting the lines write) never reach DONE and the console says what
// is wrong, and every line it tells the learner to type is one the device
// takes there, not called a setting the lab does not ask for, undoing
// nothing done; other configurations that do the task (other orders, long
// and short forms, joined names, the console's own mends, slips taken back)
// reach DONE.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "SublabCases.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "exam/LabMends.h"
#include "exam/LabWindows.h"

namespace {

using examtest::Case;
using examtest::Walked;

class ShippedSublabs : public ::testing::Test {
 protected:
  examtest::FixtureLabs home_{""};
};

// The line whose answer a case names, as typed.
std::string Named(const Case& c) {
  for (const auto& change : c.changes)
    for (const auto& line : change.lines)
      if (line.starts_with("!")) return line.substr(1);
  return "";
}

// The console takes a line that puts every slip of these tables right: none
// is told to start the sublab again.
void ExpectNoStartingAgain(const Walked& w) { EXPECT_EQ(w.text.find(exam::kStartAgain), std::string::npos) << w.text; }

void ExpectNeverDoneAndSaid(const Case& c) {
  SCOPED_TRACE(c.sublab + ": " + Named(c) + ": " + c.said);
  Walked w = examtest::Walk(c);
  ASSERT_EQ(w.error, "");
  EXPECT_FALSE(w.everDone) << w.text;
  EXPECT_NE(w.said.find(c.said), std::string::npos) << w.said;
  ExpectNoStartingAgain(w);
  if (examtest::MendLines(w.said).empty()) return;
  // Each line the answer names is taken where the learner stands, is not
  // called a setting the lab does not ask for, and undoes nothing done.
  Walked mended = examtest::Walk(c, true);
  EXPECT_EQ(mended.mendLines, examtest::MendLines(w.said));
  EXPECT_TRUE(mended.mendRefused.empty()) << mended.mendRefused.front();
  EXPECT_TRUE(mended.mendNotAsked.empty()) << mended.mendNotAsked.front();
  EXPECT_GE(mended.doneAfterMend, mended.doneBeforeMend);
}

TEST_F(ShippedSublabs, AConfigurationThatDoesNotDoTheTaskNeverReachesDoneAndSaysWhy) {
  for (const auto& c : examtest::Faults()) ExpectNeverDoneAndSaid(c);
}

// Every other value of every setting a sublab's lines write, typed in its
// place (another number, another keyword the device offers there, the line
// with or without "no"), and so a setting asked at the value the device
// starts with (a port's one address, a switch's server mode) too: the
// answer names the value the instruction asks for, or the place it asks it
// on.
class SublabWrongValues : public ::testing::TestWithParam<std::string> {
 protected:
  examtest::FixtureLabs home_{""};
};

TEST_P(SublabWrongValues, EveryOtherValueIsNamedAndNeverReachesDone) {
  std::vector<std::string> missing;
  auto cases = examtest::WrongValues(GetParam(), missing);
  EXPECT_TRUE(missing.empty()) << "no other value found for " << missing.front();
  EXPECT_FALSE(cases.empty());
  for (const auto& c : cases) ExpectNeverDoneAndSaid(c);
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char ch : info.param) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SublabWrongValues, ::testing::ValuesIn(examtest::ShippedSublabNames()), TestName);

// A learner unsure a line took types it again: every line of a sublab that
// keeps the console where it is (a setting, a list entry, a translation)
// typed twice leaves what it left once, draws no note of the lab (what the
// device itself answers aside), and the sublab reaches DONE.
class SublabLinesTypedTwice : public ::testing::TestWithParam<std::string> {
 protected:
  examtest::FixtureLabs home_{""};
};

TEST_P(SublabLinesTypedTwice, ReachDone) {
  std::map<std::string, std::size_t> seen;  // by "DEVICE COMMAND"
  int typed = 0;
  for (const auto& line : examtest::ListedLines(GetParam())) {
    const std::string at = line.device + " " + line.text;
    const std::size_t earlier = seen[at]++;
    if (line.prompt.empty() || line.prompt != line.next) continue;
    SCOPED_TRACE(at);
    Walked w = examtest::Walk({GetParam(), {{at, {"!" + line.text}, true, earlier}}, ""});
    ASSERT_EQ(w.error, "");
    const std::string said = examtest::Printed(w);
    EXPECT_EQ(said.find("nstruction"), std::string::npos) << said;
    EXPECT_EQ(said.find("Taken"), std::string::npos) << said;
    EXPECT_TRUE(w.done) << w.text;
    ++typed;
  }
  EXPECT_GT(typed, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SublabLinesTypedTwice, ::testing::ValuesIn(examtest::ShippedSublabNames()), TestName);

// The lines of a sublab that enter a router's interface or sub-interface,
// each as "DEVICE COMMAND" with the number of alike lines before it.
std::vector<std::pair<std::string, std::size_t>> RouterInterfaceEntries(const std::string& sublab) {
  std::vector<std::pair<std::string, std::size_t>> out;
  std::map<std::string, std::size_t> seen;
  for (const auto& line : examtest::ListedLines(sublab)) {
    const std::string at = line.device + " " + line.text;
    const std::size_t earlier = seen[at]++;
    if (line.device.starts_with("R") && line.prompt != line.next &&
        (line.next == "(config-if)#" || line.next == "(config-subif)#"))
      out.push_back({at, earlier});
  }
  return out;
}

std::vector<std::string> SublabsOnRouterInterfaces() {
  std::vector<std::string> out;
  for (const auto& name : examtest::ShippedSublabNames())
    if (!RouterInterfaceEntries(name).empty()) out.push_back(name);
  return out;
}

// A setting a router reads only to weigh one route against another (a
// link's bandwidth, which OSPF's cost and EIGRP's metric follow) changes
// which way a packet goes, never whether it gets there: typed on any
// interface a sublab configures, where no instruction asks for it, it
// draws no note and the sublab reaches DONE.
class SublabRouteWeights : public ::testing::TestWithParam<std::string> {
 protected:
  examtest::FixtureLabs home_{""};
};

TEST_P(SublabRouteWeights, TypedBesideTheLinesReachDoneWithoutANote) {
  // The tree's settings the network reads only for costs and metrics.
  const std::vector<std::vector<std::string>> weighing = {{"bandwidth 64"}, {"bandwidth 64", "bandwidth 10000"}};
  for (const auto& [at, earlier] : RouterInterfaceEntries(GetParam()))
    for (auto lines : weighing) {
      SCOPED_TRACE(at + ": " + common::Join(lines, ", "));
      lines.back() = "!" + lines.back();
      Walked w = examtest::Walk({GetParam(), {{at, lines, true, earlier}}, ""});
      ASSERT_EQ(w.error, "");
      const std::string said = examtest::Printed(w);
      EXPECT_EQ(said.find("nstruction"), std::string::npos) << said;
      EXPECT_EQ(said.find("Taken"), std::string::npos) << said;
      EXPECT_EQ(w.text.find("no bandwidth"), std::string::npos) << w.text;
      EXPECT_TRUE(w.done) << w.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SublabRouteWeights, ::testing::ValuesIn(SublabsOnRouterInterfaces()), TestName);

// A save is judged by what it saved: a setting the sublab judges put right
// after the save keeps the save open until the learner saves again, and
// the console says the save is due with the lines that save.
TEST_F(ShippedSublabs, AFixAfterTheSaveIsDoneOnlyOnceSavedAgain) {
  const std::string save = "copy running-config startup-config";
  const std::vector<Case> cases = {
      // Serial 0 brought up after the save.
      {"Addressing R1's interfaces",
       {examtest::Instead("R1 no shutdown", {}, 1),
        examtest::After("R1 " + save, {"configure terminal", "interface serial 0", "!no shutdown"})},
       ""},
      // PPP taken back after the save.
      {"Addressing R1's interfaces",
       {examtest::After("R1 clock rate 64000", {"encapsulation ppp"}),
        examtest::After("R1 " + save, {"configure terminal", "interface serial 0", "!no encapsulation ppp"})},
       ""},
      // The console's timeout put right after the save.
      {"Banner and console timeout on R2",
       {examtest::Instead("R2 exec-timeout 5 0", {"exec-timeout 50 0"}),
        examtest::After("R2 " + save, {"configure terminal", "line console 0", "!exec-timeout 5 0"})},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sublab + ": " + Named(c));
    Walked fixed = examtest::Walk(c, false, true);
    ASSERT_EQ(fixed.error, "");
    EXPECT_FALSE(fixed.everDone) << fixed.text;
    EXPECT_NE(fixed.said.find("the configuration changed since it was saved, so the save is due again. To save it "
                              "again, type:"),
              std::string::npos)
        << fixed.said;
    EXPECT_EQ(examtest::MendLines(fixed.said), (std::vector<std::string>{"end", save})) << fixed.said;
    // A fix undoes no work: the save is said to be due, not undone.
    EXPECT_EQ(fixed.said.find("undoes"), std::string::npos) << fixed.said;
    Case saved = c;
    saved.changes.back().lines.insert(saved.changes.back().lines.end(), {"end", save});
    Walked again = examtest::Walk(saved);
    EXPECT_TRUE(again.done) << again.text;
  }
  // A slip after the save undoes the work it spoils, and the save with it.
  Walked spoiled =
      examtest::Walk({"Addressing R1's interfaces",
                      {examtest::Instead("R1 no shutdown", {}, 1),
                       examtest::After("R1 " + save, {"configure terminal", "interface ethernet 0", "!shutdown"})},
                      ""});
  EXPECT_NE(spoiled.said.find("This undoes instruction"), std::string::npos) << spoiled.said;
  EXPECT_FALSE(spoiled.everDone) << spoiled.text;
  // A bandwidth after the save changes nothing the sublab judges.
  Walked weighed =
      examtest::Walk({"Addressing R1's interfaces",
                      {examtest::After("R1 " + save, {"configure terminal", "interface serial 0", "!bandwidth 64"})},
                      ""});
  EXPECT_TRUE(weighed.done) << weighed.text;
}

TEST_F(ShippedSublabs, AnotherConfigurationThatDoesTheTaskReachesDone) {
  for (const auto& c : examtest::Alternatives()) {
    SCOPED_TRACE(c.sublab);
    Walked w = examtest::Walk(c);
    ASSERT_EQ(w.error, "");
    EXPECT_TRUE(w.done) << w.text;
    EXPECT_TRUE(w.mendRefused.empty()) << w.mendRefused.front();
    EXPECT_TRUE(w.mendNotAsked.empty()) << w.mendNotAsked.front();
    if (!c.said.empty()) {
      EXPECT_NE(w.said.find(c.said), std::string::npos) << w.said;
    }
  }
}

// Each slip beside its twin, the same lines without those the answer
// names, which never reaches DONE.
TEST_F(ShippedSublabs, ASlipTakenBackAsTheAnswerSaysReachesDone) {
  for (const auto& c : examtest::TakenBack()) {
    SCOPED_TRACE(c.sublab + ": " + Named(c));
    Walked w = examtest::Walk(c);
    ASSERT_EQ(w.error, "");
    // Where the lines finish an instruction that leaves configuration
    // mode, they end with its end.
    const std::string printed = examtest::Printed(w);
    EXPECT_TRUE(printed.ends_with(c.said) || printed.ends_with(c.said + "\r\n    end")) << printed;
    EXPECT_TRUE(w.mendRefused.empty()) << w.mendRefused.front();
    EXPECT_TRUE(w.mendNotAsked.empty()) << w.mendNotAsked.front();
    EXPECT_TRUE(w.done) << w.text;
    Walked left = examtest::Walk(examtest::WithoutMend(c));
    EXPECT_FALSE(left.everDone) << left.text;
    ExpectNoStartingAgain(left);
  }
}

// A slip left standing to the sublab's last line, typed as the lines
// listed: the console names what is still open under that line, with the
// lines that do it, and those lines, typed as given from where the learner
// stands, reach DONE with no other line. Returns what keeps it from DONE;
// empty where the lines do, or where the slip keeps the learner from the
// last line's device (Show Network names the open instruction there).
std::string LastLineLeadsToDone(const Case& slip, int& reached) {
  std::string error;
  std::vector<examtest::ListedLine> lines = examtest::CaseLines(WithoutMend(slip), error);
  if (!error.empty()) return error;
  examtest::ShippedSublab learner(slip.sublab);
  std::string answer;
  bool last = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const auto& line = lines[n];
    if (line.device != learner.lab.CurLabDevice) {
      if (learner.lab.InstructionDevice != line.device) continue;
      learner.FollowInstruction();
    }
    answer = learner.Type(line.text.starts_with("!") ? line.text.substr(1) : line.text);
    last = n + 1 == lines.size();
  }
  if (!last || learner.lab.LabDone) return "";
  ++reached;
  const auto mend = examtest::MendLines(answer);
  if (mend.empty()) return "no lines under the last line: " + answer;
  for (const auto& line : mend) learner.Type(line);
  if (!learner.lab.LabDone) return "not DONE after the lines given: " + learner.console->Text();
  return "";
}

TEST_F(ShippedSublabs, ASlipLeftToTheLastLineIsNamedThereWithTheLinesThatReachDone) {
  std::vector<Case> cases = examtest::Faults();
  for (const auto& name : examtest::ShippedSublabNames()) {
    std::vector<std::string> missing;
    for (const auto& c : examtest::WrongValues(name, missing)) cases.push_back(c);
  }
  int reached = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sublab + ": " + Named(c));
    EXPECT_EQ(LastLineLeadsToDone(c, reached), "");
  }
  EXPECT_GT(reached, 20);
}

// The lines every note gives for a slip or another value, typed as given
// right after it, then the rest of the sublab's lines: DONE.
TEST_F(ShippedSublabs, TheLinesANoteGivesLeadToDone) {
  std::vector<Case> cases = examtest::Faults();
  for (const auto& name : examtest::ShippedSublabNames()) {
    std::vector<std::string> missing;
    for (const auto& c : examtest::WrongValues(name, missing)) cases.push_back(c);
  }
  int mended = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sublab + ": " + Named(c));
    Walked w = examtest::Walk(c, true);
    ASSERT_EQ(w.error, "");
    if (w.mendLines.empty()) continue;
    ++mended;
    EXPECT_TRUE(w.mendRefused.empty()) << w.mendRefused.front();
    EXPECT_TRUE(w.everDone) << w.text;
  }
  EXPECT_GT(mended, 10);
}

// A sublab that speaks of a link's DCE end tells the learner, in its
// description, that the simulator's serial ends are all DTE and its links
// come up without a clock rate, which a real link needs on its DCE end.
TEST_F(ShippedSublabs, EverySublabThatSpeaksOfTheDceEndSaysHowTheSimulatorDiffers) {
  const std::string told =
      "The simulator shows every serial end as DTE and brings a link up without a clock rate, while a real link "
      "needs the clock rate on its DCE end.";
  std::set<std::string> speaking;
  for (const auto& name : examtest::ShippedSublabNames()) {
    examtest::ShippedSublab learner(name);
    const std::string& description = learner.console->LabDescription();
    const std::string text =
        description + learner.console->InstructionList() + exam::FlashCardReader::Read(learner.lab, name).text;
    if (text.find("DCE") == std::string::npos) continue;
    speaking.insert(name);
    EXPECT_NE(description.find(told), std::string::npos) << name << ": " << description;
  }
  EXPECT_EQ(speaking.size(), 6u);
}

// Every shipped sublab has a way to go wrong and another way to go right
// in the tables, and the help page's examples are what the console says.
TEST_F(ShippedSublabs, EverySublabHasAFaultAndAnAlternativeTheHelpQuotesThem) {
  std::set<std::string> faulted, alternative;
  for (const auto& c : examtest::Faults()) faulted.insert(c.sublab);
  for (const auto& c : examtest::Alternatives()) alternative.insert(c.sublab);
  for (const auto& name : examtest::ShippedSublabNames()) {
    EXPECT_TRUE(faulted.count(name)) << name;
    EXPECT_TRUE(alternative.count(name)) << name;
  }
  std::string page;
  ASSERT_TRUE(common::ReadTextFile(common::DataDir() / "vantry" / "help" / "navigation.html", page));
  const char* const quoted[] = {
      "This undoes instruction 2: shutdown on Ethernet0, where it asks for no shutdown.",
      "ip address 10.1.1.1 255.255.255.0 on Serial0, where this instruction asks for 10.1.1.1 255.255.255.252.",
      "Taken for instruction 3, which comes later.",
      "Taken, but this lab does not ask for description on Serial0.",
      "Instruction 5 is not done yet: ip access-group 1 in on Serial0, where it asks for none.",
  };
  for (const char* quote : quoted) {
    EXPECT_NE(page.find(std::string("\"") + quote + "\""), std::string::npos) << quote;
    bool said = false;
    for (const auto* table : {&examtest::Faults(), &examtest::Alternatives()})
      for (const auto& c : *table) said = said || c.said == quote;
    // A slip taken back is quoted without the lines that take it back.
    for (const auto& c : examtest::TakenBack()) said = said || c.said.starts_with(quote);
    EXPECT_TRUE(said) << quote;
  }
}

}  // namespace
