/*
 * Reads a folder of question-bank text files into one QuestionBank. ReadQuestionBank sorts the
 * file names and hands each file to ReadFile, which splits it into blank-line-separated blocks and
 * appends categories and questions to the shared bank. Each question takes the index of the
 * category pushed last, so every file must open its own category before its questions.
 */
#include "QuestionBank.h"

#include <algorithm>

#include "SourceError.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace vantrydb {

std::string BankQuestion::Type() const {
  // Counts the right flags; {false, true, false, false} gives single_answer, while two or more
  // give multiple_answer.
  return std::count(right.begin(), right.end(), true) == 1 ? "single_answer" : "multiple_answer";
}

namespace {

// rfind from position 0 can only match at the very start, so this tests for a prefix without
// scanning the rest.
bool StartsWith(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }

// One file: blocks separated by blank lines. A block is either
//   category: TEXT
// or
//   question:
//   text lines...
//   - wrong choice / + right choice   (four of them)
//   explanation: text (continued on the following lines)
//   exhibit: picture inside the data folder
void ReadFile(const std::filesystem::path& file, QuestionBank& bank) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) throw SourceError(file, 0, "cannot read");
  std::size_t i = 0;
  // A file's questions belong to its own category, never to the previous file's.
  const std::size_t categoriesBefore = bank.categories.size();
  // Trimming means whitespace-only lines also separate blocks.
  auto blank = [&](std::size_t k) { return common::Trim(lines[k]).empty(); };
  while (i < lines.size()) {
    if (blank(i) || lines[i][0] == '#') {
      ++i;
      continue;
    }
    std::size_t start = i;
    std::vector<std::string> block;
    while (i < lines.size() && !blank(i)) {
      // Comment lines inside a block are dropped but do not end it.
      if (lines[i][0] != '#') block.push_back(lines[i]);
      ++i;
    }
    if (StartsWith(block[0], "category:")) {
      if (block.size() != 1) throw SourceError(file, start + 1, "a category block holds one line");
      // substr(9) drops the nine characters of "category:"; lines are stored 1-based.
      bank.categories.push_back({common::Trim(block[0].substr(9)), file, start + 1});
      continue;
    }
    if (common::Trim(block[0]) != "question:")
      throw SourceError(file, start + 1, "expected 'question:' or 'category:'");
    if (bank.categories.size() == categoriesBefore) throw SourceError(file, start + 1, "question before any category");
    BankQuestion q;
    q.file = file;
    q.line = start + 1;
    q.category = static_cast<int>(bank.categories.size()) - 1;
    std::size_t k = 1;
    std::vector<std::string> text;
    while (k < block.size() && !StartsWith(block[k], "- ") && !StartsWith(block[k], "+ ")) text.push_back(block[k++]);
    if (text.empty()) throw SourceError(file, start + 1, "question without text");
    // Question lines are joined with CRLF.
    q.question = common::Join(text, "\r\n");
    for (int c = 0; c < 4; ++c, ++k) {
      if (k >= block.size() || !(StartsWith(block[k], "- ") || StartsWith(block[k], "+ ")))
        throw SourceError(file, start + 1 + k, "a question has exactly four choices");
      q.right[c] = block[k][0] == '+';
      q.answers[c] = common::Trim(block[k].substr(2));
    }
    if (std::none_of(q.right.begin(), q.right.end(), [](bool b) { return b; }))
      throw SourceError(file, start + 1, "no choice is marked right");
    for (; k < block.size(); ++k) {
      if (StartsWith(block[k], "explanation:")) {
        q.explanation = common::Trim(block[k].substr(12));
        // Every following line up to an exhibit line continues the explanation, so "explanation:
        // a" then "b" gives "a b".
        while (k + 1 < block.size() && !StartsWith(block[k + 1], "exhibit:"))
          q.explanation += " " + common::Trim(block[++k]);
      } else if (StartsWith(block[k], "exhibit:")) {
        q.exhibit = common::Trim(block[k].substr(8));
      } else {
        throw SourceError(file, start + 1 + k, "unexpected line after the choices");
      }
    }
    // The exhibit is optional, but an explanation is required.
    if (q.explanation.empty()) throw SourceError(file, start + 1, "question without explanation");
    bank.questions.push_back(std::move(q));
  }
}

}  // namespace

QuestionBank ReadQuestionBank(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".txt" && e.path().filename() != "test_information.txt") files.push_back(e.path());
  // Directory order is unspecified; sorting makes category indexes follow file names.
  std::sort(files.begin(), files.end());
  QuestionBank bank;
  for (auto& f : files) ReadFile(f, bank);
  return bank;
}

}  // namespace vantrydb
