// The shipped simulator labs, each walked through from its page: loaded
// with --lab, typed device by device, every promised result checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Transcript.h"
#include "support/TestDb.h"

namespace fs = std::filesystem;
using namespace walkthrough;

namespace {

// The harness with the lab loaded, typing `script`.
HarnessRun RunHarness(const std::string& lab, const std::string& script) {
  std::string quoted = "'";
  for (char c : lab) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  return walkthrough::RunHarness(KESTRINE_SCRIPT,
                                 "--data '" + testsupport::DataDir() + "' --time 10:00 --lab " + quoted, script);
}

// The values of the "labname" lines of a lab list file, in order.
std::vector<std::string> LabNames(const fs::path& list) {
  std::vector<std::string> names;
  std::ifstream in(list);
  static const std::regex labname(R"(^\s*labname\s*=\s*(.*?)\s*\r?$)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_match(line, m, labname)) names.push_back(m[1]);
  return names;
}

// The page of each lab of labs-sim.txt, by lab name.
std::vector<std::pair<std::string, std::string>> LabPages() {
  std::vector<std::pair<std::string, std::string>> pages;
  std::ifstream in(fs::path(testsupport::DataDir()) / "labs" / "labs-sim.txt");
  static const std::regex key(R"(^\s*(labname|labpath)\s*=\s*(.*?)\s*\r?$)");
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_match(line, m, key)) continue;
    if (m[1] == "labname")
      pages.push_back({m[2], ""});
    else if (!pages.empty())
      pages.back().second = m[2];
  }
  return pages;
}

std::vector<fs::path> TranscriptFiles() { return walkthrough::TranscriptFiles(WALKTHROUGH_DIR); }

class LabWalkthrough : public ::testing::TestWithParam<fs::path> {};

TEST_P(LabWalkthrough, EveryPromisedResultShows) {
  Transcript t = ParseTranscript(ReadFile(GetParam()));
  ASSERT_EQ(t.error, "") << GetParam();
  HarnessRun r = RunHarness(t.lab, ScriptOf(t));
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  std::string error;
  auto outputs = OutputsOf(t, r.out, error);
  ASSERT_EQ(error, "") << r.out;
  for (const auto& failed : FailedChecks(t, outputs)) ADD_FAILURE() << GetParam().filename().string() << " " << failed;
}

INSTANTIATE_TEST_SUITE_P(Labs, LabWalkthrough, ::testing::ValuesIn(TranscriptFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return TestNameOf(info.param); });

