// The shipped exam content as a candidate meets it: every question of every
// exam written so far (each exam with a folder of its own) is read back
// from the built database and checked for what a candidate would trip over.
// Computed addressing questions are worked out again here from their text,
// without the build's code, and every command a question names (its keys,
// its stem, its exhibit) is typed at the simulator's console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QuestionBank.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "console/Terminal.h"
#include "exam/Question.h"
#include "exam/QuestionDb.h"
#include "store/NetDiagram.h"
#include "support/ScratchDir.h"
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

// The numbers in a text, in any order: "172.16.8.0/21" gives 0 16 172 21 8.
std::multiset<std::string> NumbersIn(const std::string& text) {
  std::multiset<std::string> out;
  static const std::regex number(R"(\d+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

std::set<std::string> KeyTexts(const Question& q) {
  std::set<std::string> out;
  for (std::size_t c = 0; c < 4; ++c)
    if (q.keys[c]) out.insert(Normal(q.choices[c]));
  return out;
}

// Another exam asking the same thing in other words gives nothing new to a
// candidate who takes them all: same keys and same numbers in the stem.
TEST_F(ExamContent, NoExamAsksWhatAnotherAlreadyAsksWithTheSameKeyAndNumbers) {
  for (std::size_t i = 0; i < questions.size(); ++i)
    for (std::size_t j = i + 1; j < questions.size(); ++j) {
      const auto &a = questions[i], &b = questions[j];
      if (a.exam == b.exam) continue;
      EXPECT_FALSE(KeyTexts(a) == KeyTexts(b) && NumbersIn(a.text) == NumbersIn(b.text))
          << a.Trace() << "\n  asks again " << b.Trace();
    }
}

// ---------------------------------------------------------------------------
// Where the keys stand: a candidate who always picks one place, or the
// longest choice, must not pass.

constexpr double kMostOnePlace = 0.35;

TEST_F(ExamContent, KeysAreSpreadOverThePlacesAndAreNotTheLongestChoice) {
  for (int exam : exams) {
    SCOPED_TRACE("exam " + std::to_string(exam));
    std::map<std::size_t, int> place;          // single answer: key place -> questions
    std::map<std::pair<int, int>, int> pairs;  // "Choose two": key places -> questions
    int single = 0, two = 0, longest = 0;
    for (const auto& q : questions) {
      if (q.exam != exam) continue;
      if (q.KeyCount() == 1) {
        ++single;
        std::size_t k = static_cast<std::size_t>(std::find(q.keys.begin(), q.keys.end(), true) - q.keys.begin());
        ++place[k];
        bool strictlyLongest = true;
        for (std::size_t c = 0; c < 4; ++c)
          if (c != k && q.choices[c].size() >= q.choices[k].size()) strictlyLongest = false;
        longest += strictlyLongest;
      } else if (q.KeyCount() == 2) {
        ++two;
        std::vector<int> at;
        for (int c = 0; c < 4; ++c)
          if (q.keys[static_cast<std::size_t>(c)]) at.push_back(c);
        ++pairs[{at[0], at[1]}];
      }
    }
    ASSERT_GT(single, 0);
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_LE(place[k], kMostOnePlace * single) << "choice " << k + 1 << " keys " << place[k] << " of " << single;
    EXPECT_LE(longest, kMostOnePlace * single) << "the key is the longest choice in " << longest << " of " << single;
    // Six pairs of places: each is used, and none more than its even share and one.
    ASSERT_GE(two, 6);
    int most = (two + 5) / 6 + 1;
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) {
        int n = pairs[std::make_pair(a, b)];
        EXPECT_GE(n, 1) << "no \"Choose two\" keys choices " << a + 1 << " and " << b + 1;
        EXPECT_LE(n, most) << "choices " << a + 1 << " and " << b + 1 << " key " << n << " of " << two;
      }
  }
}

// Choices are shuffled, so an explanation speaks of a choice by what it
// says, never by where it stands: not "the third choice", "the second
// plan", "first option" nor "the fourth gives ...". An ordinal is taken to
// point at a place unless the word after it names something that has an
// order of its own in the subject (an octet, a bit, an entry of a list,
// the hop of a path, ...).
std::optional<std::string> PlaceReference(const std::string& explanation) {
  static const std::string ordinal = R"((first|second|third|fourth|fifth|last|1st|2nd|3rd|4th))";
  static const std::regex choiceWord("\\b" + ordinal + R"( (choice|answer|option|one|alternative|statement)s?\b)",
                                     std::regex::icase);
  static const std::regex theOrdinal(R"(\bthe )" + ordinal + R"(\b( \w+)?)", std::regex::icase);
  static const std::set<std::string> ordered = {
      "two",     "three",  "four",    "five",   "six",     "eight", "octet", "octets",   "bit",   "bits",
      "byte",    "bytes",  "half",    "entry",  "entries", "line",  "lines", "value",    "hop",   "link",
      "address", "usable", "host",    "hosts",  "subnet",  "time",  "match", "matching", "free",  "arrival",
      "packet",  "frame",  "segment", "router", "switch",  "port",  "word",  "number",   "digit", "digits"};
  std::smatch m;
  if (std::regex_search(explanation, m, choiceWord)) return m.str();
  for (auto it = std::sregex_iterator(explanation.begin(), explanation.end(), theOrdinal); it != std::sregex_iterator();
       ++it) {
    std::string next = (*it)[2].matched ? common::ToLower((*it)[2].str().substr(1)) : "";
    bool count = !next.empty() && std::isdigit(static_cast<unsigned char>(next[0]));  // "the first 24 bits"
    if (!count && !ordered.count(next)) return it->str();
  }
  return std::nullopt;
}

TEST(PlaceReferenceCheck, FindsAnOrdinalThatPointsAtAPlace) {
  const std::pair<const char*, bool> cases[] = {
      {"The third choice is the classful network.", true},
      {"First option: wrong.", true},
      {"The second plan puts B inside A's range 0 to 127, the third gives A only 62 addresses.", true},
      {"Of these, the fourth gives B a /27.", true},
      {"The last one is a multicast address.", true},
      {"The second layout overlaps.", true},
      // As the VLSM plan question explained its choices before they were
      // shuffled.
      {"Allocating the largest subnets first keeps them on their boundaries: 100 hosts need a /25 (126 hosts), 50 "
       "hosts a /26 (62), 20 hosts a /27 (30) and each link a /30. The second plan puts B inside A's range 0 to 127, "
       "the third gives A only 62 addresses, and the fourth gives B a /27 with only 30 hosts.",
       true},
      {"255.255.240.0 moves in steps of 16 in the third octet.", false},
      {"They share only the first five bits.", false},
      {"The first 24 bits name the maker.", false},
      {"The first value is minutes, not seconds.", false},
      {"The list is read from the first entry down; the last line is an unseen deny any.", false},
      {"Allocating the largest subnets first keeps them on their boundaries.", false},
      {"The priority decides first and the MAC address breaks ties.", false},
  };
  for (auto& [text, found] : cases) EXPECT_EQ(PlaceReference(text).has_value(), found) << text;
}

TEST_F(ExamContent, NoExplanationPointsAtAPlace) {
  for (const auto& q : questions) {
    auto place = PlaceReference(q.explanation);
    EXPECT_FALSE(place) << q.Trace() << "\n  \"" << *place << "\"";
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

// An exhibit names font families that scripts/setup installs (the DejaVu
// fonts); a generic family is left to whatever the renderer finds, which
// drew console listings in a proportional font. Console text needs the
// monospaced one, or its columns no longer line up.
TEST_F(ExamContent, ExhibitsNameInstalledFontsAndConsoleTextIsMonospaced) {
  const std::set<std::string> installed{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};
  static const std::regex family(R"re(font-family="([^"]*)")re");
  static const std::regex console(R"([A-Za-z0-9]+#(show|sh) )");
  std::set<std::string> seen;
  for (const auto& q : questions) {
    if (q.exhibit.empty() || !seen.insert(q.exhibit).second) continue;
    SCOPED_TRACE(q.exhibit);
    auto file = exam::ExhibitFile(q.exhibit);
    ASSERT_TRUE(file);
    std::string svg;
    ASSERT_TRUE(common::ReadTextFile(*file, svg));
    std::set<std::string> named;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), family); it != std::sregex_iterator(); ++it)
      named.insert((*it)[1]);
    EXPECT_FALSE(named.empty()) << "no font named";
    for (const auto& f : named) {
      EXPECT_TRUE(installed.count(f)) << "\"" << f << "\" is not an installed family";
    }
    if (std::regex_search(svg, console)) {
      EXPECT_TRUE(named.count("DejaVu Sans Mono")) << "console text";
    }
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

// A computed question's kind and right answer, or nullopt when the text is
// not one of the computed kinds.
struct Worked {
  int kind;
  std::string answer;
};
std::optional<Worked> WorkOutKind(const std::string& text) {
  std::smatch m;
  static const std::regex hosts(R"(How many usable host addresses does a network with the prefix /(\d+) provide\?)");
  static const std::regex subnet(R"(Which subnet does the host ([\d.]+)/(\d+) belong to\?)");
  static const std::regex broadcast(R"(What is the broadcast address of the subnet of the host ([\d.]+)/(\d+)\?)");
  static const std::regex mask(R"(Which subnet mask is written as /(\d+) in prefix notation\?)");
  static const std::regex lastHost(R"(What is the last usable host address of the subnet ([\d.]+)/(\d+)\?)");
  static const std::regex split(
      R"(A network with the prefix /(\d+) is divided into subnets of /(\d+)\. How many subnets does that give\?)");
  static const std::regex wildcard(
      R"(Which wildcard mask makes an access list entry for ([\d.]+) match every address of the subnet ([\d.]+)/(\d+)\?)");
  static const std::regex fit(
      R"(A subnet must hold (\d+) hosts\. Which prefix gives the smallest subnet that holds them\?)");
  if (std::regex_match(text, m, hosts)) return Worked{0, std::to_string((1ll << (32 - std::stoi(m[1]))) - 2)};
  if (std::regex_match(text, m, mask)) return Worked{3, Dotted(MaskOf(std::stoi(m[1])))};
  if (std::regex_match(text, m, split)) return Worked{5, std::to_string(1ll << (std::stoi(m[2]) - std::stoi(m[1])))};
  if (std::regex_match(text, m, fit)) {
    long long needed = std::stoll(m[1]);
    int bits = 2;
    while ((1ll << bits) - 2 < needed) ++bits;
    return Worked{7, "/" + std::to_string(32 - bits)};
  }
  if (std::regex_match(text, m, wildcard)) {
    auto a = ParseAddr(m[2]);
    if (!a || m[1] != m[2]) return Worked{6, "the entry names another address than the subnet"};
    int prefix = std::stoi(m[3]);
    if ((*a & MaskOf(prefix)) != *a) return Worked{6, "not a subnet address: " + m[2].str()};
    return Worked{6, Dotted(~MaskOf(prefix))};
  }
  const std::regex* kinds[] = {&subnet, &broadcast, &lastHost};
  for (int k = 0; k < 3; ++k) {
    if (!std::regex_match(text, m, *kinds[k])) continue;
    int kind = k == 0 ? 1 : k == 1 ? 2 : 4;
    auto a = ParseAddr(m[1]);
    if (!a) return Worked{kind, "unreadable address " + m[1].str()};
    int prefix = std::stoi(m[2]);
    Addr net = *a & MaskOf(prefix), last = net | ~MaskOf(prefix);
    if (kinds[k] == &subnet) return Worked{kind, Dotted(net) + "/" + std::to_string(prefix)};
    if (kinds[k] == &broadcast) return Worked{kind, Dotted(last)};
    if (net != *a) return Worked{kind, "not a subnet address: " + m[1].str()};
    return Worked{kind, Dotted(last - 1)};
  }
  return std::nullopt;
}

std::optional<std::string> WorkOut(const std::string& text) {
  auto worked = WorkOutKind(text);
  if (!worked) return std::nullopt;
  return worked->answer;
}

constexpr int kComputedKinds = 8;

TEST(ComputedQuestionCheck, WorksOutEachKindFromItsText) {
  const std::pair<const char*, const char*> cases[] = {
      {"How many usable host addresses does a network with the prefix /27 provide?", "30"},
      {"Which subnet does the host 172.20.13.77/21 belong to?", "172.20.8.0/21"},
      {"What is the broadcast address of the subnet of the host 10.1.2.3/30?", "10.1.2.3"},
      {"Which subnet mask is written as /19 in prefix notation?", "255.255.224.0"},
      {"What is the last usable host address of the subnet 192.168.4.64/26?", "192.168.4.126"},
      {"A network with the prefix /16 is divided into subnets of /20. How many subnets does that give?", "16"},
      {"Which wildcard mask makes an access list entry for 10.8.0.0 match every address of the subnet 10.8.0.0/13?",
       "0.7.255.255"},
      {"A subnet must hold 30 hosts. Which prefix gives the smallest subnet that holds them?", "/27"},
      {"A subnet must hold 31 hosts. Which prefix gives the smallest subnet that holds them?", "/26"},
      {"A subnet must hold 3 hosts. Which prefix gives the smallest subnet that holds them?", "/29"},
  };
  for (auto& [text, answer] : cases) EXPECT_EQ(WorkOut(text).value_or("<not computed>"), answer) << text;
  EXPECT_FALSE(WorkOut("Which mask gives exactly two usable host addresses?"));
}

// `text` holds `number` as a whole number or address: "10.1.1.3" is not
// named by "10.1.1.35", nor "30" by "230".
bool NamesWhole(const std::string& text, const std::string& number) {
  auto part = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (auto at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
    std::size_t end = at + number.size();
    bool before = at > 0 && (part(text[at - 1]) || text[at - 1] == '.');
    bool after =
        end < text.size() && (part(text[end]) || (text[end] == '.' && end + 1 < text.size() && part(text[end + 1])));
    if (!before && !after) return true;
  }
  return false;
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
      // The explanation speaks of the choices shown, the answer among them.
      for (const auto& choice : q.choices) {
        EXPECT_TRUE(NamesWhole(q.explanation, choice))
            << "the explanation does not name " << choice << ":\n  " << q.explanation;
      }
      EXPECT_NE(q.explanation.find("The answer is " + *answer + "."), std::string::npos) << q.explanation;
      // It asks nothing that a written question of its exam already answers.
      for (const auto& w : questions) {
        if (w.exam != exam || WorkOut(w.text)) continue;
        EXPECT_FALSE(KeyTexts(w).count(Normal(*answer))) << "the answer of " << w.Trace();
      }
    }
    EXPECT_EQ(computed, kComputedPerExam);
    // One question of each kind: the same kind twice teaches nothing new.
    std::map<int, int> kinds;
    for (const auto& q : questions)
      if (q.exam == exam)
        if (auto worked = WorkOutKind(q.text)) ++kinds[worked->kind];
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kComputedKinds));
    for (auto& [kind, n] : kinds) EXPECT_EQ(n, 1) << "kind " << kind;
  }
}

