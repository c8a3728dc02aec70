#include "exam/QuestionDraw.h"

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "exam/ExamState.h"
#include "exam/QuestionDb.h"

namespace exam::QuestionDraw {

bool PickRandomQuestions(common::Db& db, int exam, int count, common::Ui& ui, std::optional<std::uint64_t> seed) {
  std::string table = db.Ident(ExamTable(exam));
  common::Transaction tx(db);
  db.Exec("DELETE FROM tblRandom");
  auto rows = db.Query("SELECT DISTINCT ID FROM " + table + " WHERE ID IS NOT NULL ORDER BY ID");
  if (static_cast<long long>(rows.size()) < count) {
    tx.Commit();
    ui.Tell("Request is greated than the total number of records.", kAppTitle);
    return false;
  }
  // Each draw takes one of the questions not drawn yet, all alike likely: the
  // draw of an ID from the whole range with another try for every number
  // without a question or drawn before, only without the tries, whose number
  // grows with the distance between the IDs and has no bound.
  std::vector<long long> left;
  left.reserve(rows.size());
  for (auto& row : rows.rows) left.push_back(row[0].Int());
  std::mt19937_64 rng(seed ? *seed
                           : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (int i = 1; i <= count; ++i) {
    auto k = static_cast<std::size_t>(std::floor(uniform(rng) * static_cast<double>(left.size())));
    if (k >= left.size()) k = left.size() - 1;  // a value of r within rounding of 1
    db.Exec("INSERT INTO tblRandom (sl_no, Id) VALUES (?, ?)", {i, left[k]});
    left[k] = left.back();
    left.pop_back();
  }
  tx.Commit();
  return true;
}

}  // namespace exam::QuestionDraw
