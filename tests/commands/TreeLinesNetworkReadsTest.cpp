// A guided lab judges every setting the network reads on the places its
// instructions configure (exam::Fact::networkReads), so that a lab is done
// only where the network acts on what it asks. Which settings those are is
// held against the network model itself: each complete line of each mode
// and kind of device is typed with sample values on a fresh network of one
// device of each kind, and a line that writes something the model is read
// from (the model is built again after it) and changes what the device
// holds must change a setting marked as one the network reads. A setting
// the network comes to read without that mark fails here, with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "exam/InstructionGoals.h"
#include "exam/LabNetwork.h"
#include "net/Current.h"
#include "support/TestDb.h"
#include "support/TreeLines.h"

namespace {

using namespace testsupport;

// Lines that write beside what the network reads without writing it, each
// with why: a row added to a table counts as a write of all its columns.
bool BesideWhatTheNetworkReads(const std::string& command) {
  // Its row sits in the table of the inside translations, which the
  // network reads; an outside translation it does not.
  return command.starts_with("ip nat outside source static ");
}

// Types each setting line of `mode` as above: what it says of a line
// whose change the network reads unmarked, or of a setting line it cannot
// type (no sample value for a placeholder, or refused with the samples),
// since whether the network reads that one goes unchecked. `read` counts
// the lines that changed what the network reads.
std::vector<std::string> MarkFaults(common::Db& db, const Mode& mode, int& read) {
  const auto lab = std::filesystem::path(TEST_LAB_DIR) / "one-of-each.exp";
  std::vector<std::string> faults;
  for (const TreeLine& line : mode.lines) {
    if (Skipped(line.action) || SetsNothing(line.action)) continue;
    if (const std::string missing = WithoutSample(line.path); !missing.empty()) {
      faults.push_back("\"" + line.path + "\" cannot be typed: " + missing +
                       " has no sample value; give it one in Samples (tests/support/TreeLines.cpp)");
      continue;
    }
    const std::string text = Typed(line.path);
    for (const std::string& process : ProcessesOf(line)) {
      SCOPED_TRACE(text + (process.empty() ? "" : " under router " + process));
      exam::NetworkConsole c(db);
      if (!StandWhereTyped(c, lab, line, process)) {
        faults.push_back("\"" + line.path + "\" cannot be typed: the way to " + line.prompt + " is refused");
        continue;
      }
      const exam::DeviceFacts before = c.Facts();
      net::CurrentModel(c.session());
      const auto model = c.session().network->model;  // kept, so that a new one is told apart
      const auto typed = c.Type(text);
      // A "no" line may find nothing to take back on a fresh device.
      if (!typed.taken && !line.path.starts_with("no ")) {
        faults.push_back("\"" + line.path + "\" cannot be typed: \"" + text + "\" is refused (" + typed.answer +
                         "); type it in TypedAs (tests/support/TreeLines.cpp) with values that agree");
        continue;
      }
      if (!typed.taken || !typed.wrote) continue;
      const bool rebuilt = &net::CurrentModel(c.session()) != model.get();
      const exam::DeviceFacts after = c.Facts();
      const auto changed = exam::ChangedFacts(before, after);
      if (!rebuilt || changed.empty() || BesideWhatTheNetworkReads(typed.command)) continue;
      ++read;
      auto marked = [&](const exam::FactKey& key) {
        auto a = after.find(key), b = before.find(key);
        return (a != after.end() && a->second.networkReads) || (b != before.end() && b->second.networkReads);
      };
      if (std::none_of(changed.begin(), changed.end(), marked)) {
        std::vector<std::string> names;
        for (const auto& key : changed) names.push_back(exam::FactName(key));
        faults.push_back("\"" + typed.command + "\" changes what the network reads, and none of what it changes (" +
                         common::Join(names, ", ") +
                         ") is marked as read by the network: mark the setting where src/exam/DeviceFacts.cpp "
                         "reads it");
      }
    }
  }
  return faults;
}

class TreeLinesTheNetworkReads : public ::testing::TestWithParam<Mode> {};

TEST_P(TreeLinesTheNetworkReads, AreJudgedByTheGuidedLabs) {
  const Mode& mode = GetParam();
  common::Db db = testsupport::ShippedDb();
  int read = 0;
  const auto faults = MarkFaults(db, mode, read);
  EXPECT_TRUE(faults.empty()) << common::Join(faults, "\n");
  if (mode.prompt == "(config-if)#") {
    EXPECT_GT(read, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Tree, TreeLinesTheNetworkReads, ::testing::ValuesIn(TreeModes()),
                         [](const ::testing::TestParamInfo<Mode>& info) { return NameOf(info.param); });

// The mark is no blanket: a setting that changes nothing the network does
// is left unmarked, and the lines that write those on a router leave the
// network model as it was built.
TEST(TreeLinesTheNetworkReadsToo, NotADescriptionOrAPassword) {
  common::Db db = testsupport::ShippedDb();
  exam::NetworkConsole c(db);
  configfiles::LoadLabFile(c.session(), std::filesystem::path(TEST_LAB_DIR) / "one-of-each.exp");
  ASSERT_TRUE(c.MoveTo("R1", ">"));
  for (const char* way : {"enable", "configure terminal", "interface serial 0"}) ASSERT_TRUE(c.Type(way).taken);
  for (const char* text : {"description uplink", "clock rate 64000", "frame-relay lmi-type ansi"}) {
    SCOPED_TRACE(text);
    const exam::DeviceFacts before = c.Facts();
    net::CurrentModel(c.session());
    const auto model = c.session().network->model;
    ASSERT_TRUE(c.Type(text).wrote);
    EXPECT_EQ(&net::CurrentModel(c.session()), model.get());
    const exam::DeviceFacts after = c.Facts();
    for (const auto& key : exam::ChangedFacts(before, after)) EXPECT_FALSE(after.at(key).networkReads);
  }
}

// A setting line the test cannot type is a fault named with its line, not
// a line passed over: one whose placeholder has no sample value, one the
// device refuses with the samples. A "no" line may be refused.
TEST(TreeLinesTheNetworkReadsToo, ALineItCannotTypeFailsNamingIt) {
  common::Db db = testsupport::ShippedDb();
  Mode mode{1,
            "(config-if)#",
            {{1, "(config-if)#", "bandwidth <NEW_WEIGHT>", "variables.write", ""},
             {1, "(config-if)#", "ip address <A.B.C.D>", "address.set", ""},
             {1, "(config-if)#", "no ip address <A.B.C.D>", "address.set", ""}}};
  int read = 0;
  const auto faults = MarkFaults(db, mode, read);
  ASSERT_EQ(faults.size(), 2u) << common::Join(faults, "\n");
  EXPECT_EQ(faults[0],
            "\"bandwidth <NEW_WEIGHT>\" cannot be typed: <NEW_WEIGHT> has no sample value; give it one in Samples "
            "(tests/support/TreeLines.cpp)");
  EXPECT_TRUE(faults[1].starts_with("\"ip address <A.B.C.D>\" cannot be typed: \"ip address 10.9.9.1\" is refused ("))
      << faults[1];
}

}  // namespace
