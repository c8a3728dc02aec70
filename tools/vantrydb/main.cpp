// Builds the practice-exam program's databases from their text sources:
//   vantry-dbbuild questions SOURCE_DIR OUTPUT_FILE
//   vantry-dbbuild labs SOURCE_DIR OUTPUT_FILE
// The output is written beside the target and renamed over it when complete.
#include <filesystem>
#include <iostream>
#include <map>

#include "AddressQuestions.h"
#include "LabSource.h"
#include "QuestionBank.h"
#include "SourceError.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace fs = std::filesystem;

namespace {

void RunSchema(common::Db& db, const fs::path& file) {
  std::string text;
  if (!common::ReadTextFile(file, text)) throw std::runtime_error("cannot read " + file.string());
  db.ExecScript(text);
}

void InsertQuestion(common::Db& db, const std::string& table, long long id, const vantrydb::BankQuestion& q,
                    const std::string& catDesc, bool withKey) {
  common::Params p{id, q.question, q.answers[0], q.answers[1], q.answers[2], q.answers[3]};
  for (bool r : q.right) p.push_back(withKey && r);
  p.insert(p.end(), {q.explanation, q.exhibit.empty() ? common::Value() : common::Value(q.exhibit), q.Type(),
                     q.category, catDesc});
  db.Exec("INSERT INTO " + db.Ident(table) +
              " (ID, question, answer1, answer2, answer3, answer4, correctanswer1, correctanswer2, correctanswer3,"
              " correctanswer4, explanation, diagram1, question_type, catID, cat_desc)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          p);
}

void BuildQuestions(common::Db& db, const fs::path& src, const fs::path& dataDir) {
  RunSchema(db, src / "schema.sql");
  // The other five question tables share the first one's layout.
  std::string layout = db.Scalar("SELECT sql FROM sqlite_master WHERE name = 'IIS_Exam1'")->Text();
  for (const char* t : {"IIS_Exam2", "IIS_Exam3", "IIS_Exam11", "IIS_Exam22", "IIS_Exam33"}) {
    std::string sql = layout;
    sql.replace(sql.find("IIS_Exam1"), 9, t);
    db.ExecScript(sql);
  }

  std::vector<std::string> info;
  if (!common::ReadTextLines(src / "test_information.txt", info)) throw std::runtime_error("cannot read test information");
  std::map<std::string, std::string> fields;
  for (auto& l : info)
    if (!l.empty() && l[0] != '#' && l.find(':') != std::string::npos)
      fields[common::Trim(l.substr(0, l.find(':')))] = common::Trim(l.substr(l.find(':') + 1));
  long long size = 0;
  if (!common::ParseInt(fields["number_of_questions"], size) || size < 1)
    throw std::runtime_error("test_information.txt: number_of_questions must be a whole number");
  db.Exec("INSERT INTO \"Test Information\" VALUES (?, ?, ?, ?, ?, ?)",
          {fields["test_name"], fields["author_name"], fields["copyright_date"], fields["test_description"],
           fields["test_disclaimer"], size});

  auto bank = vantrydb::ReadQuestionBank(src);
  if (bank.categories.empty() || bank.categories.size() > 10)
    throw std::runtime_error("the bank needs one to ten categories");
  for (std::size_t c = 0; c < bank.categories.size(); ++c)
    db.Exec("INSERT INTO cat (catid, cat_desc) VALUES (?, ?)", {static_cast<long long>(c), bank.categories[c]});
  for (auto& q : bank.questions)
    if (!q.exhibit.empty()) {
      auto pic = common::ResolveInside(dataDir, q.exhibit);
      if (!pic || !fs::exists(*pic))
        throw std::runtime_error("question at line " + std::to_string(q.line) + ": no exhibit " + q.exhibit);
    }
  if (static_cast<long long>(bank.questions.size()) > size)
    throw std::runtime_error("the bank holds more questions than an exam");

  // Every exam holds the whole bank, filled to its size with addressing
  // questions of its own.
  for (int exam = 1; exam <= 3; ++exam) {
    auto questions = bank.questions;
    auto extra = vantrydb::AddressQuestions(static_cast<int>(size - questions.size()), 0, 7919u * exam);
    questions.insert(questions.end(), extra.begin(), extra.end());
    std::string table = "IIS_Exam" + std::to_string(exam), key = table + std::to_string(exam);
    long long id = 0;
    for (auto& q : questions) {
      ++id;
      InsertQuestion(db, table, id, q, bank.categories[q.category], false);
      InsertQuestion(db, key, id, q, bank.categories[q.category], true);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: vantry-dbbuild questions|labs SOURCE_DIR OUTPUT_FILE [DATA_DIR]\n";
    return 2;
  }
  std::string kind = argv[1];
  fs::path src = argv[2], out = argv[3];
  fs::path dataDir = argc == 5 ? fs::path(argv[4]) : src.parent_path().parent_path();
  try {
    common::Db db;
    db.Begin();
    if (kind == "questions") {
      BuildQuestions(db, src, dataDir);
    } else if (kind == "labs") {
      RunSchema(db, src / "schema.sql");
      vantrydb::LoadLabSource(db, src / "labs.txt");
    } else {
      std::cerr << "vantry-dbbuild: unknown kind " << kind << "\n";
      return 2;
    }
    db.Commit();
    db.SaveTo(out.string());
  } catch (const std::exception& e) {
    std::cerr << "vantry-dbbuild: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