// ---------------------------------------------------------------------------
// Commands a question names, typed at the simulator's console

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
    {"router", {"enable", "configure terminal", "router eigrp 1"}},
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
const Place& kVlanDatabase = kPlaces[14];

// The texts the console prints when it accepts a line: what the command tree
// says for its commands, and the note on leaving configuration mode.
std::set<std::string> AcceptedOutputs() {
  std::vector<std::string> lines;
  EXPECT_TRUE(common::ReadTextLines(fs::path(KESTRINE_COMMAND_TREE), lines));
  std::set<std::string> out{"%SYS-5-CONFIG_I: Configured from console by console"};
  // A port put in a VLAN that does not exist yet makes it, as a 2950 does.
  for (int vlan = 2; vlan <= 1001; ++vlan)
    out.insert("% Access VLAN does not exist. Creating vlan " + std::to_string(vlan));
  static const std::regex say(R"re(say "([^"]*)")re");
  for (const auto& l : lines) {
    std::smatch m;
    if (l.empty() || l[0] == '#' || !std::regex_search(l, m, say)) continue;
    out.insert(m[1]);
  }
  return out;
}

// Commands whose answer is a listing, a test of reachability or a session:
// their output is their own and is not held to the accepted texts.
bool PrintsAnswer(const std::string& command) {
  for (const char* first : {"show ", "ping ", "traceroute ", "telnet ", "write terminal"})
    if (command.rfind(first, 0) == 0) return true;
  return false;
}

// Commands that take the console into another mode.
bool EntersMode(const std::string& command) {
  for (const char* whole : {"enable", "disable", "configure terminal", "vlan database"})
    if (command == whole) return true;
  for (const char* first : {"interface ", "router ", "line "})
    if (command.rfind(first, 0) == 0) return true;
  return false;
}

// What the console did with one typed line.
struct Typed {
  std::string printed;      // between the typed line and the next prompt
  bool understood = false;  // found, simulated, complete and unambiguous
  bool modeChanged = false;
};

// The console's answer to `command` typed at `place`, or nullopt when the
// lines leading there are refused themselves.
std::optional<Typed> TypeAt(const Place& place, const std::string& command);

// A line is accepted only when the console understood it, printed nothing
// but the texts it prints on acceptance (or, for a listing, anything at all),
// and entered its mode where the command enters one. Every other answer,
// a message of a handler included, is a refusal.
bool Accepted(const std::string& command, const Typed& t) {
  if (!t.understood) return false;
  if (EntersMode(command) && !t.modeChanged) return false;
  if (PrintsAnswer(command)) return true;
  static const std::set<std::string> accepted = AcceptedOutputs();
  // A VLAN added is acknowledged by its number and name, as a 2950 does.
  static const std::regex vlanAdded(R"(\s*(VLAN\s+\d+\s+added:|Name:\s+\S+)\s*)");
  std::istringstream lines(t.printed);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && !accepted.count(line) && !std::regex_match(line, vlanAdded)) return false;
  }
  return true;
}

