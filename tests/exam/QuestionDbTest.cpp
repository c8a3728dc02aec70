// The shipped question database as the exams rely on it, and the user's
// copy in which the answers are kept.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "ExamSupport.h"
#include "QuestionBank.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "exam/ExamState.h"
#include "exam/Question.h"
#include "exam/QuestionDb.h"
#include "exam/QuestionDraw.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace {

TEST(QuestionDatabase, EveryExamHoldsItsQuestionsWithAKeyAndValidCategories) {
  auto db = examtest::QuestionDbCopy();
  int categories = static_cast<int>(db.Scalar("SELECT COUNT(*) FROM cat")->Int());
  ASSERT_GE(categories, 5);
  ASSERT_LE(categories, 10);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM cat WHERE catid NOT BETWEEN 0 AND ?", {categories - 1})->Int(), 0);
  EXPECT_EQ(db.Scalar("SELECT number_of_questions FROM \"Test Information\"")->Int(), exam::kExamQuestionCount);
  for (int exam = 1; exam <= 3; ++exam) {
    SCOPED_TRACE(exam);
    std::string e = exam::ExamTable(exam), k = exam::KeyTable(exam);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM " + e)->Int(), exam::kExamQuestionCount);
    // IDs rise with the stored order, and exam and key hold the same questions.
    EXPECT_EQ(
        db.Scalar("SELECT COUNT(*) FROM " + e + " a JOIN " + e + " b ON a.rowid < b.rowid AND a.ID >= b.ID")->Int(), 0);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM " + e + " JOIN " + k + " USING (ID) WHERE " + e + ".question = " + k +
                        ".question AND " + e + ".answer1 = " + k + ".answer1")
                  ->Int(),
              exam::kExamQuestionCount);
    // Nobody has answered yet; every key has a right choice, and the type says how many.
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM " + e +
                        " WHERE correctanswer1 + correctanswer2 + correctanswer3 + "
                        "correctanswer4 > 0")
                  ->Int(),
              0);
    auto keys = db.Query(
        "SELECT ID, correctanswer1 + correctanswer2 + correctanswer3 + correctanswer4, question_type, "
        "catID, answer1, answer2, answer3, answer4, explanation, diagram1 FROM " +
        k);
    std::set<long long> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      SCOPED_TRACE(keys.At(i, 0).Int());
      auto right = keys.At(i, 1).Int();
      EXPECT_GE(right, 1);
      EXPECT_EQ(exam::UsesOptionButtons(keys.At(i, 2).Text()), right == 1);
      seen.insert(keys.At(i, 3).Int());
      std::set<std::string> choices{keys.At(i, 4).Text(), keys.At(i, 5).Text(), keys.At(i, 6).Text(),
                                    keys.At(i, 7).Text()};
      EXPECT_EQ(choices.size(), 4u) << "choices repeat";
      EXPECT_FALSE(keys.At(i, 8).Text().empty());
      if (!keys.At(i, 9).IsNull()) {
        auto pic = exam::ExhibitFile(keys.At(i, 9).Text());
        ASSERT_TRUE(pic);
        EXPECT_TRUE(std::filesystem::exists(*pic));
      }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), categories) << "every category in every exam";
  }
}

TEST(QuestionDatabase, TheUserCopyKeepsAnswersUntilTheShippedFileChanges) {
  examtest::QuestionDbCopy();
  const testsupport::ScratchDir home("vantry-userdb");
  common::SetUserDir(home.path());
  {
    auto db = exam::OpenQuestionDb();
    examtest::Answer(db, "IIS_Exam1", 1, true, false, false, false);
  }
  {
    auto db = exam::OpenQuestionDb();
    EXPECT_EQ(db.Scalar("SELECT correctanswer1 FROM IIS_Exam1 WHERE ID = 1")->Int(), 1);
  }
  // A newer shipped file replaces the copy.
  auto user = exam::QuestionDatabase();
  std::filesystem::last_write_time(
      user, std::filesystem::last_write_time(exam::ShippedQuestionDatabase()) - std::chrono::hours(1));
  auto db = exam::OpenQuestionDb();
  EXPECT_EQ(db.Scalar("SELECT correctanswer1 FROM IIS_Exam1 WHERE ID = 1")->Int(), 0);
}

