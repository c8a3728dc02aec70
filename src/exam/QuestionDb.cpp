#include "exam/QuestionDb.h"

#include <system_error>

#include "common/Paths.h"

namespace exam {

namespace fs = std::filesystem;

fs::path ShippedQuestionDatabase() { return common::DataDir() / "vantry" / kQuestionDbFile; }

fs::path QuestionDatabase() {
  fs::path shipped = ShippedQuestionDatabase();
  fs::path user = common::UserDir() / "vantry" / kQuestionDbFile;
  std::error_code ec;
  bool stale = !fs::exists(user, ec) ||
               (fs::exists(shipped, ec) && fs::last_write_time(shipped, ec) > fs::last_write_time(user, ec));
  if (stale) {
    if (!fs::exists(shipped, ec)) throw common::DbError("the question database " + shipped.string() + " is missing");
    fs::create_directories(user.parent_path(), ec);
    fs::path tmp = user;
    tmp += ".tmp";
    if (!fs::copy_file(shipped, tmp, fs::copy_options::overwrite_existing, ec))
      throw common::DbError("cannot copy the question database to " + user.string() + ": " + ec.message());
    fs::rename(tmp, user, ec);
    if (ec) throw common::DbError("cannot copy the question database to " + user.string() + ": " + ec.message());
  }
  return user;
}

common::Db OpenQuestionDb() { return common::Db::OpenFile(QuestionDatabase().string()); }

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