std::optional<Typed> TypeAt(const Place& place, const std::string& command) {
  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  std::string where = place.console;
  s.RouterOnlyMode = where == "router";
  s.SwitchOnlyMode = where == "switch";
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
  con.Open();
  if (where != "router" && where != "switch") {
    if (!store::NetDiagram::SelectDevice(s, where)) return std::nullopt;
    con.DeviceSelected();
  }
  auto type = [&](std::string_view line) {
    Typed t;
    auto before = s.pos.Mode;
    for (char c : line) con.Type(console::Key::Char(std::string(1, c)));
    std::size_t from = con.tctConsole().Text().size();
    con.Type(console::Key::Of(console::KeyCode::Enter));
    std::string after = con.tctConsole().Text().substr(from);
    // The lines that follow the typed line, but for the last: the prompt.
    if (after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0) after.resize(after.size() - 2);
    auto prompt = after.rfind("\r\n");
    t.printed = prompt == std::string::npos ? "" : after.substr(0, prompt);
    t.understood = s.cmd.CmdFound && s.cmd.CmdEnabled && !s.cmd.CmdIncomplete && !s.cmd.CmdAmbiguous;
    t.modeChanged = s.pos.Mode != before;
    return t;
  };
  type("");
  for (const char* line : place.lines)
    if (!Accepted(line, type(line))) return std::nullopt;
  return type(command);
}

