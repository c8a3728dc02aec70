// Shows as a learner meets them: each transcript of typed/ loads its network
// file, is typed device by device through the console harness, and every
// output it promises (or promises not to print) is checked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Transcript.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;
using namespace walkthrough;

namespace {

struct HarnessRun {
  int code = -1;
  std::string out, err;
};

// The harness with the transcript's network loaded, typing `script`; the
// user's folder is a fresh one.
HarnessRun RunHarness(const fs::path& network, const std::string& script) {
  fs::path dir = fs::temp_directory_path() / ("typed-shows-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path in = dir / "script.txt", err = dir / "stderr.txt";
  std::ofstream(in, std::ios::binary) << script;
  std::string cmd = "XDG_DATA_HOME='" + dir.string() + "' " + KESTRINE_SCRIPT + " --data '" + testsupport::DataDir() +
                    "' --time 10:00 --load '" + network.string() + "' '" + in.string() + "' 2>'" + err.string() + "'";
  HarnessRun r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadFile(err);
  fs::remove_all(dir);
  return r;
}

// Runs of blanks compare as one: a check does not depend on columns.
std::string Squeezed(const std::string& s) {
  std::string out;
  for (char c : s)
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
  return out;
}

std::vector<fs::path> TranscriptFiles() {
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(TYPED_SHOWS_DIR))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

class TypedShows : public ::testing::TestWithParam<fs::path> {};

TEST_P(TypedShows, EveryPromisedOutputShows) {
  Transcript t = ParseTranscript(ReadFile(GetParam()));
  ASSERT_EQ(t.error, "") << GetParam();
  ASSERT_FALSE(t.load.empty()) << "a transcript here loads a network of labs/";
  HarnessRun r = RunHarness(fs::path(SHOW_TEST_LAB_DIR) / (t.load + ".exp"), ScriptOf(t));
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  std::string error;
  auto outputs = OutputsOf(t, r.out, error);
  ASSERT_EQ(error, "") << r.out;
  for (std::size_t i = 0; i < t.steps.size(); ++i)
    for (const auto& e : t.steps[i].expect) {
      bool found = Squeezed(outputs[i]).find(Squeezed(e.text)) != std::string::npos;
      EXPECT_EQ(found, e.present) << GetParam().filename().string() << " line " << e.line << ": \"" << t.steps[i].typed
                                  << "\" should " << (e.present ? "" : "not ") << "print \"" << e.text
                                  << "\"; it printed:\n"
                                  << outputs[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Shows, TypedShows, ::testing::ValuesIn(TranscriptFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
