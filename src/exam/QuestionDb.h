// The question database: shipped read-only, used through a copy in the
// user's folder, because the candidate's answers, the draw and the last
// category results are kept in it between runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/Db.h"

namespace exam {

inline constexpr const char* kQuestionDbFile = "vantry802_09.db";

std::filesystem::path ShippedQuestionDatabase();
// Where the user's copy is kept.
std::filesystem::path UserQuestionDatabase();
// The user's copy; made from the shipped file when it is missing, older or
// damaged. A damaged copy is kept aside (".damaged") and `replaced`, when
// given, says so and why, for the user to be told.
std::filesystem::path QuestionDatabase(std::string* replaced = nullptr);
common::Db OpenQuestionDb(std::string* replaced = nullptr);
// What is wrong with a question database: unreadable, failing its check,
// or lacking a table or column of `reference`; nullopt when it is sound.
std::optional<std::string> QuestionDatabaseDamage(const std::filesystem::path& file,
                                                  const std::filesystem::path& reference);

// The question table of exam 1 to 3 and its answer key; any other number
// throws, so only these names ever reach SQL.
std::string ExamTable(int exam);
std::string KeyTable(int exam);

// What the database says of the exams it holds, shown on the card before an
// exam starts.
struct TestInformation {
  std::string name;
  std::string author;
  std::string copyright;
  std::string description;
  std::string disclaimer;
  std::string questionCount;
};
// The first row of "Test Information"; nothing when the table is empty.
std::optional<TestInformation> ReadTestInformation(common::Db& db);

}  // namespace exam