TEST(TaughtCommandCheck, TellsAcceptedLinesFromRefusedOnes) {
  auto words = CommandWords();
  EXPECT_TRUE(IsCommand("switchport access vlan 10", words));
  EXPECT_FALSE(IsCommand("Hop count; 15", words));
  EXPECT_FALSE(IsCommand("ansi", words));
  struct Case {
    const Place* place;
    const char* command;
    bool accepted;
    const char* why;
  };
  const Case cases[] = {
      {&kSwitchPort, "switchport access vlan 10", true, "a plain setting"},
      {&kRouterConfig, "router eigrp 1", true, "enters its mode"},
      {&kRouterConfig, "interface serial 0", true, "enters its mode"},
      {&kPlaces[0], "copy running-config startup-config", true, "prints what the tree says"},
      {&kPlaces[0], "show ip route", true, "a listing"},
      {&kVlanDatabase, "vlan 30 name X", true, "acknowledged by its number and name"},
      {&kSwitchPort, "switchport mode access", false, "not in the tree"},
      {&kRouterConfig, "enable secret", false, "incomplete"},
      {&kRouterConfig, "router eigrp 100", false, "refused with a message of its own"},
      {&kPlaces[0], "setup", false, "known but not simulated"},
  };
  for (const auto& c : cases) {
    auto t = TypeAt(*c.place, c.command);
    ASSERT_TRUE(t) << c.command;
    EXPECT_EQ(Accepted(c.command, *t), c.accepted) << c.command << " (" << c.why << ")\n" << t->printed;
  }
  for (const auto& place : kPlaces) EXPECT_TRUE(TypeAt(place, "")) << "a place the console refuses";
}

