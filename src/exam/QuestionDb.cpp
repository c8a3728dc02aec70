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

}  // namespace exam
