// Every shipped lab's exported file, its interface records put in other
// orders, loaded and walked through by its transcript: each ping,
// traceroute and telnet answers exactly as with the records in their
// written order. The order records happen to be stored in is no part of
// the network.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "Transcript.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;
using namespace walkthrough;

namespace {

// The harness with `file` loaded (Open Exported File), typing `script`.
std::string RunLoaded(const fs::path& file, const std::string& script) {
  return RunHarness(KESTRINE_SCRIPT,
                    "--data '" + testsupport::DataDir() + "' --time 10:00 --load '" + file.string() + "'", script)
      .out;
}

// A line without its line break.
std::string Bare(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

bool IsSection(const std::string& line) {
  static const std::regex section(R"(<[a-z][a-z ]*>)");
  return std::regex_match(Bare(line), section);
}

// The file with the interface records of its routing, OSPF and EIGRP
// sections, and the circuits of its sub-interface section, reordered by
// `order` (which receives the number of records and returns a permutation).
template <class Order>
std::string Reordered(const std::string& text, Order order) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  static const std::regex number(R"(<\d+>)"), name(R"(<.+>)");
  std::string out;
  std::size_t i = 0;
  while (i < lines.size()) {
    out += lines[i];
    const std::string header = lines[i++];
    const bool interfaces = header.starts_with("<routing information>") || header.starts_with("<ospf information>") ||
                            header.starts_with("<eigrp information>");
    const bool circuits = header.starts_with("<subint information>");
    if (!interfaces && !circuits) continue;
    std::vector<std::string> records;
    while (i < lines.size() && !IsSection(lines[i])) {
      // A record starts at its device number and name, or (circuits) at the name.
      const bool starts =
          interfaces ? std::regex_match(Bare(lines[i]), number) : std::regex_match(Bare(lines[i]), name);
      if (starts || records.empty()) records.emplace_back();
      records.back() += lines[i++];
    }
    for (std::size_t k : order(records.size())) out += records[k];
  }
  return out;
}

std::vector<fs::path> TranscriptFiles() { return walkthrough::TranscriptFiles(WALKTHROUGH_DIR); }

class ShuffledRecords : public ::testing::TestWithParam<fs::path> {};

TEST_P(ShuffledRecords, GiveTheSameAnswersToEveryProbe) {
  Transcript t = ParseTranscript(ReadFile(GetParam()));
  ASSERT_EQ(t.error, "");
  const fs::path exp = fs::path(testsupport::DataDir()) / "labs" / GetParam().filename().replace_extension(".exp");
  ASSERT_TRUE(fs::exists(exp)) << exp;
  const std::string original = ReadFile(exp), script = ScriptOf(t);

  auto outputs = [&](const std::string& fileText) {
    const testsupport::ScratchDir dir("shuffled");
    const fs::path file = dir / "shuffled.exp";
    std::ofstream(file, std::ios::binary) << fileText;
    std::string error;
    auto o = OutputsOf(t, RunLoaded(file, script), error);
    EXPECT_EQ(error, "");
    return o;
  };
  const auto expected = outputs(original);

  auto reversed = [](std::size_t n) {
    std::vector<std::size_t> v(n);
    for (std::size_t k = 0; k < n; ++k) v[k] = n - 1 - k;
    return v;
  };
  std::vector<std::function<std::vector<std::size_t>(std::size_t)>> orders{reversed};
  for (unsigned seed : {1u, 2u, 3u})
    orders.push_back([seed](std::size_t n) {
      std::vector<std::size_t> v(n);
      for (std::size_t k = 0; k < n; ++k) v[k] = k;
      std::shuffle(v.begin(), v.end(), std::mt19937(seed));
      return v;
    });
  for (std::size_t o = 0; o < orders.size(); ++o) {
    const std::string shuffled = Reordered(original, orders[o]);
    ASSERT_EQ(shuffled.size(), original.size());
    ASSERT_NE(shuffled, original) << "order " << o << " changed nothing";
    const auto got = outputs(shuffled);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < t.steps.size(); ++k) {
      const std::string& typed = t.steps[k].typed;
      if (!typed.starts_with("ping") && !typed.starts_with("traceroute") && !typed.starts_with("telnet")) continue;
      EXPECT_EQ(got[k], expected[k]) << "order " << o << ", line " << t.steps[k].line << ": " << typed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Labs, ShuffledRecords, ::testing::ValuesIn(TranscriptFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return TestNameOf(info.param); });

}  // namespace
