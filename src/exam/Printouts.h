// The printed forms of the score sheet and of a wrong answer: plain text
// that stays readable at any printer resolution and can be searched in a
// PDF, each headed by the exam it belongs to.
#pragma once

#include <string>

#include "exam/Reviews.h"
#include "exam/Scoring.h"

namespace exam {

// What the score sheet shows beside its scores.
struct ScoreSheetHeader {
  int exam = 0;
  std::string candidate;
  std::string date;
  std::string time;
  int passScore = 0;
};

std::string ScoreSheetPrintout(const ScoreSheet& sheet, const ScoreSheetHeader& header);
std::string WrongAnswerPrintout(int exam, const WrongAnswer& answer);

}  // namespace exam
