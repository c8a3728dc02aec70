/*
 * Fetches the key-table row for the question most recently named in showans, in the exam that the
 * mode belongs to.
 */
#include "exam/NamedAnswer.h"

#include "exam/ExamState.h"
#include "exam/QuestionDb.h"

namespace exam {

std::optional<Question> NamedAnswer::ShownAnswer(common::Db& db, Mode examMode) {
  // The table name goes through db.Ident before it is spliced into the SQL. The showans row with
  // the highest sl wins.
  std::string key = db.Ident(KeyTable(ExamOf(examMode)));
  auto rs = db.Query("SELECT " + QuestionColumns(key) + " FROM " + key + " INNER JOIN showans ON " + key +
                     ".ID = showans.id ORDER BY showans.sl DESC LIMIT 1");
  if (rs.Empty()) return std::nullopt;
  return ReadQuestion(rs, 0);
}

}  // namespace exam
