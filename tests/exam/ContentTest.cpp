// The shipped exam content as a candidate meets it: every question of every
// exam written so far (each exam with a folder of its own) is read back
// from the built database and checked for what a candidate would trip over.
// Computed addressing questions are worked out again here from their text,
// without the build's code, and every command a key teaches is typed at the
// simulator's console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/Paths.h"
#include "common/TextFile.h"
#include "console/frmRoutSim.h"
#include "exam/Question.h"
#include "exam/QuestionDb.h"
#include "store/NetDiagram.h"
#include "support/TestDb.h"

namespace {

namespace fs = std::filesystem;

// What every exam holds: its categories in order, with the number of
// questions each (addressing: 8 written and 8 computed).
struct CategoryShare {
  const char* title;
  int questions;
};
const CategoryShare kCategories[] = {
    {"Network fundamentals", 16},
    {"IP addressing and subnetting", 16},
    {"Switching and VLANs", 16},
    {"Routing: static routes, RIP, EIGRP and OSPF", 20},
    {"Access lists", 10},
    {"NAT and PAT", 8},
    {"Wide-area links: HDLC, PPP, frame relay and ISDN", 10},
    {"Device management", 12},
};
constexpr int kComputedPerExam = 8;
constexpr int kExhibitsPerExam = 5;

struct Question {
  int exam = 0;
  long long id = 0;
  std::string text;
  std::vector<std::string> choices;
  std::vector<bool> keys;
  std::string explanation, exhibit, type, category;
  long long catId = 0;

  int KeyCount() const { return static_cast<int>(std::count(keys.begin(), keys.end(), true)); }
  std::string Trace() const { return "exam " + std::to_string(exam) + " ID " + std::to_string(id) + ": " + text; }
};

// The exams that have their own folder of written questions.
std::vector<int> WrittenExams() { return {1, 2, 3}; }

std::vector<Question> ReadExam(common::Db& db, int exam) {
  std::vector<Question> out;
  auto rows = db.Query(
      "SELECT ID, question, answer1, answer2, answer3, answer4, correctanswer1, correctanswer2, "
      "correctanswer3, correctanswer4, explanation, diagram1, question_type, catID, cat_desc FROM " +
      exam::KeyTable(exam) + " ORDER BY ID");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Question q;
    q.exam = exam;
    q.id = rows.At(i, 0).Int();
    q.text = rows.At(i, 1).Text();
    for (std::size_t c = 0; c < 4; ++c) {
      q.choices.push_back(rows.At(i, 2 + c).Text());
      q.keys.push_back(rows.At(i, 6 + c).Int() != 0);
    }
    q.explanation = rows.At(i, 10).Text();
    q.exhibit = rows.At(i, 11).IsNull() ? "" : rows.At(i, 11).Text();
    q.type = rows.At(i, 12).Text();
    q.catId = rows.At(i, 13).Int();
    q.category = rows.At(i, 14).Text();
    out.push_back(std::move(q));
  }
  return out;
}

