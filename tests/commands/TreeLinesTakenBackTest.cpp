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
#include <string>
#include <vector>

#include "common/Text.h"
#include "exam/LabNetwork.h"
#include "support/TakenBack.h"
#include "support/TestDb.h"
#include "support/TreeLines.h"

namespace {

using namespace testsupport;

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
      ASSERT_TRUE(StandWhereTyped(c, lab, line, process));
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

// Lines whose "no" form with their values means something else than their
// bare "no" form, as on a router or switch.
const char* OwnMeaningOfNoWithValues(const std::vector<std::string>& words) {
  struct Own {
    const char* line;
    const char* why;
  };
  static const Own own[] = {
      {"area * stub no-summary", "\"no area N stub no-summary\" takes back only no-summary: the area stays a stub"},
      {"vlan * name",
       "\"no vlan N name W\" deletes no VLAN on a switch (it gives the VLAN its default name back): "
       "the VLAN goes by \"no vlan N\" alone"},
  };
  for (const Own& o : own) {
    const auto pattern = common::SplitWords(o.line);
    bool match = pattern.size() <= words.size();
    for (std::size_t i = 0; i < pattern.size() && match; ++i) match = pattern[i] == "*" || pattern[i] == words[i];
    if (match) return o.why;
  }
  return nullptr;
}

// A router takes a "no" line typed as show running-config prints the
// setting, "no" before the line with its values, as it takes the bare "no"
// form: each setting line with a bare "no" form in the table of undos is
// typed on a fresh device and taken back by that form, and typed on
// another fresh device and taken back by "no" and the line as the console
// read it; the two devices must hold the same.
TEST_P(TreeLinesTakenBack, EachSettingTakenBackWithItsValuesAsByTheBareNoForm) {
  const Mode& mode = GetParam();
  common::Db db = testsupport::ShippedDb();
  const auto lab = std::filesystem::path(TEST_LAB_DIR) / "one-of-each.exp";
  std::vector<std::string> faults;
  int compared = 0;
  for (const TreeLine& line : mode.lines) {
    if (Skipped(line.action) || SetsNothing(line.action) || line.path.starts_with("no ")) continue;
    const std::string text = Typed(line.path);
    for (const std::string& process : ProcessesOf(line)) {
      SCOPED_TRACE(text + (process.empty() ? "" : " under router " + process));
      exam::NetworkConsole bare(db), valued(db);
      ASSERT_TRUE(StandWhereTyped(bare, lab, line, process));
      ASSERT_TRUE(StandWhereTyped(valued, lab, line, process));
      const exam::NetworkConsole::Place at = bare.Where(), valuedAt = valued.Where();
      const auto typed = bare.Type(text);
      if (!typed.taken || !valued.Type(text).taken) continue;  // the test above names a refused line
      const auto words = common::SplitWords(typed.command);
      const testsupport::Undo* undo = testsupport::UndoOf(words);
      if (!undo || undo->way != testsupport::Way::No || OwnMeaningOfNoWithValues(words)) continue;
      const auto undoLines = testsupport::UndoLines(*undo, words, {typed.command});
      const std::string withValues = "no " + typed.command;
      if (undoLines.empty() || !undoLines.front().starts_with("no ") || undoLines.front() == withValues) continue;
      bare.StandAt(at);
      if (!bare.Type(undoLines.front()).taken) continue;  // the test above names an undo refused
      valued.StandAt(valuedAt);
      ++compared;
      if (const auto t = valued.Type(withValues); !t.taken) {
        faults.push_back("\"" + withValues + "\" is refused where \"" + undoLines.front() + "\" is taken: " + t.answer);
        continue;
      }
      if (const auto diff = testsupport::Differences(testsupport::ReadHeld(bare), testsupport::ReadHeld(valued));
          !diff.empty())
        faults.push_back("\"" + withValues + "\" leaves otherwise than \"" + undoLines.front() + "\":" + diff);
    }
  }
  EXPECT_TRUE(faults.empty()) << common::Join(faults, "\n");
  RecordProperty("compared", compared);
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
