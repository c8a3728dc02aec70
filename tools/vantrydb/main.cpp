// Builds the practice-exam program's databases from their text sources:
//   vantry-dbbuild questions SOURCE_DIR OUTPUT_FILE
//   vantry-dbbuild labs SOURCE_DIR OUTPUT_FILE
// The output is written beside the target and renamed over it when complete.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "AddressQuestions.h"
#include "LabSource.h"
#include "QuestionBank.h"
#include "SourceError.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace fs = std::filesystem;

namespace {

// At most this many questions of an exam are computed rather than written:
// one of each kind, so that no exam asks the same kind twice.
constexpr long long kMaxComputed = vantrydb::kAddressQuestionKinds;
constexpr std::size_t kMaxCategories = 10;
// The category that takes the computed questions.
const std::string kAddressingFile = "02-addressing.txt";

// The keys of a question and the numbers of its text, in any order: two
// questions with the same signature ask the same thing.
std::string RepeatSignature(const vantrydb::BankQuestion& q) {
  std::string sig;
  for (int c = 0; c < 4; ++c)
    if (q.right[c]) sig += common::ToLower(q.answers[c]) + "|";
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < q.question.size();) {
    if (!std::isdigit(static_cast<unsigned char>(q.question[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < q.question.size() && std::isdigit(static_cast<unsigned char>(q.question[j]))) ++j;
    numbers.push_back(q.question.substr(i, j - i));
    i = j;
  }
  std::sort(numbers.begin(), numbers.end());
  sig += "#" + common::Join(numbers, " ");
  return sig;
}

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

// The written questions of one exam, read from its own folder.
struct ExamSource {
  fs::path dir;
  vantrydb::QuestionBank bank;
};

// Every exam lists the same categories, from files of the same names, in the
// same order; the first exam sets them.
void CheckSameCategories(const ExamSource& first, const ExamSource& exam) {
  auto& a = first.bank.categories;
  auto& b = exam.bank.categories;
  for (std::size_t c = 0; c < std::max(a.size(), b.size()); ++c) {
    if (c >= b.size())
      throw std::runtime_error(exam.dir.string() + ": has no category \"" + a[c].title + "\" (" +
                               a[c].file.filename().string() + ")");
    if (c >= a.size()) throw vantrydb::SourceError(b[c].file, b[c].line, "a category the first exam does not have");
    if (b[c].title != a[c].title || b[c].file.filename() != a[c].file.filename())
      throw vantrydb::SourceError(b[c].file, b[c].line,
                                  "expected the category \"" + a[c].title + "\" of " + a[c].file.filename().string());
  }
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
  if (!common::ReadTextLines(src / "test_information.txt", info))
    throw std::runtime_error("cannot read test information");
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

  // Each exam has a folder of its own, with the same categories.
  std::vector<ExamSource> exams;
  for (int exam = 1; exam <= 3; ++exam) {
    fs::path dir = src / ("exam" + std::to_string(exam));
    if (!fs::is_directory(dir)) throw std::runtime_error(dir.string() + ": no such folder");
    exams.push_back({dir, vantrydb::ReadQuestionBank(dir)});
    CheckSameCategories(exams.front(), exams.back());
  }
  const auto& categories = exams.front().bank.categories;
  if (categories.empty() || categories.size() > kMaxCategories)
    throw std::runtime_error(exams.front().dir.string() + ": an exam needs one to ten categories");
  int addressing = -1;
  for (std::size_t c = 0; c < categories.size(); ++c) {
    db.Exec("INSERT INTO cat (catid, cat_desc) VALUES (?, ?)", {static_cast<long long>(c), categories[c].title});
    if (categories[c].file.filename() == kAddressingFile) addressing = static_cast<int>(c);
  }
  if (addressing < 0) throw std::runtime_error(exams.front().dir.string() + ": no " + kAddressingFile);

  // No question text may serve two exams, written or computed.
  std::map<std::string, const vantrydb::BankQuestion*> texts;
  std::set<std::string> usedTexts;
  for (std::size_t e = 0; e < exams.size(); ++e) {
    if (e > 0 && exams[e].dir == exams.front().dir) continue;
    for (auto& q : exams[e].bank.questions) {
      auto [at, fresh] = texts.emplace(q.question, &q);
      if (!fresh)
        throw vantrydb::SourceError(
            q.file, q.line,
            "the same question stands at " + at->second->file.string() + ":" + std::to_string(at->second->line));
      if (!q.exhibit.empty()) {
        auto pic = common::ResolveInside(dataDir, q.exhibit);
        if (!pic || !fs::exists(*pic)) throw vantrydb::SourceError(q.file, q.line, "no exhibit " + q.exhibit);
      }
      usedTexts.insert(q.question);
    }
  }

  // What each exam's questions key, and what every question asks in numbers
  // (its keys and the numbers of its text), so that a computed question
  // neither gives its exam's written answers again nor repeats a question of
  // another exam with other words.
  std::vector<std::set<std::string>> keys(exams.size());
  std::map<std::string, int> asked;  // repeat signature -> exam
  for (std::size_t e = 0; e < exams.size(); ++e)
    for (auto& q : exams[e].bank.questions) {
      for (int c = 0; c < 4; ++c)
        if (q.right[c]) keys[e].insert(common::ToLower(q.answers[c]));
      asked.emplace(RepeatSignature(q), static_cast<int>(e));
    }

  // Every exam is filled to its size with addressing questions computed for it.
  for (int exam = 1; exam <= 3; ++exam) {
    const auto& source = exams[exam - 1];
    auto questions = source.bank.questions;
    auto unwanted = [&](const vantrydb::BankQuestion& q) {
      for (int c = 0; c < 4; ++c)
        if (q.right[c] && keys[exam - 1].count(common::ToLower(q.answers[c]))) return true;
      auto at = asked.find(RepeatSignature(q));
      return at != asked.end() && at->second != exam - 1;
    };
    long long computed = size - static_cast<long long>(questions.size());
    if (computed < 0 || computed > kMaxComputed)
      throw std::runtime_error(source.dir.string() + ": " + std::to_string(questions.size()) +
                               " written questions; an exam of " + std::to_string(size) + " takes " +
                               std::to_string(std::max(0ll, size - kMaxComputed)) + " to " + std::to_string(size));
    auto extra = vantrydb::AddressQuestions(static_cast<int>(computed), addressing, 7919u * exam, usedTexts, unwanted);
    for (auto& q : extra) asked.emplace(RepeatSignature(q), exam - 1);
    questions.insert(questions.end(), extra.begin(), extra.end());
    std::string table = "IIS_Exam" + std::to_string(exam), key = table + std::to_string(exam);
    long long id = 0;
    for (auto& q : questions) {
      ++id;
      InsertQuestion(db, table, id, q, categories[q.category].title, false);
      InsertQuestion(db, key, id, q, categories[q.category].title, true);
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
