// Every line the shipped labs ask for can be taken back as on a router. Each
// expected line of the guided labs (vantry's lab database, on the lab
// console's network) and each configuration line of the simulator labs'
// walkthroughs (on the lab loaded) is typed where the lab types it, then its
// undo right after it: the device then holds what it held before the line,
// as the lab judge and the shows read it (its facts, its variables with the
// routing statements kept there, its interface rows), and the line typed
// again leaves what it left the first time. Where a router has no undo, the
// slip is another value typed first: the line after it leaves what the line
// alone leaves.
//
// A line that changes what its device holds fails when the table of undos
// (support/TakenBack.cpp) has none for it, when the console refuses the
// undo, and when the undo leaves something behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Transcript.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "configfiles/LabList.h"
#include "configfiles/NetworkLoads.h"
#include "exam/ExpectedRows.h"
#include "exam/LabDb.h"
#include "exam/LabNetwork.h"
#include "support/ScratchDir.h"
#include "support/TakenBack.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;

namespace {

using testsupport::Learner;

// A lab of either program: a guided sublab by its name, or a simulator lab
// by its walkthrough.
struct Lab {
  std::string name;
  bool guided = false;
  fs::path transcript;
};

std::vector<Lab> ShippedLabs() {
  testsupport::DataDir();
  std::vector<Lab> out;
  auto db = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  for (auto& r : db.Query("SELECT sublabnane FROM sublab ORDER BY \"index\"").rows)
    out.push_back({r[0].Text(), true, {}});
  for (const auto& file : walkthrough::TranscriptFiles(WALKTHROUGH_DIR)) out.push_back({"", false, file});
  return out;
}

std::string TestNameOf(const Lab& lab) {
  if (!lab.guided) return "Simulator_" + walkthrough::TestNameOf(lab.transcript);
  std::string name = "Guided_";
  for (char c : lab.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

void PrintTo(const Lab& lab, std::ostream* os) { *os << (lab.guided ? lab.name : lab.transcript.filename().string()); }

// Over a user folder of its own: no lab list edited on this machine takes part.
class LabLinesTakenBack : public ::testing::TestWithParam<Lab> {
 protected:
  void SetUp() override { common::SetUserDir(user_.path()); }
  const testsupport::ScratchDir user_{"lab-lines-taken-back"};
};

TEST_P(LabLinesTakenBack, EachLineTakenBackLeavesTheDeviceAsBefore) {
  const Lab& lab = GetParam();
  testsupport::DataDir();
  std::vector<std::string> faults;
  int takenBack = 0;
  if (lab.guided) {
    auto labs = common::Db::OpenCopy(exam::LabDatabaseFile().string());
    auto sublab = labs.Scalar("SELECT \"index\" FROM sublab WHERE sublabnane = ?", {lab.name});
    ASSERT_TRUE(sublab);
    exam::LabNetwork network(exam::SimulatorDatabaseFile());
    exam::NetworkConsole& c = network.console();
    Learner learner(c);
    for (const auto& instruction : exam::ReadLabInstructions(labs, sublab->Int()))
      for (const auto& row : instruction.rows) {
        ASSERT_TRUE(c.MoveTo(row.device, row.prompt)) << row.device;
        if (row.prompt.empty()) {  // the switch's console menu: its choice leads to the command line
          c.LeaveMenu();
          continue;
        }
        EXPECT_TRUE(learner.TypeAndTakeBack(row.command)) << row.command;
      }
    faults = learner.faults;
    takenBack = learner.takenBack;
  } else {
    const auto t = walkthrough::ParseTranscript(walkthrough::ReadFile(lab.transcript.string()));
    ASSERT_EQ(t.error, "");
    common::Db db = testsupport::ShippedDb();
    exam::NetworkConsole c(db);
    auto file = configfiles::FindLabFile(configfiles::ReadListLines(configfiles::LoadLabsFile()), t.lab);
    ASSERT_TRUE(file) << t.lab;
    auto path = configfiles::ResolveListedPath(*file);
    ASSERT_TRUE(path) << *file;
    configfiles::LoadLabFile(c.session(), *path);
    Learner learner(c);
    for (const auto& step : t.steps) {
      if (!step.device.empty()) {
        ASSERT_TRUE(c.MoveTo(step.device, ">")) << step.device;
        continue;
      }
      static const char* const reads[] = {"show ", "ping ", "traceroute ", "telnet "};
      if (std::any_of(std::begin(reads), std::end(reads), [&](const char* r) { return step.typed.starts_with(r); }))
        continue;
      learner.TypeAndTakeBack(step.typed);  // a line the walkthrough shows refused is not the lab's
    }
    faults = learner.faults;
    takenBack = learner.takenBack;
  }
  EXPECT_TRUE(faults.empty()) << common::Join(faults, "\n");
  EXPECT_GT(takenBack, 0) << "the lab asks for no setting";
}

INSTANTIATE_TEST_SUITE_P(Labs, LabLinesTakenBack, ::testing::ValuesIn(ShippedLabs()),
                         [](const ::testing::TestParamInfo<Lab>& info) { return TestNameOf(info.param); });

}  // namespace