// Whether some place of the console takes the line.
bool TakenSomewhere(const std::string& command) {
  for (const auto& place : kPlaces) {
    auto typed = TypeAt(place, command);
    if (typed && Accepted(command, *typed)) return true;
  }
  return false;
}

// Commands the simulator answers otherwise on purpose, each told to the
// learner by an item of README's "What it does not do" (named by its first
// words): a question may teach them. A refused command that no entry here
// covers is a fault of the question or of the simulator.
struct AnsweredOtherwise {
  const char* item;
  const char* pattern;  // the commands it covers, whole
  const char* example;  // one of them, refused today
};
const AnsweredOtherwise kAnsweredOtherwise[] = {
    {"A static route takes no administrative distance", R"(ip route( \S+){3} \d+)",
     "ip route 10.5.0.0 255.255.0.0 192.168.1.2 130"},
};

const AnsweredOtherwise* ListedAsAnsweredOtherwise(const std::string& command) {
  for (const auto& known : kAnsweredOtherwise)
    if (std::regex_match(command, std::regex(known.pattern))) return &known;
  return nullptr;
}

// The items of README's "What it does not do", each on one line.
std::vector<std::string> ReadmeLimits() {
  std::vector<std::string> lines, items;
  EXPECT_TRUE(common::ReadTextLines(fs::path(README_FILE), lines));
  bool inSection = false;
  for (const auto& line : lines) {
    if (line.rfind("## ", 0) == 0) {
      inSection = line == "## What it does not do";
      continue;
    }
    if (!inSection) continue;
    if (line.rfind("- ", 0) == 0)
      items.push_back(common::Trim(line.substr(2)));
    else if (!items.empty() && !common::Trim(line).empty())
      items.back() += " " + common::Trim(line);
  }
  return items;
}

