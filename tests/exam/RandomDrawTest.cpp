// The random draw: the right number of distinct questions of the exam, or
// the message and no draw when the exam has too few.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ExamSupport.h"
#include "exam/QuestionDraw.h"

namespace {

struct DrawCase {
  const char* name;
  std::vector<long long> ids;  // the exam table's IDs in stored order
  bool drawn;
};

std::vector<long long> Range(long long from, long long to, std::set<long long> skip = {}) {
  std::vector<long long> v;
  for (long long i = from; i <= to; ++i)
    if (!skip.count(i)) v.push_back(i);
  return v;
}

TEST(RandomDraw, DrawsDistinctQuestionsOrSaysThereAreTooFew) {
  std::vector<long long> reversed = Range(1, 108);
  std::reverse(reversed.begin(), reversed.end());
  const DrawCase cases[] = {
      {"exactly 108", Range(1, 108), true},
      {"gaps in the IDs", Range(1, 120, {3, 7, 20, 21, 22, 50, 64, 65, 90, 101, 110, 119}), true},
      {"stored out of order", reversed, true},
      {"107 questions", Range(1, 107), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = examtest::QuestionDbCopy();
    db.Exec("DELETE FROM IIS_Exam2");
    for (long long id : c.ids) db.Exec("INSERT INTO IIS_Exam2 (ID, question) VALUES (?, 'q')", {id});
    db.Exec("INSERT INTO tblRandom (sl_no, Id) VALUES (1, 9999)");
    examtest::RecordingUi ui;
    bool drawn = exam::QuestionDraw::PickRandomQuestions(db, 2, 108, ui);
    EXPECT_EQ(drawn, c.drawn);
    auto rs = db.Query("SELECT sl_no, Id FROM tblrandom ORDER BY sl_no");
    if (!c.drawn) {
      EXPECT_TRUE(rs.Empty());
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0], "Request is greated than the total number of records.");
      EXPECT_EQ(ui.titles[0], "Vantry");
      continue;
    }
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(rs.size(), 108u);
    std::set<long long> ids(c.ids.begin(), c.ids.end()), seen;
    for (std::size_t i = 0; i < rs.size(); ++i) {
      EXPECT_EQ(rs.At(i, 0).Int(), static_cast<long long>(i + 1));
      EXPECT_TRUE(ids.count(rs.At(i, 1).Int()));
      EXPECT_TRUE(seen.insert(rs.At(i, 1).Int()).second) << "drawn twice: " << rs.At(i, 1).Int();
    }
  }
}

TEST(RandomDraw, TheOrderChangesWithTheSeed) {
  auto db = examtest::QuestionDbCopy();
  examtest::RecordingUi ui;
  auto order = [&](std::uint64_t seed) {
    exam::QuestionDraw::PickRandomQuestions(db, 1, 108, ui, seed);
    std::vector<long long> v;
    auto rs = db.Query("SELECT Id FROM tblRandom ORDER BY sl_no");
    for (std::size_t i = 0; i < rs.size(); ++i) v.push_back(rs.At(i, 0).Int());
    return v;
  };
  EXPECT_EQ(order(1), order(1));
  EXPECT_NE(order(1), order(2));
}

}  // namespace
