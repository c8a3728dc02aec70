// A candidate who answers every question by a rule instead of knowledge:
// always the same place, or always the longest choice. None of these rules
// may score more than chance and a little over it on any exam, or the
// exam measures a habit of its authors rather than what the candidate knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ExamSupport.h"
#include "exam/ExamState.h"
#include "exam/QuestionDb.h"

namespace {

// Guessing at random scores about 250 of 1000; a rule may be a little lucky,
// but not by this much.
constexpr double kMostByRule = 280;

struct Keyed {
  std::vector<std::string> choices;
  std::vector<bool> keys;
  int KeyCount() const { return static_cast<int>(std::count(keys.begin(), keys.end(), true)); }
};

std::vector<Keyed> KeyedQuestions(common::Db& db, int exam) {
  auto rows = db.Query(
      "SELECT answer1, answer2, answer3, answer4, correctanswer1, correctanswer2, correctanswer3, correctanswer4 "
      "FROM " +
      db.Ident(exam::KeyTable(exam)) + " ORDER BY ID");
  std::vector<Keyed> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Keyed q;
    for (std::size_t c = 0; c < 4; ++c) {
      q.choices.push_back(rows.At(i, c).Text());
      q.keys.push_back(rows.At(i, 4 + c).Int() != 0);
    }
    out.push_back(std::move(q));
  }
  return out;
}

// A question is right only when exactly its keys are ticked, as the score
// sheet counts it. A rule picks a set of as many choices as the question
// asks for; `picks` lists the sets it may pick, all alike likely, and the
// result is the chance that the rule answers right.
double ChanceRight(const Keyed& q, const std::vector<std::vector<bool>>& picks) {
  if (picks.empty()) return 0;
  return static_cast<double>(std::count(picks.begin(), picks.end(), q.keys)) / static_cast<double>(picks.size());
}

// Every set of `n` of the four choices.
std::vector<std::vector<bool>> SetsOf(int n) {
  std::vector<std::vector<bool>> sets;
  for (int mask = 0; mask < 16; ++mask) {
    std::vector<bool> s(4);
    for (int c = 0; c < 4; ++c) s[static_cast<std::size_t>(c)] = (mask >> c) & 1;
    if (std::count(s.begin(), s.end(), true) == n) sets.push_back(s);
  }
  return sets;
}

// Always the choice at `place`; where two are asked for, that one and
// another at random.
double AlwaysPlace(const Keyed& q, std::size_t place) {
  std::vector<std::vector<bool>> picks;
  for (auto& s : SetsOf(q.KeyCount()))
    if (s[place]) picks.push_back(s);
  return ChanceRight(q, picks);
}

// Always the longest choice (the longest ones where more are asked for),
// at random among choices of the same length.
double AlwaysLongest(const Keyed& q) {
  std::vector<std::vector<bool>> picks;
  for (auto& s : SetsOf(q.KeyCount())) {
    bool longest = true;
    for (std::size_t in = 0; in < 4; ++in)
      for (std::size_t out = 0; out < 4; ++out)
        if (s[in] && !s[out] && q.choices[in].size() < q.choices[out].size()) longest = false;
    if (longest) picks.push_back(s);
  }
  return ChanceRight(q, picks);
}

struct Rule {
  const char* name;
  std::function<double(const Keyed&)> chance;
};

const Rule kRules[] = {
    {"always choice A", [](const Keyed& q) { return AlwaysPlace(q, 0); }},
    {"always choice B", [](const Keyed& q) { return AlwaysPlace(q, 1); }},
    {"always choice C", [](const Keyed& q) { return AlwaysPlace(q, 2); }},
    {"always choice D", [](const Keyed& q) { return AlwaysPlace(q, 3); }},
    {"always the longest choice", AlwaysLongest},
};

// The score out of 1000 that a rule can expect: every question of the exam
// is as likely as any other to be among the questions drawn, and the score
// is the share of drawn questions answered right.
double ExpectedScore(const std::vector<Keyed>& questions, const Rule& rule) {
  double right = 0;
  for (const auto& q : questions) right += rule.chance(q);
  return 1000 * right / static_cast<double>(questions.size());
}

TEST(GuessingByRule, NoRuleScoresAboveTheMarkOnAnyExam) {
  common::Db db = examtest::QuestionDbCopy();
  for (int exam = 1; exam <= 3; ++exam) {
    auto questions = KeyedQuestions(db, exam);
    ASSERT_GE(questions.size(), static_cast<std::size_t>(exam::kExamQuestionCount)) << "exam " << exam;
    for (const auto& rule : kRules) {
      double score = ExpectedScore(questions, rule);
      EXPECT_LE(score, kMostByRule) << "exam " << exam << ": " << rule.name << " scores " << static_cast<int>(score)
                                    << " of 1000 on average";
    }
  }
}

// The rules themselves, on questions whose answer is plain to see.
TEST(GuessingByRule, CountsTiesAndTwoKeyQuestionsAsTheScoreSheetDoes) {
  Keyed single{{"aa", "bbbb", "cc", "d"}, {false, true, false, false}};
  Keyed tie{{"aaa", "bbb", "c", "d"}, {true, false, false, false}};
  Keyed two{{"aaaa", "b", "cccc", "dd"}, {true, false, true, false}};
  Keyed twoTie{{"aaaa", "bb", "cc", "d"}, {true, true, false, false}};
  EXPECT_EQ(AlwaysLongest(single), 1.0);
  EXPECT_EQ(AlwaysLongest(tie), 0.5);
  EXPECT_EQ(AlwaysLongest(two), 1.0);
  EXPECT_EQ(AlwaysLongest(twoTie), 0.5);
  EXPECT_EQ(AlwaysPlace(single, 1), 1.0);
  EXPECT_EQ(AlwaysPlace(single, 0), 0.0);
  EXPECT_DOUBLE_EQ(AlwaysPlace(two, 0), 1.0 / 3);
  EXPECT_EQ(AlwaysPlace(two, 1), 0.0);
  EXPECT_DOUBLE_EQ(ExpectedScore({single, tie, two, twoTie}, kRules[4]), 750.0);
}

}  // namespace
