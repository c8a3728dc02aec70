// The build of the question database from one folder per exam: the tables
// it fills, and the faults in the sources it refuses with their file and line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "common/Db.h"
#include "common/TextFile.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Builds one question block of the source format: the text, one choice marked right with "+",
// three marked wrong with "-", an explanation, an optional exhibit line and a blank line after it.
// Every block carries the same four choice texts, so only the question text tells blocks apart.
std::string Question(const std::string& text, const std::string& exhibit = "") {
  return "question:\n" + text + "\n+ right\n- wrong 1\n- wrong 2\n- wrong 3\nexplanation: because.\n" +
         (exhibit.empty() ? "" : "exhibit: " + exhibit + "\n") + "\n";
}

// A source folder whose exams take six questions each.
class QuestionBuild : public ::testing::Test {
 protected:
  QuestionBuild() : dir(testsupport::NewScratchDir("vantry-build")) {
    fs::create_directories(dir / "src");
    fs::copy_file(fs::path(VANTRY_QUESTION_SOURCES) / "schema.sql", dir / "src" / "schema.sql");
    // An exam needs six questions, but Exam() writes only three per exam. The build test below
    // therefore finds three more rows per exam that no source file holds.
    common::WriteTextLines(dir / "src" / "test_information.txt", {"test_name: T", "number_of_questions: 6"});
  }
  ~QuestionBuild() override { fs::remove_all(dir); }

  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((dir / "src" / file).parent_path());
    common::WriteTextLines(dir / "src" / file, {text});
  }
  // The tag goes into every question text so that no two exams share a question. A build is
  // refused when one question text appears in two exams, as the "a question of exam 1 again" case
  // shows.
  void Exam(int n, const std::string& tag) {
    std::string e = "exam" + std::to_string(n) + "/";
    Write(e + "01-basics.txt",
          "category: Basics\n\n" + Question("Basic one of " + tag + "?") + Question("Basic two of " + tag + "?"));
    Write(e + "02-addressing.txt", "category: Addressing\n\n" + Question("Address one of " + tag + "?"));
  }
  // Runs the build; its exit code, and what it wrote on standard error in `errors`.
  int Build() {
    // Passes the source folder, the database to create and the scratch folder, each quoted.
    // Standard error goes to err.txt, which the next steps read into `errors`.
    std::string cmd = std::string("\"") + VANTRY_DBBUILD + "\" questions \"" + (dir / "src").string() + "\" \"" +
                      (dir / "q.db").string() + "\" \"" + dir.string() + "\" 2>\"" + (dir / "err.txt").string() + "\"";
    int rc = std::system(cmd.c_str());
    common::ReadTextFile(dir / "err.txt", errors);
    // std::system returns a wait status, and WEXITSTATUS takes the shell's exit code out of it.
    return WEXITSTATUS(rc);
  }

  fs::path dir;
  std::string errors;
};

TEST_F(QuestionBuild, EachExamTakesItsOwnFolderAndComputedAddressingQuestionsOfItsOwn) {
  Exam(1, "A");
  Exam(2, "B");
  Exam(3, "C");
  ASSERT_EQ(Build(), 0) << errors;
  auto db = common::Db::OpenCopy((dir / "q.db").string());
  // The cat table holds each category once for all three exams, so there are two rows here, not
  // six.
  EXPECT_EQ(db.Scalar("SELECT group_concat(cat_desc, '|') FROM (SELECT cat_desc FROM cat ORDER BY catid)")->Text(),
            "Basics|Addressing");
  std::set<std::string> texts;
  const char* tags[] = {"A", "B", "C"};
  for (int exam = 1; exam <= 3; ++exam) {
    SCOPED_TRACE(exam);
    // The key table's name repeats the exam's digit. For exam 2 this gives "IIS_Exam2" and
    // "IIS_Exam22".
    std::string e = "IIS_Exam" + std::to_string(exam), k = e + std::to_string(exam);
    auto rows = db.Query("SELECT question, catID FROM " + k + " ORDER BY ID");
    ASSERT_EQ(rows.size(), 6u);
    // Rows keep the file order. Row 0 is the first Basics question and row 2 is the one Addressing
    // question.
    EXPECT_EQ(rows.At(0, 0).Text(), std::string("Basic one of ") + tags[exam - 1] + "?");
    EXPECT_EQ(rows.At(2, 0).Text(), std::string("Address one of ") + tags[exam - 1] + "?");
    // Addressing has catid 1, as the order checked above shows.
    for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(rows.At(i, 1).Int(), 1) << "computed questions are addressing ones";
    // `texts` spans all three exams, so each of the 18 rows must have a text found nowhere else.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(texts.insert(rows.At(i, 0).Text()).second) << rows.At(i, 0).Text();
    // The exam table is the one that holds the answers, so after a build every right-answer flag
    // in it is still 0.
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM " + e +
                        " WHERE correctanswer1 + correctanswer2 + correctanswer3 + "
                        "correctanswer4 > 0")
                  ->Int(),
              0);
  }
}

TEST_F(QuestionBuild, AFaultInTheExamFoldersIsRefusedWithItsFileAndLine) {
  struct Case {
    const char* name;
    const char* file;  // written over exam 2's sources
    std::string text;
    const char* where;
    const char* why;
  };
  const Case cases[] = {
      {"another title", "exam2/02-addressing.txt", "category: Addresses\n\n" + Question("Q of B?"),
       "exam2/02-addressing.txt:1", "expected the category"},
      {"another file", "exam2/02-addressing.txt", "", "exam2", "has no category \"Addressing\""},
      {"a question of exam 1 again", "exam2/02-addressing.txt",
       "category: Addressing\n\n" + Question("Basic two of A?"), "exam2/02-addressing.txt:3",
       "the same question stands at"},
      {"a missing exhibit", "exam2/02-addressing.txt",
       "category: Addressing\n\n" + Question("Q of B?", "vantry/exhibits/none.svg"), "exam2/02-addressing.txt:3",
       "no exhibit vantry/exhibits/none.svg"},
      {"too many written questions", "exam2/02-addressing.txt",
       "category: Addressing\n\n" + Question("Q1?") + Question("Q2?") + Question("Q3?") + Question("Q4?") +
           Question("Q5?"),
       "exam2", "7 written questions"},
      {"a missing exam", "exam3", "", "exam3", "no such folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Exams 1 and 2 are written afresh so that no case inherits the previous case's change. The
    // last case removes exam3, and only after all the others have run.
    fs::remove_all(dir / "src" / "exam1");
    fs::remove_all(dir / "src" / "exam2");
    Exam(1, "A");
    Exam(2, "B");
    Exam(3, "C");
    if (c.text.empty()) {
      fs::remove_all(dir / "src" / c.file);
    } else {
      Write(c.file, c.text);
    }
    EXPECT_EQ(Build(), 1);
    EXPECT_NE(errors.find(c.where), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.why), std::string::npos) << errors;
    // A refused build leaves no database behind. This test has no successful build, so any q.db
    // here would come from the refused one.
    EXPECT_FALSE(fs::exists(dir / "q.db"));
  }
}

}  // namespace
