// The addressing questions the build works out, over many seeds: what a
// candidate reads about them must match the choices on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "AddressQuestions.h"

namespace {

// The explanation's words about the choice `choice`: each wrong choice is
// named where a sentence part begins, followed by what it is.
bool Speaks(const std::string& explanation, const std::string& choice) {
  for (const char* before : {", ", "; ", "; and "})
    if (explanation.find(before + choice + " ") != std::string::npos) return true;
  return false;
}

TEST(AddressQuestions, ExplanationsNameTheAnswerAndSpeakOfEveryChoiceShown) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::set<std::string> used;
    for (const auto& q : vantrydb::AddressQuestions(14, 1, seed, used)) {
      SCOPED_TRACE(q.question);
      ASSERT_EQ(std::count(q.right.begin(), q.right.end(), true), 1);
      EXPECT_EQ(std::set<std::string>(q.answers.begin(), q.answers.end()).size(), 4u);
      std::size_t key = static_cast<std::size_t>(std::find(q.right.begin(), q.right.end(), true) - q.right.begin());
      EXPECT_NE(q.explanation.find("The answer is " + q.answers[key] + "."), std::string::npos) << q.explanation;
      auto others = q.explanation.substr(q.explanation.find("Of the other choices"));
      for (std::size_t c = 0; c < 4; ++c) {
        if (c == key) continue;
        EXPECT_TRUE(Speaks(others, q.answers[c])) << q.answers[c] << "\n  " << q.explanation;
      }
    }
  }
}

TEST(AddressQuestions, ThoseTheExamDoesNotWantAreLeftOut) {
  // As if the written questions already keyed every mask and address that
  // ends in 0: the build must still fill the exam, with other answers.
  auto unwanted = [](const vantrydb::BankQuestion& q) {
    for (std::size_t c = 0; c < 4; ++c)
      if (q.right[c] && q.answers[c].back() == '0') return true;
    return false;
  };
  std::set<std::string> used;
  auto questions = vantrydb::AddressQuestions(12, 1, 7919u, used, unwanted);
  ASSERT_EQ(questions.size(), 12u);
  for (const auto& q : questions) EXPECT_FALSE(unwanted(q)) << q.question;
}

}  // namespace
