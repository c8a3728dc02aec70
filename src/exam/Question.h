// One row of a question table as the exam and review windows show it, and
// the rules those windows share for showing it.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"

namespace exam {

struct Question {
  long long id = 0;
  std::string question;
  std::array<std::string, 4> answers;
  // correctanswer1 to 4 of the table read: the candidate's choices in an
  // exam table, the right ones in a key table.
  std::array<bool, 4> choices{};
  std::string explanation;
  std::string diagram;  // exhibit picture; empty when none
  std::string type;
  int catId = 0;
  std::string catDesc;
};

// The columns ReadQuestion expects, qualified by `table` (a name from
// ExamTable/KeyTable).
std::string QuestionColumns(const std::string& table);
Question ReadQuestion(const common::Recordset& rs, std::size_t row);

// Option buttons for a question of exactly (case counts) "single_answer",
// check boxes for any other type.
bool UsesOptionButtons(const std::string& questionType);
// The option button left selected when the check boxes are copied onto the
// options in order 1 to 4: the last choice set, 0 for none.
int SelectedOption(const std::array<bool, 4>& choices);

// The exhibit picture inside the shipped data folder; nullopt when the path
// is empty or would leave that folder.
std::optional<std::filesystem::path> ExhibitFile(const std::string& exhibitPath);

// A walk over the rows of a view: a move past either end stays on the
// last (first) row and says so.
class QuestionWalk {
 public:
  void Reset(std::vector<Question> rows) {
    rows_ = std::move(rows);
    pos_ = 0;
  }
  bool Empty() const { return rows_.empty(); }
  std::size_t size() const { return rows_.size(); }
  std::size_t Position() const { return pos_; }
  const std::vector<Question>& Rows() const { return rows_; }
  const Question& Current() const { return rows_.at(pos_); }
  Question& Current() { return rows_.at(pos_); }
  bool Next() {
    if (rows_.empty() || pos_ + 1 >= rows_.size()) return false;
    ++pos_;
    return true;
  }
  bool Prev() {
    if (pos_ == 0) return false;
    --pos_;
    return true;
  }
  void First() { pos_ = 0; }
  // The exhibit button is shown exactly when the row in view names a picture.
  bool ExhibitVisible() const { return !rows_.empty() && !Current().diagram.empty(); }

 private:
  std::vector<Question> rows_;
  std::size_t pos_ = 0;
};

}  // namespace exam
