#include "exam/QuestionDb.h"

#include <map>
#include <set>
#include <system_error>

#include "common/FileKind.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "exam/ExamState.h"

namespace exam {

namespace fs = std::filesystem;

fs::path ShippedQuestionDatabase() { return common::DataDir() / "vantry" / kQuestionDbFile; }
fs::path UserQuestionDatabase() { return common::UserDir() / "vantry" / kQuestionDbFile; }

namespace {

// The columns of every table, by table, as the database lists them.
std::map<std::string, std::set<std::string>> Layout(common::Db& db) {
  std::map<std::string, std::set<std::string>> tables;
  for (auto& t : db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name").rows) {
    auto& columns = tables[common::ToLower(t[0].Text())];
    for (auto& c : db.Query("SELECT name FROM pragma_table_info(?)", {t[0].Text()}).rows)
      columns.insert(common::ToLower(c[0].Text()));
  }
  return tables;
}

// The shipped file copied over the user's, whole or not at all.
void Copy(const fs::path& shipped, const fs::path& user) {
  std::error_code ec;
  fs::create_directories(user.parent_path(), ec);
  std::string bytes, why;
  if (!common::ReadFileBytes(shipped, bytes, &why) || !common::WriteFileReplacing(user, bytes, &why))
    throw common::DbError("cannot copy the question database to " + user.string() + ": " + why);
}

// What the exams need of the rows: every exam table holds the questions an
// exam draws, and each of them its key with at least one right choice. A
// question without one would be scored wrong however it was answered, while
// the review, which joins the two, finds nothing wrong.
std::optional<std::string> MissingExamRows(common::Db& db) {
  for (int exam = 1; exam <= 3; ++exam) {
    const std::string e = ExamTable(exam), k = KeyTable(exam), et = db.Ident(e), kt = db.Ident(k);
    const auto questions = db.Scalar("SELECT COUNT(DISTINCT ID) FROM " + et + " WHERE ID IS NOT NULL")->Int();
    if (questions < kExamQuestionCount)
      return "its table " + e + " holds " + std::to_string(questions) + " questions, fewer than the " +
             std::to_string(kExamQuestionCount) + " an exam draws";
    const auto unkeyed = db.Scalar("SELECT COUNT(DISTINCT ID) FROM " + et + " WHERE ID IS NOT NULL AND ID NOT IN " +
                                   "(SELECT ID FROM " + kt + " WHERE ID IS NOT NULL)")
                             ->Int();
    if (unkeyed > 0)
      return "its table " + k + " holds no answer key for " + std::to_string(unkeyed) + " of the questions of " + e;
    const auto noRightChoice =
        db.Scalar("SELECT COUNT(*) FROM " + kt + " WHERE ID IN (SELECT ID FROM " + et +
                  ") AND COALESCE(correctanswer1, 0) = 0 AND COALESCE(correctanswer2, 0) = 0 AND "
                  "COALESCE(correctanswer3, 0) = 0 AND COALESCE(correctanswer4, 0) = 0")
            ->Int();
    if (noRightChoice > 0)
      return "its table " + k + " marks no right choice for " + std::to_string(noRightChoice) +
             " of the questions of " + e;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> QuestionDatabaseDamage(const fs::path& file, const fs::path& shipped) {
  try {
    common::Db copy = common::Db::OpenCopy(file.string());
    auto check = copy.Query("PRAGMA quick_check");
    if (check.Empty() || check.At(0, 0).Text() != "ok")
      return check.Empty() ? std::string("its check finds nothing") : check.At(0, 0).Text();
    common::Db reference = common::Db::OpenCopy(shipped.string());
    const auto have = Layout(copy);
    for (auto& [table, columns] : Layout(reference)) {
      auto it = have.find(table);
      if (it == have.end()) return "it has no table " + table;
      for (auto& column : columns)
        if (!it->second.count(column)) return "its table " + table + " has no column " + column;
    }
    return MissingExamRows(copy);
  } catch (const common::DbError& e) {
    return std::string(e.what());
  }
}

fs::path QuestionDatabase(std::string* replaced) {
  fs::path shipped = ShippedQuestionDatabase();
  fs::path user = UserQuestionDatabase();
  std::error_code ec;
  // Both files are asked what they are before anything opens them.
  const auto shippedFault = common::WhyNotAFile(shipped);
  const bool missing = common::KindOf(user) == common::FileKind::Missing;
  const bool stale = missing || (!shippedFault && fs::last_write_time(shipped, ec) > fs::last_write_time(user, ec));
  // A copy damaged on the disk or by hand would fail the candidate at every
  // start, however new it is: it is put aside and made afresh. One that is
  // no file at all (a pipe, a folder) could be neither read nor replaced.
  std::optional<std::string> damage;
  if (!missing) damage = common::WhyNotAFile(user);
  if (!missing && !damage && !stale) damage = QuestionDatabaseDamage(user, shippedFault ? user : shipped);
  if (!stale && !damage) return user;
  if (damage) {
    if (shippedFault)
      throw common::DbError("the question database " + user.string() + " is damaged (" + *damage +
                            ") and the shipped one " + shipped.string() + " cannot be used (" + *shippedFault + ")");
    fs::path aside = user;
    aside += ".damaged";
    fs::rename(user, aside, ec);
    if (replaced)
      *replaced = "The question database " + user.string() + " was damaged (" + *damage +
                  "), so it was replaced by the shipped copy" +
                  (ec ? std::string() : "; the damaged file was kept as " + aside.string()) +
                  ". The answers of an exam that was not finished are lost.";
  }
  if (shippedFault)
    throw common::DbError("the question database " + shipped.string() + " cannot be used: " + *shippedFault);
  Copy(shipped, user);
  return user;
}

common::Db OpenQuestionDb(std::string* replaced) { return common::Db::OpenFile(QuestionDatabase(replaced).string()); }

std::string ExamTable(int exam) {
  if (exam < 1 || exam > 3) throw common::DbError("no exam " + std::to_string(exam));
  return "IIS_Exam" + std::to_string(exam);
}

std::string KeyTable(int exam) { return ExamTable(exam) + std::to_string(exam); }

std::optional<TestInformation> ReadTestInformation(common::Db& db) {
  auto rs = db.Query(
      "SELECT test_name, author_name, copyright_date, test_description, test_disclaimer, number_of_questions FROM "
      "\"Test Information\" ORDER BY rowid LIMIT 1");
  if (rs.Empty()) return std::nullopt;
  return TestInformation{rs.At(0, 0).Text(), rs.At(0, 1).Text(), rs.At(0, 2).Text(),
                         rs.At(0, 3).Text(), rs.At(0, 4).Text(), rs.At(0, 5).Text()};
}

}  // namespace exam