// A command as a learner types it: single blanks.
std::string Typed(const std::string& text) {
  std::string out;
  for (char c : common::Trim(text))
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

// The text lines an exhibit draws, in order, with the SVG's escapes read.
std::vector<std::string> ExhibitLines(const std::string& svg) {
  static const std::regex text(R"(<text[^>]*>([^<]*)</text>)");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
    std::string line = (*it)[1];
    for (auto [from, to] : {std::pair<const char*, const char*>{"&lt;", "<"},
                            {"&gt;", ">"},
                            {"&quot;", "\""},
                            {"&apos;", "'"},
                            {"&amp;", "&"}})
      for (auto at = line.find(from); at != std::string::npos; at = line.find(from, at + 1))
        line.replace(at, std::string(from).size(), to);
    out.push_back(line);
  }
  return out;
}

// What a question teaches to type, and where it says it.
struct Taught {
  std::string command;
  std::string by;
};

// The commands a question names: its keys that read as command lines (a
// distractor may be refused), the commands its stem quotes, and those its
// exhibit shows typed, after a prompt ("R1#show running-config") or as the
// lines of a configuration it lists. A listing's "interface" lines name the
// ports of the exhibit's own router, which the simulator's models need not
// have (Ethernet1); the settings under them are typed on its interfaces.
std::vector<Taught> TaughtBy(const vantrydb::BankQuestion& q, const std::vector<std::string>& exhibit,
                             const std::set<std::string>& words) {
  std::vector<Taught> out;
  for (std::size_t c = 0; c < 4; ++c)
    if (q.right[c] && IsCommand(q.answers[c], words)) out.push_back({Typed(q.answers[c]), "a key"});
  static const std::regex quoted("\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(q.question.begin(), q.question.end(), quoted); it != std::sregex_iterator(); ++it)
    if (IsCommand((*it)[1], words)) out.push_back({Typed((*it)[1]), "the stem"});
  static const std::regex prompt(R"([A-Za-z][\w-]*(\([a-z-]+\))?[#>](.*))");
  bool listing = false;
  for (const auto& line : exhibit) {
    const std::string l = Typed(line);
    std::smatch m;
    if (std::regex_match(l, m, prompt)) {
      const std::string command = Typed(m[2]);
      if (!command.empty()) out.push_back({command, "the exhibit " + q.exhibit});
      listing = command == "show running-config" || command == "show startup-config";
    } else if (listing && IsCommand(l, words) && l.rfind("interface ", 0) != 0) {
      out.push_back({l, "the exhibit " + q.exhibit});
    }
  }
  return out;
}

TEST(TaughtCommandCheck, FindsTheCommandsOfKeysStemAndExhibit) {
  auto words = CommandWords();
  vantrydb::BankQuestion q;
  q.question =
      "R1 runs \"router rip\" and \"debug ip rip\" shows \"RIP: sending v1 update\". Which two commands, "
      "given under \"router rip\", add \"network 10.0.0.0\"? (Choose two.)";
  q.answers = {"network 10.0.0.0", "network 10.0.0.0 0.255.255.255", "auto-summary", "show ip route"};
  q.right = {true, false, true, true};
  q.exhibit = "vantry/exhibits/exam9-rip.svg";
  const std::string svg = R"(<svg><text x="1" y="2">R1#show running-config</text>
    <text x="1" y="3">(lines not shown are left out)</text><text x="1" y="4">interface Ethernet0</text>
    <text x="9" y="5">ip address  192.168.1.1 255.255.255.0</text><text x="1" y="6">router rip</text>
    <text x="1" y="7">R1#show ip nat translations</text><text x="1" y="8">Pro Inside global</text>
    <text x="1" y="9">router ID</text><text x="1" y="10">R1#</text></svg>)";
  std::vector<std::string> found;
  for (const auto& t : TaughtBy(q, ExhibitLines(svg), words)) found.push_back(t.command + " | " + t.by);
  const std::string exhibit = " | the exhibit vantry/exhibits/exam9-rip.svg";
  const std::vector<std::string> expected = {
      "network 10.0.0.0 | a key",      "show ip route | a key",
      "router rip | the stem",         "debug ip rip | the stem",
      "router rip | the stem",         "network 10.0.0.0 | the stem",
      "show running-config" + exhibit, "ip address 192.168.1.1 255.255.255.0" + exhibit,
      "router rip" + exhibit,          "show ip nat translations" + exhibit};
  EXPECT_EQ(found, expected);
}

// A refused command is allowed only as README tells it: the floating static
// route is, the refused trunk mode line no entry covers.
TEST(TaughtCommandCheck, KnowsTheCommandsReadmeSaysAreAnsweredOtherwise) {
  const auto items = ReadmeLimits();
  ASSERT_FALSE(items.empty());
  for (const auto& known : kAnsweredOtherwise) {
    SCOPED_TRACE(known.example);
    EXPECT_TRUE(
        std::any_of(items.begin(), items.end(), [&](const std::string& i) { return i.rfind(known.item, 0) == 0; }))
        << "README's \"What it does not do\" has no item \"" << known.item << "...\"";
    EXPECT_EQ(ListedAsAnsweredOtherwise(known.example), &known);
    EXPECT_FALSE(TakenSomewhere(known.example)) << "taken now: the limit is lifted, and README and this list follow it";
  }
  EXPECT_FALSE(ListedAsAnsweredOtherwise("ip route 10.5.0.0 255.255.0.0 192.168.1.2"));
  EXPECT_FALSE(ListedAsAnsweredOtherwise("switchport mode access"));
}

// A question as its source holds it, named by its file and the line of its
// first text line.
struct SourceQuestion {
  vantrydb::BankQuestion q;
  std::string where;
};

// The questions of the exam folders under `root`, as their sources hold
// them, each named by its folder, file and line.
std::vector<SourceQuestion> SourceQuestions(const fs::path& root, const std::vector<int>& exams) {
  std::vector<SourceQuestion> out;
  for (int exam : exams) {
    const fs::path dir = root / ("exam" + std::to_string(exam));
    for (auto& q : vantrydb::ReadQuestionBank(dir).questions) {
      std::string where = (dir.filename() / q.file.filename()).generic_string() + ":" + std::to_string(q.line + 1);
      out.push_back({std::move(q), std::move(where)});
    }
  }
  return out;
}

// What typing the commands of `questions` found.
struct TypedCommands {
  std::map<std::string, bool> taken;  // each command typed once: taken somewhere
  std::set<std::string> by;           // where questions named them
  std::vector<std::string> faults;    // refused and not told in README
};

TypedCommands TypeTaughtCommands(const std::vector<SourceQuestion>& questions) {
  common::SetDataDir(testsupport::DataDir());
  static const auto words = CommandWords();
  TypedCommands out;
  std::map<std::string, std::vector<std::string>> exhibits;  // each read once
  for (const auto& [q, where] : questions) {
    if (!q.exhibit.empty() && !exhibits.count(q.exhibit)) {
      std::string svg;
      auto file = exam::ExhibitFile(q.exhibit);
      if (!file || !common::ReadTextFile(*file, svg)) out.faults.push_back(where + ": no exhibit " + q.exhibit);
      exhibits[q.exhibit] = ExhibitLines(svg);
    }
    for (const auto& t : TaughtBy(q, q.exhibit.empty() ? std::vector<std::string>{} : exhibits[q.exhibit], words)) {
      auto [at, fresh] = out.taken.try_emplace(t.command, false);
      if (fresh) at->second = TakenSomewhere(t.command);
      out.by.insert(t.by.substr(0, t.by.find(' ', 4)));
      if (!at->second && !ListedAsAnsweredOtherwise(t.command))
        out.faults.push_back(where + " teaches \"" + t.command + "\" (" + t.by +
                             "), which the simulator refuses, and README's \"What it does not do\" does not tell it");
    }
  }
  return out;
}

// A question that teaches a refused command is named by its file and line,
// unless README tells the learner of that command.
TEST(TaughtCommandCheck, NamesTheQuestionThatTeachesARefusedCommand) {
  const testsupport::ScratchDir scratch("taught-commands");
  fs::create_directories(scratch.path() / "exam9");
  std::ofstream(scratch.path() / "exam9" / "04-routing.txt")
      << "category: Routing\n\n"
         "question:\nWhich command keeps a static route to 10.5.0.0/16 as a backup of OSPF's?\n"
         "- ip route 10.5.0.0 255.255.0.0 192.168.1.2\n+ ip route 10.5.0.0 255.255.0.0 192.168.1.2 130\n"
         "- ip route 10.5.0.0 255.255.0.0 192.168.1.2 1\n- router ospf 1\n"
         "explanation: A distance above OSPF's 110 keeps the static route out of the table while OSPF's is there.\n\n"
         "question:\nAfter \"interface fastethernet 0/1\", which line makes the port an access port?\n"
         "- switchport mode trunk\n+ switchport mode access\n- switchport access vlan 1\n- no shutdown\n"
         "explanation: An access port carries one VLAN; a trunk carries many.\n";
  auto typed = TypeTaughtCommands(SourceQuestions(scratch.path(), {9}));
  EXPECT_EQ(typed.faults, (std::vector<std::string>{
                              "exam9/04-routing.txt:12 teaches \"switchport mode access\" (a key), which the simulator "
                              "refuses, and README's \"What it does not do\" does not tell it"}));
  EXPECT_EQ(typed.taken.size(), 3u) << "the keys and the stem's command, not the distractors";
}

TEST(TaughtCommands, EveryCommandAQuestionNamesIsTakenOrToldInReadme) {
  auto typed = TypeTaughtCommands(SourceQuestions(VANTRY_QUESTION_SOURCES, WrittenExams()));
  for (const auto& fault : typed.faults) ADD_FAILURE() << fault;
  // Too few commands found would mean the reading of the questions broke.
  EXPECT_GE(typed.taken.size(), 60u);
  EXPECT_EQ(typed.by, (std::set<std::string>{"a key", "the stem", "the exhibit"}));
}

}  // namespace
