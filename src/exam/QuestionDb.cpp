#include "exam/QuestionDb.h"

#include <map>
#include <set>
#include <system_error>

#include "common/Paths.h"
#include "common/Text.h"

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

void Copy(const fs::path& shipped, const fs::path& user) {
  std::error_code ec;
  fs::create_directories(user.parent_path(), ec);
  fs::path tmp = user;
  tmp += ".tmp";
  if (!fs::copy_file(shipped, tmp, fs::copy_options::overwrite_existing, ec))
    throw common::DbError("cannot copy the question database to " + user.string() + ": " + ec.message());
  fs::rename(tmp, user, ec);
  if (ec) throw common::DbError("cannot copy the question database to " + user.string() + ": " + ec.message());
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
  } catch (const common::DbError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

fs::path QuestionDatabase(std::string* replaced) {
  fs::path shipped = ShippedQuestionDatabase();
  fs::path user = UserQuestionDatabase();
  std::error_code ec;
  bool stale = !fs::exists(user, ec) ||
               (fs::exists(shipped, ec) && fs::last_write_time(shipped, ec) > fs::last_write_time(user, ec));
  if (!stale) {
    // A copy damaged on the disk or by hand would fail the candidate at
    // every start, however new it is: it is put aside and made afresh.
    auto damage = QuestionDatabaseDamage(user, fs::exists(shipped, ec) ? shipped : user);
    if (!damage) return user;
    if (!fs::exists(shipped, ec))
      throw common::DbError("the question database " + user.string() + " is damaged (" + *damage +
                            ") and the shipped one " + shipped.string() + " is missing");
    fs::path aside = user;
    aside += ".damaged";
    fs::rename(user, aside, ec);
    if (replaced)
      *replaced = "The question database " + user.string() + " was damaged (" + *damage +
                  "), so it was replaced by the shipped copy" +
                  (ec ? std::string() : "; the damaged file was kept as " + aside.string()) +
                  ". The answers of an exam that was not finished are lost.";
  }
  if (!fs::exists(shipped, ec)) throw common::DbError("the question database " + shipped.string() + " is missing");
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