std::string Normal(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

common::Db ShippedQuestions() {
  common::SetDataDir(testsupport::DataDir());
  return common::Db::OpenCopy(exam::ShippedQuestionDatabase().string());
}

class ExamContent : public ::testing::Test {
 protected:
  void SetUp() override {
    exams = WrittenExams();
    ASSERT_FALSE(exams.empty());
    for (int exam : exams) {
      auto q = ReadExam(db, exam);
      questions.insert(questions.end(), q.begin(), q.end());
    }
  }
  common::Db db = ShippedQuestions();
  std::vector<int> exams;
  std::vector<Question> questions;
};

// ---------------------------------------------------------------------------
// Choices and keys

// "(Choose two.)" asks for two keys; a question that asks for no number has one.
int KeysAskedFor(const std::string& text) {
  static const std::regex choose(R"(\(Choose (two|three|four)\.\))");
  std::smatch m;
  if (!std::regex_search(text, m, choose)) return 1;
  return m[1] == "two" ? 2 : m[1] == "three" ? 3 : 4;
}

TEST_F(ExamContent, EveryQuestionHasFourDistinctChoicesAndAsManyKeysAsItAsksFor) {
  for (const auto& q : questions) {
    SCOPED_TRACE(q.Trace());
    std::set<std::string> distinct;
    for (const auto& c : q.choices) {
      EXPECT_FALSE(Normal(c).empty()) << "an empty choice";
      distinct.insert(Normal(c));
    }
    EXPECT_EQ(distinct.size(), 4u) << "two choices read the same";
    EXPECT_EQ(q.KeyCount(), KeysAskedFor(q.text));
    EXPECT_EQ(exam::UsesOptionButtons(q.type), q.KeyCount() == 1) << q.type;
    EXPECT_GT(Normal(q.explanation).size(), 40u) << "no real explanation";
  }
}

// ---------------------------------------------------------------------------
// Categories, sizes and repeats

TEST_F(ExamContent, EveryExamHoldsEveryCategoryInItsShare) {
  auto cats = db.Query("SELECT catid, cat_desc FROM cat ORDER BY catid");
  ASSERT_EQ(cats.size(), std::size(kCategories));
  for (std::size_t c = 0; c < cats.size(); ++c) {
    EXPECT_EQ(cats.At(c, 0).Int(), static_cast<long long>(c));
    EXPECT_EQ(cats.At(c, 1).Text(), kCategories[c].title);
  }
  int total = 0;
  for (const auto& c : kCategories) total += c.questions;
  for (int exam : exams) {
    SCOPED_TRACE(exam);
    std::map<long long, int> count;
    int all = 0;
    for (const auto& q : questions)
      if (q.exam == exam) {
        ++count[q.catId];
        ++all;
        ASSERT_GE(q.catId, 0);
        ASSERT_LT(q.catId, static_cast<long long>(std::size(kCategories)));
        EXPECT_EQ(q.category, kCategories[q.catId].title) << q.Trace();
      }
    EXPECT_EQ(all, total);
    for (std::size_t c = 0; c < std::size(kCategories); ++c)
      EXPECT_EQ(count[static_cast<long long>(c)], kCategories[c].questions) << kCategories[c].title;
  }
}

TEST_F(ExamContent, NoQuestionIsAskedTwiceInOrAcrossTheExams) {
  std::map<std::string, const Question*> seen;
  for (const auto& q : questions) {
    auto [at, fresh] = seen.emplace(Normal(q.text), &q);
    EXPECT_TRUE(fresh) << q.Trace() << "\n  also " << at->second->Trace();
  }
}

// ---------------------------------------------------------------------------
// Exhibits

TEST_F(ExamContent, EveryExhibitIsAnSvgOfItsExamThatExists) {
  static const std::regex name(R"(vantry/exhibits/exam([123])-[a-z0-9-]+\.svg)");
  for (int exam : exams) {
    std::set<std::string> pictures;
    for (const auto& q : questions) {
      if (q.exam != exam || q.exhibit.empty()) continue;
      SCOPED_TRACE(q.Trace());
      std::smatch m;
      ASSERT_TRUE(std::regex_match(q.exhibit, m, name)) << q.exhibit;
      EXPECT_EQ(std::stoi(m[1]), exam) << "an exhibit drawn for another exam";
      EXPECT_NE(q.text.find("exhibit"), std::string::npos) << "the question does not refer to its exhibit";
      auto file = exam::ExhibitFile(q.exhibit);
      ASSERT_TRUE(file);
      std::string svg;
      ASSERT_TRUE(common::ReadTextFile(*file, svg)) << q.exhibit;
      EXPECT_NE(svg.find("<svg"), std::string::npos) << q.exhibit;
      pictures.insert(q.exhibit);
    }
    EXPECT_GE(static_cast<int>(pictures.size()), kExhibitsPerExam) << "exam " << exam;
  }
  for (const auto& q : questions) {
    if (!q.exhibit.empty()) continue;
    EXPECT_EQ(q.text.find("Refer to the exhibit"), std::string::npos) << q.Trace() << ": no exhibit to refer to";
  }
}

// ---------------------------------------------------------------------------
// Computed addressing questions, worked out again from their text

using Addr = std::uint32_t;

Addr MaskOf(int prefix) { return prefix == 0 ? 0 : ~Addr(0) << (32 - prefix); }

std::optional<Addr> ParseAddr(const std::string& s) {
  static const std::regex dotted(R"((\d+)\.(\d+)\.(\d+)\.(\d+))");
  std::smatch m;
  if (!std::regex_match(s, m, dotted)) return std::nullopt;
  Addr a = 0;
  for (int i = 1; i <= 4; ++i) {
    int octet = std::stoi(m[i]);
    if (octet > 255) return std::nullopt;
    a = (a << 8) | static_cast<Addr>(octet);
  }
  return a;
}

std::string Dotted(Addr a) {
  return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 0xff) + "." + std::to_string((a >> 8) & 0xff) +
         "." + std::to_string(a & 0xff);
}

