// Shows as a learner meets them: each transcript of typed/ loads its network
// file, is typed device by device through the console harness, and every
// output it promises (or promises not to print) is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Transcript.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;
using namespace walkthrough;

namespace {

class TypedShows : public ::testing::TestWithParam<fs::path> {};

TEST_P(TypedShows, EveryPromisedOutputShows) {
  Transcript t = ParseTranscript(ReadFile(GetParam()));
  ASSERT_EQ(t.error, "") << GetParam();
  ASSERT_FALSE(t.load.empty()) << "a transcript here loads a network of labs/";
  const fs::path network = fs::path(SHOW_TEST_LAB_DIR) / (t.load + ".exp");
  HarnessRun r =
      RunHarness(KESTRINE_SCRIPT,
                 "--data '" + testsupport::DataDir() + "' --time 10:00 --load '" + network.string() + "'", ScriptOf(t));
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  std::string error;
  auto outputs = OutputsOf(t, r.out, error);
  ASSERT_EQ(error, "") << r.out;
  for (const auto& failed : FailedChecks(t, outputs)) ADD_FAILURE() << GetParam().filename().string() << " " << failed;
}

INSTANTIATE_TEST_SUITE_P(Shows, TypedShows, ::testing::ValuesIn(TranscriptFiles(TYPED_SHOWS_DIR)),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return TestNameOf(info.param); });

}  // namespace
