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
