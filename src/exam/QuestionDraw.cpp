#include "exam/QuestionDraw.h"

#include <chrono>
#include <cmath>
#include <random>
#include <unordered_set>

#include "exam/ExamState.h"
#include "exam/QuestionDb.h"

namespace exam::QuestionDraw {

bool PickRandomQuestions(common::Db& db, int exam, int count, common::Ui& ui, std::optional<std::uint64_t> seed) {
  std::string table = db.Ident(ExamTable(exam));
  common::Transaction tx(db);
  db.Exec("DELETE FROM tblRandom");
  auto ids = db.Query("SELECT ID FROM " + table);
  if (static_cast<long long>(ids.size()) < count) {
    tx.Commit();
    ui.Tell("Request is greated than the total number of records.", kAppTitle);
    return false;
  }
  // The range is the lowest to the highest ID, not the first and last rows
  // stored: a table stored out of order would otherwise leave questions
  // outside the range that a full draw waits for forever.
  std::unordered_set<long long> present;
  long long low = 0, high = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    long long id = ids.At(i, 0).Int();
    present.insert(id);
    if (i == 0 || id < low) low = id;
    if (i == 0 || id > high) high = id;
  }
  std::mt19937_64 rng(seed ? *seed
                           : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::unordered_set<long long> drawn;
  for (int i = 1; i <= count; ++i) {
    for (;;) {
      long long id = static_cast<long long>(std::floor(uniform(rng) * static_cast<double>(high - low + 1) + low));
      if (id > high) id = high;  // a value of r within rounding of 1
      if (!present.count(id) || drawn.count(id)) continue;
      drawn.insert(id);
      db.Exec("INSERT INTO tblRandom (sl_no, Id) VALUES (?, ?)", {i, id});
      break;
    }
  }
  tx.Commit();
  return true;
}

}  // namespace exam::QuestionDraw
