// The score sheet's logic: the score out of 1000 against the pass mark,
// the verdict, the results per category, and the reset at Exit.
#pragma once

#include <string>
#include <vector>

#include "common/Db.h"
#include "exam/ExamState.h"

namespace exam {

struct CategoryResult {
  int catId = 0;
  std::string description;
  int total = 0;
  int correct = 0;
  int percent = 0;  // 0 for a category without questions drawn
};

struct ScoreSheet {
  std::string examTitle;
  int count = 0;  // right answers for exam 1, wrong ones for exams 2 and 3
  int score = 0;
  bool passed = false;
  std::string verdict;
  std::vector<CategoryResult> categories;
};

// Sets the pass mark and returns the score sheet's title.
std::string SetExamTitleAndPassScore(ExamState& state);

// Sets every choice of the exam's table back to No.
void ClearAnswers(common::Db& db, int exam);

// "5 right of 7": a category's result as the score sheet lists it.
std::string RightOf(const CategoryResult& result);

// "849/1000"
std::string OutOf1000(int score);

struct Scoring {
  // Scores the questions drawn for the exam of `state.ExamMode` (those in
  // tblRandom) and records the category results in cat_scores.
  static ScoreSheet Score(common::Db& db, ExamState& state);
  // Clears the choices of the exam taken and the program state.
  static void ClearExam(common::Db& db, ExamState& state);
};

}  // namespace exam