// A user copy damaged on the disk or by hand (cut short, overwritten by
// random bytes or text, a table or a column gone, rows an exam needs gone,
// no file at all) is told of by name and replaced by the shipped copy,
// though it is newer; the damaged file is kept aside. A pipe in its place
// is not waited on.
TEST(QuestionDatabase, ADamagedUserCopyIsToldOfAndReplacedThoughNewer) {
  testsupport::Deadline deadline(120, "QuestionDatabase: a pipe in place of the user's copy was waited on");
  namespace fs = std::filesystem;
  examtest::QuestionDbCopy();  // the data folder
  const testsupport::ScratchDir home("vantry-damaged-db");
  common::SetUserDir(home.path());
  const fs::path user = exam::QuestionDatabase();
  const auto size = fs::file_size(user);
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* why;
  };
  auto sql = [&](const char* statement) {
    return [&user, statement] {
      common::Db db = common::Db::OpenFile(user.string());
      db.Exec(statement);
    };
  };
  const Case cases[] = {
      {"cut short", [&] { fs::resize_file(user, size / 3); }, ""},
      {"random bytes",
       [&] {
         std::ofstream out(user, std::ios::binary | std::ios::trunc);
         for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>((i * 7919 + 13) % 251));
       },
       ""},
      {"a table dropped", sql("DROP TABLE tblRandom"), "no table tblrandom"},
      {"a column dropped", sql("ALTER TABLE IIS_Exam22 DROP COLUMN explanation"),
       "table iis_exam22 has no column explanation"},
      // Every question would be scored wrong, and the review would find none.
      {"the answer keys emptied", sql("DELETE FROM IIS_Exam22"),
       "its table IIS_Exam22 holds no answer key for 108 of the questions of IIS_Exam2"},
      {"a key without a right choice",
       sql("UPDATE IIS_Exam33 SET correctanswer1 = 0, correctanswer2 = 0, correctanswer3 = 0, correctanswer4 = 0 "
           "WHERE ID = (SELECT MIN(ID) FROM IIS_Exam33)"),
       "its table IIS_Exam33 marks no right choice for 1 of the questions of IIS_Exam3"},
      {"a question gone", sql("DELETE FROM IIS_Exam1 WHERE ID = (SELECT MAX(ID) FROM IIS_Exam1)"),
       "its table IIS_Exam1 holds 107 questions, fewer than the 108 an exam draws"},
      {"UTF-16 text in its place",
       [&] { std::ofstream(user, std::ios::binary | std::ios::trunc) << std::string("\xFF\xFE[\0a\0]\0", 8); }, ""},
      {"a pipe in its place",
       [&] {
         fs::remove(user);
         ASSERT_EQ(::mkfifo(user.c_str(), 0600), 0);
       },
       "it is no regular file but a named pipe (FIFO)"},
      {"a folder in its place",
       [&] {
         fs::remove(user);
         fs::create_directory(user);
       },
       "it is no regular file but a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(fs::path(user.string() + ".damaged"));
    exam::QuestionDatabase();
    {
      auto before = exam::OpenQuestionDb();
      examtest::Answer(before, "IIS_Exam1", 1, true, false, false, false);
    }
    c.damage();
    // Newer than the shipped file: only its damage has it replaced.
    fs::last_write_time(user, fs::last_write_time(exam::ShippedQuestionDatabase()) + std::chrono::hours(1));
    std::string told;
    auto db = exam::OpenQuestionDb(&told);
    EXPECT_NE(told.find("The question database " + user.string() + " was damaged ("), std::string::npos) << told;
    EXPECT_NE(told.find(c.why), std::string::npos) << told;
    EXPECT_NE(told.find("kept as " + user.string() + ".damaged"), std::string::npos) << told;
    EXPECT_TRUE(fs::exists(user.string() + ".damaged"));
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM IIS_Exam1")->Int(), exam::kExamQuestionCount);
    EXPECT_EQ(db.Scalar("SELECT correctanswer1 FROM IIS_Exam1 WHERE ID = 1")->Int(), 0);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM IIS_Exam22")->Int(), exam::kExamQuestionCount);
    std::string again;
    exam::OpenQuestionDb(&again);
    EXPECT_EQ(again, "");
  }
}

// Question IDs far apart are no damage: the copy is kept, and an exam is
// drawn from it at once. A shipped file that is a pipe is not waited on.
TEST(QuestionDatabase, FarApartIdsAreKeptAndAShippedPipeIsNotWaitedOn) {
  testsupport::Deadline deadline(60, "QuestionDatabase: far-apart IDs or a shipped pipe were waited on");
  namespace fs = std::filesystem;
  examtest::QuestionDbCopy();  // the data folder
  const testsupport::ScratchDir home("vantry-far-apart");
  common::SetUserDir(home / "user");
  const fs::path user = exam::QuestionDatabase();
  {
    common::Db db = common::Db::OpenFile(user.string());
    const long long low = db.Scalar("SELECT MIN(ID) FROM IIS_Exam1")->Int();
    const long long high = db.Scalar("SELECT MAX(ID) FROM IIS_Exam1")->Int();
    for (auto [from, to] : {std::pair<long long, long long>{high, 20260101}, {low, -9000000000000000000}})
      for (const char* table : {"IIS_Exam1", "IIS_Exam11"})
        db.Exec(std::string("UPDATE ") + table + " SET ID = ? WHERE ID = ?", {to, from});
  }
  fs::last_write_time(user, fs::last_write_time(exam::ShippedQuestionDatabase()) + std::chrono::hours(1));
  std::string told;
  auto db = exam::OpenQuestionDb(&told);
  EXPECT_EQ(told, "");
  examtest::RecordingUi ui;
  ASSERT_TRUE(exam::QuestionDraw::PickRandomQuestions(db, 1, exam::kExamQuestionCount, ui));
  EXPECT_EQ(db.Scalar("SELECT COUNT(DISTINCT Id) FROM tblRandom WHERE Id IN (20260101, -9000000000000000000)")->Int(),
            2);

  const fs::path data = common::DataDir();
  fs::create_directories(home / "data" / "vantry");
  ASSERT_EQ(::mkfifo((home / "data" / "vantry" / exam::kQuestionDbFile).c_str(), 0600), 0);
  common::SetDataDir(home / "data");
  common::SetUserDir(home / "fresh");
  try {
    exam::QuestionDatabase();
    ADD_FAILURE() << "a pipe taken for the shipped database";
  } catch (const common::DbError& e) {
    EXPECT_NE(std::string(e.what()).find("it is no regular file but a named pipe"), std::string::npos) << e.what();
  }
  common::SetDataDir(data);
}