// The right answer of a computed question, or nullopt when the text is not
// one of the computed kinds.
std::optional<std::string> WorkOut(const std::string& text) {
  std::smatch m;
  static const std::regex hosts(R"(How many usable host addresses does a network with the prefix /(\d+) provide\?)");
  static const std::regex subnet(R"(Which subnet does the host ([\d.]+)/(\d+) belong to\?)");
  static const std::regex broadcast(R"(What is the broadcast address of the subnet of the host ([\d.]+)/(\d+)\?)");
  static const std::regex mask(R"(Which subnet mask is written as /(\d+) in prefix notation\?)");
  static const std::regex lastHost(R"(What is the last usable host address of the subnet ([\d.]+)/(\d+)\?)");
  static const std::regex split(
      R"(A network with the prefix /(\d+) is divided into subnets of /(\d+)\. How many subnets does that give\?)");
  static const std::regex wildcard(
      R"(Which wildcard mask matches exactly the hosts of the subnet ([\d.]+)/(\d+) in an access list entry\?)");
  if (std::regex_match(text, m, hosts)) return std::to_string((1ll << (32 - std::stoi(m[1]))) - 2);
  if (std::regex_match(text, m, mask)) return Dotted(MaskOf(std::stoi(m[1])));
  if (std::regex_match(text, m, split)) return std::to_string(1ll << (std::stoi(m[2]) - std::stoi(m[1])));
  for (const auto* re : {&subnet, &broadcast, &lastHost, &wildcard}) {
    if (!std::regex_match(text, m, *re)) continue;
    auto a = ParseAddr(m[1]);
    if (!a) return "unreadable address " + m[1].str();
    int prefix = std::stoi(m[2]);
    Addr net = *a & MaskOf(prefix), last = net | ~MaskOf(prefix);
    if (re == &subnet) return Dotted(net) + "/" + std::to_string(prefix);
    if (re == &broadcast) return Dotted(last);
    if (re == &lastHost) {
      if (net != *a) return "not a subnet address: " + m[1].str();
      return Dotted(last - 1);
    }
    return Dotted(~MaskOf(prefix));
  }
  return std::nullopt;
}

TEST(ComputedQuestionCheck, WorksOutEachKindFromItsText) {
  const std::pair<const char*, const char*> cases[] = {
      {"How many usable host addresses does a network with the prefix /27 provide?", "30"},
      {"Which subnet does the host 172.20.13.77/21 belong to?", "172.20.8.0/21"},
      {"What is the broadcast address of the subnet of the host 10.1.2.3/30?", "10.1.2.3"},
      {"Which subnet mask is written as /19 in prefix notation?", "255.255.224.0"},
      {"What is the last usable host address of the subnet 192.168.4.64/26?", "192.168.4.126"},
      {"A network with the prefix /16 is divided into subnets of /20. How many subnets does that give?", "16"},
      {"Which wildcard mask matches exactly the hosts of the subnet 10.8.0.0/13 in an access list entry?",
       "0.7.255.255"},
  };
  for (auto& [text, answer] : cases) EXPECT_EQ(WorkOut(text).value_or("<not computed>"), answer) << text;
  EXPECT_FALSE(WorkOut("Which mask gives exactly two usable host addresses?"));
}

TEST_F(ExamContent, EveryComputedAnswerIsWorkedOutAgain) {
  for (int exam : exams) {
    SCOPED_TRACE(exam);
    int computed = 0;
    for (const auto& q : questions) {
      if (q.exam != exam) continue;
      auto answer = WorkOut(q.text);
      if (!answer) continue;
      SCOPED_TRACE(q.Trace());
      ++computed;
      EXPECT_EQ(q.category, "IP addressing and subnetting");
      ASSERT_EQ(q.KeyCount(), 1);
      for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(q.choices[c] == *answer, q.keys[c]) << q.choices[c];
    }
    EXPECT_EQ(computed, kComputedPerExam);
  }
}

// ---------------------------------------------------------------------------
// Commands a key teaches, typed at the simulator's console

// The words a command line of the simulator can begin with.
std::set<std::string> CommandWords() {
  std::vector<std::string> lines;
  EXPECT_TRUE(common::ReadTextLines(fs::path(KESTRINE_COMMAND_TREE), lines));
  std::set<std::string> words;
  for (const auto& l : lines) {
    if (l.empty() || l[0] == '#' || l[0] == '[' || !std::islower(static_cast<unsigned char>(l[0]))) continue;
    words.insert(l.substr(0, l.find_first_of(" |")));
  }
  return words;
}

// A key that reads as a command line: it begins, in lower case, with a word
// that begins commands.
bool IsCommand(const std::string& choice, const std::set<std::string>& words) {
  if (choice.empty() || !std::islower(static_cast<unsigned char>(choice[0]))) return false;
  return words.count(choice.substr(0, choice.find(' '))) > 0;
}