// Every lab the browser lists has its lab file and loads, its page and
// picture exist, and a transcript walks it, typing every command the page
// asks for (the page marks them <kbd>).
TEST(SimulatorLabs, EveryListedLabLoadsAndIsWalkedThroughItsPage) {
  fs::path labs = fs::path(testsupport::DataDir()) / "labs";
  auto pages = LabPages();
  ASSERT_FALSE(pages.empty());
  auto loadable = LabNames(labs / "load_labs.txt");
  std::map<std::string, Transcript> transcripts;
  for (auto& f : TranscriptFiles()) {
    Transcript t = ParseTranscript(ReadFile(f));
    transcripts[t.lab] = t;
  }
  for (auto& [lab, page] : pages) {
    SCOPED_TRACE(lab);
    EXPECT_NE(std::find(loadable.begin(), loadable.end(), lab), loadable.end()) << "not in load_labs.txt";
    HarnessRun r = RunHarness(lab, "\n");
    EXPECT_EQ(r.code, 0) << r.err;

    ASSERT_FALSE(page.empty());
    std::string relative = page.substr(page.find_first_not_of("\\/"));
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::string html = ReadFile(fs::path(testsupport::DataDir()) / relative);
    ASSERT_FALSE(html.empty()) << page;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(html, m, std::regex(R"(<img src="([^"]+)\")"))) << page;
    std::string picture = ReadFile(labs / m[1].str());
    EXPECT_TRUE(picture.size() > 1000 && picture.compare(0, 3, "\xFF\xD8\xFF") == 0) << m[1] << " is no JPEG picture";

    auto t = transcripts.find(lab);
    ASSERT_TRUE(t != transcripts.end()) << "no transcript walks this lab";
    std::set<std::string> typed;
    for (auto& s : t->second.steps) typed.insert(s.typed);
    static const std::regex kbd("<kbd>([^<]*)</kbd>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kbd); it != std::sregex_iterator(); ++it) {
      std::string cmd = (*it)[1];
      EXPECT_TRUE(typed.count(cmd)) << "the page asks for \"" << cmd << "\", which the transcript never types";
    }
  }
}

// The page's text of each step (<li>), tags dropped and entities read.
std::vector<std::string> PageSteps(const std::string& html) {
  std::vector<std::string> steps;
  static const std::regex item(R"(<li>([\s\S]*?)</li>)"), tag("<[^>]*>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
    std::string text = std::regex_replace(it->str(1), tag, "");
    for (auto [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
      for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), c);
    steps.push_back(text);
  }
  return steps;
}

// What a page says the console prints, in double quotes, the transcript
// checks is printed; and where a step says something is not there (not
// listed, nothing learned, no route), the transcript checks its absence
// after one of the commands that step asks for. A page cannot promise an
// answer, or its lack, that no test looks at.
TEST(SimulatorLabs, EveryAnswerAPageQuotesAndEveryAbsenceItTellsIsChecked) {
  std::map<std::string, Transcript> transcripts;
  for (auto& f : TranscriptFiles()) {
    Transcript t = ParseTranscript(ReadFile(f));
    transcripts[t.lab] = t;
  }
  static const std::regex quote("\"([^\"]+)\""), command("<(?:kbd|i)>([^<]*)</(?:kbd|i)>"),
      item(R"(<li>([\s\S]*?)</li>)");
  static const std::regex absence(R"(\b(not listed|nothing|no route|no more|not those|never)\b)");
  for (auto& [lab, page] : LabPages()) {
    SCOPED_TRACE(lab);
    auto t = transcripts.find(lab);
    ASSERT_TRUE(t != transcripts.end());
    std::set<std::string> present, absentAfter;
    for (auto& s : t->second.steps)
      for (auto& e : s.expect) {
        if (e.present)
          present.insert(Squeezed(e.text));
        else
          absentAfter.insert(s.typed);
      }
    std::string relative = page.substr(page.find_first_not_of("\\/"));
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::string html = ReadFile(fs::path(testsupport::DataDir()) / relative);
    auto texts = PageSteps(html);
    std::size_t n = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it, ++n) {
      const std::string& text = texts[n];
      for (auto q = std::sregex_iterator(text.begin(), text.end(), quote); q != std::sregex_iterator(); ++q) {
        std::string said = Squeezed(q->str(1));
        bool checked = std::any_of(present.begin(), present.end(),
                                   [&](const std::string& c) { return c.find(said) != std::string::npos; });
        EXPECT_TRUE(checked) << "the page quotes \"" << said << "\", which the transcript never checks";
      }
      if (!std::regex_search(text, absence)) continue;
      std::string itemHtml = it->str(1);
      bool checked = false;
      for (auto k = std::sregex_iterator(itemHtml.begin(), itemHtml.end(), command); k != std::sregex_iterator(); ++k)
        checked = checked || absentAfter.count(k->str(1));
      EXPECT_TRUE(checked)
          << "the page says something is not there, which no \"=/>\" after its commands (in <kbd> or <i>) checks: "
          << text;
    }
  }
}

TEST(SimulatorLabs, TranscriptsSplitTheConsoleByCommand) {
  Transcript t = ParseTranscript(
      "lab L\n{DEVICE R1}\nshow clock\n=> 10:00\nping 1.1.1.1\n=/> Success\n# waits for issue 0: nothing\n#=> x\n");
  ASSERT_EQ(t.error, "");
  ASSERT_EQ(t.steps.size(), 3u);
  EXPECT_EQ(t.steps[1].expect.size(), 1u);
  EXPECT_FALSE(t.steps[2].expect[0].present);
  std::string error;
  auto out =
      OutputsOf(t, "Press \"Return\" to start\nR1>\n\nR1>show clock\n10:00:00\nR1>ping 1.1.1.1\nfailed\nR1>", error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(out[1], "\n10:00:00\n");
  EXPECT_EQ(out[2], "\nfailed\nR1>");
  for (const char* bad : {"=> first\n", "lab L\n{DEVICE R1}\n=> x\n", "lab L\nlab M\n", "lab L\nshow\n=>\n"})
    EXPECT_NE(ParseTranscript(bad).error, "") << bad;
}

}  // namespace
