// The random draw: the right number of distinct questions of the exam, or
// the message and no draw when the exam has too few.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "ExamSupport.h"
#include "exam/QuestionDraw.h"
#include "support/Deadline.h"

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

// Whatever the IDs are (far apart, at the ends of the whole numbers), a
// draw takes as long as the questions it draws: a deadline ends the program
// rather than let a draw that searches the range hang the suite.
TEST(RandomDraw, DrawsDistinctQuestionsOrSaysThereAreTooFew) {
  testsupport::Deadline deadline(60, "RandomDraw: a draw did not end");
  std::vector<long long> reversed = Range(1, 108);
  std::reverse(reversed.begin(), reversed.end());
  std::vector<long long> farApart = Range(1, 107), ends = Range(1, 106);
  farApart.push_back(20260101);
  ends.insert(ends.begin(), std::numeric_limits<long long>::min());
  ends.push_back(std::numeric_limits<long long>::max());
  const DrawCase cases[] = {
      {"exactly 108", Range(1, 108), true},
      {"gaps in the IDs", Range(1, 120, {3, 7, 20, 21, 22, 50, 64, 65, 90, 101, 110, 119}), true},
      {"stored out of order", reversed, true},
      {"one ID far from the others", farApart, true},
      {"IDs at both ends of the whole numbers", ends, true},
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

// Each draw takes any question not drawn yet, all alike likely, wherever
// its ID lies: the first of two questions drawn from three far apart is each
// of them about a third of the time.
TEST(RandomDraw, EveryQuestionIsAlikeLikelyWhereverItsIdLies) {
  auto db = examtest::QuestionDbCopy();
  db.Exec("DELETE FROM IIS_Exam3");
  for (long long id : {1LL, 2LL, 20260101LL}) db.Exec("INSERT INTO IIS_Exam3 (ID, question) VALUES (?, 'q')", {id});
  examtest::RecordingUi ui;
  std::map<long long, int> first;
  const int draws = 1200;
  for (int seed = 0; seed < draws; ++seed) {
    ASSERT_TRUE(exam::QuestionDraw::PickRandomQuestions(db, 3, 2, ui, static_cast<std::uint64_t>(seed)));
    ++first[db.Scalar("SELECT Id FROM tblRandom WHERE sl_no = 1")->Int()];
    EXPECT_EQ(db.Scalar("SELECT COUNT(DISTINCT Id) FROM tblRandom")->Int(), 2);
  }
  ASSERT_EQ(first.size(), 3u);
  for (auto& [id, n] : first) EXPECT_NEAR(n, draws / 3, draws / 15) << id;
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