// Where a taught command may be typed: the console and the lines that lead there.
struct Place {
  const char* console;  // "router", "switch" or a host name of the default network
  std::vector<const char*> lines;
};
const Place kPlaces[] = {
    {"router", {"enable"}},
    {"router", {"enable", "configure terminal"}},
    {"router", {"enable", "configure terminal", "interface serial 0"}},
    {"router", {"enable", "configure terminal", "interface ethernet 0"}},
    {"router", {"enable", "configure terminal", "interface serial 0.1 point-to-point"}},
    {"router", {"enable", "configure terminal", "router rip"}},
    {"router", {"enable", "configure terminal", "router eigrp 100"}},
    {"router", {"enable", "configure terminal", "router ospf 1"}},
    {"router", {"enable", "configure terminal", "line vty 0 4"}},
    {"router", {"enable", "configure terminal", "line console 0"}},
    {"switch", {"enable"}},
    {"switch", {"enable", "configure terminal"}},
    {"switch", {"enable", "configure terminal", "interface fastethernet 0/1"}},
    {"switch", {"enable", "configure terminal", "interface vlan 1"}},
    {"switch", {"enable", "vlan database"}},
    {"PC1", {}},
};

const Place& kRouterConfig = kPlaces[1];
const Place& kSwitchPort = kPlaces[12];

// A taught command is typed in full, so an incomplete one counts as refused.

bool Refused(const std::string& printed) {
  for (const char* no : {"Command Not Found", "ambigious command", "incomplete command", "command is disabled"})
    if (printed.find(no) != std::string::npos) return true;
  return false;
}

// What the console prints for `command` typed at `place`, or nullopt when the
// lines leading there are refused themselves.
std::optional<std::string> TypeAt(const Place& place, const std::string& command) {
  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  std::string where = place.console;
  s.RouterOnlyMode = where == "router";
  s.SwitchOnlyMode = where == "switch";
  console::FixedClock clock{10, 0};
  console::frmRoutSim con{s, nullptr, nullptr, &clock};
  con.Form_Load();
  if (where != "router" && where != "switch") {
    if (!store::frmNetdgm::SelectDevice(s, where)) return std::nullopt;
    con.DeviceSelected();
  }
  auto type = [&](std::string_view line) {
    std::size_t before = con.tctConsole().Text().size();
    for (char c : line) con.Type(console::Key::Char(std::string(1, c)));
    con.Type(console::Key::Of(console::KeyCode::Enter));
    return con.tctConsole().Text().substr(before);
  };
  type("");
  for (const char* line : place.lines)
    if (Refused(type(line))) return std::nullopt;
  return type(command);
}

TEST(TaughtCommandCheck, TellsAcceptedLinesFromRefusedOnes) {
  auto words = CommandWords();
  EXPECT_TRUE(IsCommand("switchport access vlan 10", words));
  EXPECT_FALSE(IsCommand("Hop count; 15", words));
  EXPECT_FALSE(IsCommand("ansi", words));
  EXPECT_FALSE(Refused(TypeAt(kSwitchPort, "switchport access vlan 10").value_or("Command Not Found")));
  EXPECT_TRUE(Refused(TypeAt(kSwitchPort, "switchport mode access").value_or("")));
  EXPECT_TRUE(Refused(TypeAt(kRouterConfig, "enable secret").value_or(""))) << "incomplete";
  for (const auto& place : kPlaces) EXPECT_TRUE(TypeAt(place, "")) << "a place the console refuses";
}

TEST_F(ExamContent, EveryCommandAKeyTeachesIsAcceptedByTheSimulator) {
  auto words = CommandWords();
  std::map<std::string, bool> accepted;  // each command once, however many keys teach it
  for (const auto& q : questions)
    for (std::size_t c = 0; c < 4; ++c) {
      if (!q.keys[c] || !IsCommand(q.choices[c], words)) continue;
      const std::string& command = q.choices[c];
      if (!accepted.count(command)) {
        bool ok = false;
        for (const auto& place : kPlaces) {
          auto printed = TypeAt(place, command);
          if (printed && !Refused(*printed)) {
            ok = true;
            break;
          }
        }
        accepted[command] = ok;
      }
      EXPECT_TRUE(accepted[command]) << q.Trace() << "\n  teaches \"" << command << "\", which the simulator refuses";
    }
  EXPECT_GE(accepted.size(), 10u) << "the check found too few commands to be trusted";
}

}  // namespace
