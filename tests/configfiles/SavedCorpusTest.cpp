// Every file of the frozen corpus (tests/configfiles/saved), loaded in a
// console opened afresh, gives what it gave when it was frozen: its
// configuration, its tables and its pings, device by device. The files
// stand for what users and labs saved with earlier builds, so a change in
// what one gives is a change an older file would show too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SavedCorpus.h"
#include "Transcript.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SAVED_CORPUS_DIR))
    if (entry.path().extension() == ".con") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line where what the file gives now parts from what it gave.
std::string FirstDifference(const std::string& was, const std::string& now) {
  auto a = Split(was), b = Split(now);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  auto at = [](const std::vector<std::string>& v, std::size_t k) { return k < v.size() ? v[k] : "<end>"; };
  std::string context;
  for (std::size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) context += "  " + a[k] + "\n";
  return "line " + std::to_string(i + 1) + ", after\n" + context + "was: " + at(a, i) + "\nnow: " + at(b, i);
}

class SavedCorpus : public ::testing::TestWithParam<fs::path> {};

TEST_P(SavedCorpus, GivesWhatItGaveWhenFrozen) {
  const fs::path file = GetParam();
  fs::path typed = file, seen = file;
  typed.replace_extension(".typed");
  seen.replace_extension(".seen");
  ASSERT_TRUE(fs::exists(typed) && fs::exists(seen)) << file << " has no .typed or .seen beside it";
  std::ifstream in(seen, std::ios::binary);
  const std::string was{std::istreambuf_iterator<char>(in), {}};
  const std::string now = savedcorpus::Replay(file, savedcorpus::ReadLines(typed));
  ASSERT_FALSE(now.starts_with("refused: ")) << now;
  EXPECT_TRUE(now == was) << file.filename() << ": " << FirstDifference(was, now);
}

// The lab's walkthrough when the file is LAB-COMMIT.con, saved by the build
// of an earlier commit; empty for the others.
fs::path WalkthroughOfEarlierBuild(const fs::path& file) {
  const std::string lab = savedcorpus::EarlierBuildLab(file.stem().string());
  if (lab.empty()) return {};
  fs::path transcript = fs::path(WALKTHROUGH_DIR) / (lab + ".txt");
  return fs::exists(transcript) ? transcript : fs::path();
}

std::vector<fs::path> FilesOfEarlierBuilds() {
  std::vector<fs::path> files;
  for (const auto& file : CorpusFiles())
    if (!WalkthroughOfEarlierBuild(file).empty()) files.push_back(file);
  return files;
}

class EarlierBuild : public ::testing::TestWithParam<fs::path> {};

// A lab an earlier build finished and saved pings as its page promises:
// each ping the walkthrough ends up answering with full success, typed at
// its device after the file is loaded.
TEST_P(EarlierBuild, TheFinishedLabPingsAsItsPagePromises) {
  const fs::path transcript = WalkthroughOfEarlierBuild(GetParam());
  const auto t = walkthrough::ParseTranscript(walkthrough::ReadFile(transcript.string()));
  ASSERT_EQ(t.error, "");
  std::map<std::pair<std::string, std::string>, bool> promised;  // the last word on each
  std::string device;
  for (const auto& step : t.steps) {
    if (!step.device.empty()) device = step.device;
    if (!step.typed.starts_with("ping ")) continue;
    for (const auto& e : step.expect)
      if (e.present && e.text.find("Success rate is") != std::string::npos)
        promised[{device, step.typed}] = e.text.find("100 percent") != std::string::npos;
  }
  ASSERT_FALSE(promised.empty());
  for (const auto& [at, succeeds] : promised) {
    if (!succeeds) continue;
    const std::string seen = savedcorpus::Replay(GetParam(), {"{DEVICE " + at.first + "}", at.second});
    EXPECT_NE(seen.find("Success rate is 100 percent (5/5)"), std::string::npos)
        << at.first << ": " << at.second << "\n"
        << seen;
  }
}

std::vector<fs::path> EditedFiles() {
  std::vector<fs::path> files;
  for (const auto& file : CorpusFiles()) {
    fs::path edit = file;
    if (fs::exists(edit.replace_extension(".edit"))) files.push_back(file);
  }
  return files;
}

class Edited : public ::testing::TestWithParam<fs::path> {};

// A change a learner types on a file (NAME.edit) holds through Save Config
// and Load Config: every line of NAME.typed then prints what it printed
// right after the change, and the change did change something.
TEST_P(Edited, TheChangeHoldsThroughSaveAndLoad) {
  const fs::path file = GetParam();
  fs::path typedFile = file, editFile = file;
  const auto typed = savedcorpus::ReadLines(typedFile.replace_extension(".typed"));
  const auto edit = savedcorpus::ReadLines(editFile.replace_extension(".edit"));
  const std::string unchanged = savedcorpus::ReplayEdited(file, {}, false, typed);
  const std::string changed = savedcorpus::ReplayEdited(file, edit, false, typed);
  ASSERT_NE(changed, unchanged) << file.filename() << ": the change shows nowhere";
  const std::string reloaded = savedcorpus::ReplayEdited(file, edit, true, typed);
  EXPECT_TRUE(reloaded == changed) << file.filename()
                                   << " after Save Config and Load Config: " << FirstDifference(changed, reloaded);
}

// The routes of the process a change took off a router, listed before the
// change and gone after it, Save Config and Load Config.
TEST(EditedFile, TheRoutesOfAProcessTakenOffStayGone) {
  const struct {
    const char* file;
    const char* device;
    char code;  // the routes' code in the routing table
  } cases[] = {{"ospf-stub-vlink-264488d", "R1", 'O'}, {"frame-relay-264488d", "Branch", 'R'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = fs::path(SAVED_CORPUS_DIR) / (std::string(c.file) + ".con");
    fs::path editFile = file;
    const auto edit = savedcorpus::ReadLines(editFile.replace_extension(".edit"));
    const std::vector<std::string> look = {"{DEVICE " + std::string(c.device) + "}", "enable", "show ip route"};
    auto routes = [&](const std::string& shown) {
      int n = 0;
      for (const auto& line : Split(shown)) n += line.size() > 1 && line[0] == c.code && line[1] == ' ';
      return n;
    };
    EXPECT_GT(routes(savedcorpus::ReplayEdited(file, {}, false, look)), 0);
    const std::string after = savedcorpus::ReplayEdited(file, edit, true, look);
    EXPECT_EQ(routes(after), 0) << after;
  }
}

std::string NameOf(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, SavedCorpus, ::testing::ValuesIn(CorpusFiles()), NameOf);
INSTANTIATE_TEST_SUITE_P(Files, EarlierBuild, ::testing::ValuesIn(FilesOfEarlierBuilds()), NameOf);
INSTANTIATE_TEST_SUITE_P(Files, Edited, ::testing::ValuesIn(EditedFiles()), NameOf);

}  // namespace
