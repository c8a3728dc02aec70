// Every file of the frozen corpus (tests/configfiles/saved), loaded in a
// console opened afresh, gives what it gave when it was frozen: its
// configuration, its tables and its pings, device by device. The files
// stand for what users and labs saved with earlier builds, so a change in
// what one gives is a change an older file would show too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SavedCorpus.h"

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

std::string NameOf(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, SavedCorpus, ::testing::ValuesIn(CorpusFiles()), NameOf);

}  // namespace