// Each field of the start card comes from its own column, the first row
// only; a database without the row leaves the card empty.
TEST(QuestionDatabase, TheTestInformationCardReadsTheFirstRowColumnByColumn) {
  auto db = examtest::QuestionDbCopy();
  auto info = exam::ReadTestInformation(db);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->name, "Vantry Practice Exam");
  EXPECT_EQ(info->author, "The Vantry authors");
  EXPECT_EQ(info->copyright, "2026");
  EXPECT_TRUE(info->description.starts_with("Three practice exams")) << info->description;
  EXPECT_TRUE(info->disclaimer.starts_with("This practice test is for self-study only.")) << info->disclaimer;
  EXPECT_EQ(info->questionCount, std::to_string(exam::kExamQuestionCount));

  db.Exec("INSERT INTO \"Test Information\" VALUES ('Second', 'b', 'c', 'd', 'e', 1)");
  EXPECT_EQ(exam::ReadTestInformation(db)->name, "Vantry Practice Exam");
  db.Exec("DELETE FROM \"Test Information\"");
  EXPECT_FALSE(exam::ReadTestInformation(db));
}

TEST(QuestionDatabase, OnlyTheSixQuestionTablesCanBeNamed) {
  EXPECT_EQ(exam::ExamTable(2), "IIS_Exam2");
  EXPECT_EQ(exam::KeyTable(3), "IIS_Exam33");
  EXPECT_THROW(exam::ExamTable(0), common::DbError);
  EXPECT_THROW(exam::KeyTable(4), common::DbError);
}

// Taking and reviewing an exam name the same exam; a number that is no exam
// starts nothing.
TEST(ExamModes, TakingAndReviewingNameTheSameExam) {
  for (int exam = 1; exam <= 3; ++exam) {
    SCOPED_TRACE(exam);
    EXPECT_EQ(exam::ExamOf(exam::Taking(exam)), exam);
    EXPECT_EQ(exam::ExamOf(exam::Reviewing(exam)), exam);
    EXPECT_TRUE(exam::IsTaking(exam::Taking(exam)));
    EXPECT_FALSE(exam::IsReviewing(exam::Taking(exam)));
    EXPECT_TRUE(exam::IsReviewing(exam::Reviewing(exam)));
    EXPECT_FALSE(exam::IsTaking(exam::Reviewing(exam)));
  }
  for (int notAnExam : {0, 4, 11, -1}) {
    EXPECT_EQ(exam::Taking(notAnExam), exam::Mode::None) << notAnExam;
    EXPECT_EQ(exam::Reviewing(notAnExam), exam::Mode::None) << notAnExam;
  }
  EXPECT_EQ(exam::ExamOf(exam::Mode::None), 0);
  EXPECT_FALSE(exam::IsTaking(exam::Mode::None));
  EXPECT_FALSE(exam::IsReviewing(exam::Mode::None));
}

}  // namespace

namespace {

TEST(QuestionBankSource, AFaultyQuestionIsRefusedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"category: A\n\nquestion:\nQ?\n- a\n- b\n- c\n- d\nexplanation: e\n", "no choice is marked right"},
      {"category: A\n\nquestion:\nQ?\n+ a\n- b\n- c\nexplanation: e\n", "exactly four choices"},
      {"question:\nQ?\n+ a\n- b\n- c\n- d\nexplanation: e\n", "before any category"},
      {"category: A\n\nquestion:\nQ?\n+ a\n- b\n- c\n- d\n", "without explanation"},
  };
  const testsupport::ScratchDir scratch("vantry-bank");
  const std::filesystem::path dir = scratch / "bank";
  for (auto& [source, why] : cases) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A sound file before it: its category does not take the next file's questions.
    common::WriteTextLines(dir / "a.txt", {"category: Z\n\nquestion:\nZ?\n+ a\n- b\n- c\n- d\nexplanation: e\n"});
    common::WriteTextLines(dir / "bank.txt", {source});
    try {
      vantrydb::ReadQuestionBank(dir);
      ADD_FAILURE() << "accepted: " << source;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("bank.txt:"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
