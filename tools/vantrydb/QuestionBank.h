// The readable question bank: categories and questions as the exam tables
// hold them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace vantrydb {

struct BankQuestion {
  std::string question;
  std::array<std::string, 4> answers;
  std::array<bool, 4> right{};
  std::string explanation;
  std::string exhibit;  // path inside the shipped data folder, empty for none
  int category = 0;
  std::filesystem::path file;  // its source, empty for a computed question
  std::size_t line = 0;        // where it starts in its source

  // "single_answer" when exactly one choice is right.
  std::string Type() const;
};

struct BankCategory {
  std::string title;
  std::filesystem::path file;
  std::size_t line = 0;
};

struct QuestionBank {
  std::vector<BankCategory> categories;
  std::vector<BankQuestion> questions;
};

// Reads every *.txt bank file of `dir` except test_information.txt, in name
// order. Throws naming the file and line of the first fault.
QuestionBank ReadQuestionBank(const std::filesystem::path& dir);

}  // namespace vantrydb
