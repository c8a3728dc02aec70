/*
 * Builds plain-text printouts: a score sheet with header lines and a category table, and a page
 * for a wrong answer with its four choices labelled. Padded and RightAligned never cut text longer
 * than the width, so an over-long cell pushes the rest of its row to the right.
 */
#include "exam/Printouts.h"

#include <algorithm>

namespace exam {

namespace {

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Stored texts keep the CR LF line breaks of the sources; a printout wants LF.
std::string Lines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

}  // namespace

std::string ScoreSheetPrintout(const ScoreSheet& sheet, const ScoreSheetHeader& header) {
  std::string out = sheet.examTitle + " - " + ExamName(header.exam) + "\n\n";
  out += "Name:        " + header.candidate + "\n";
  out += "Date:        " + header.date + " " + header.time + "\n";
  out += "Pass Score:  " + OutOf1000(header.passScore) + "\n";
  out += "Your Score:  " + OutOf1000(sheet.score) + "\n";
  out += sheet.verdict + "\n\n";

  // The categories as a table whose columns line up in a fixed-pitch font.
  std::size_t objective = std::string("Objective").size();
  // Each column is as wide as its longest cell or its heading, so "Objective" sets a minimum of 9.
  std::size_t right = std::string("Answered right").size();
  for (const auto& c : sheet.categories) {
    objective = std::max(objective, c.description.size());
    right = std::max(right, RightOf(c).size());
  }
  out += "Sectionwise Scoring\n";
  out += "No.  " + Padded("Objective", objective) + "  " + Padded("Answered right", right) + "  % Correct\n";
  for (const auto& c : sheet.categories)
    out += RightAligned(std::to_string(c.catId + 1), 3) + "  " + Padded(c.description, objective) + "  " +
           Padded(RightOf(c), right) + "  " + RightAligned(std::to_string(c.percent), 9) + "\n";
  out += "\nPractice weak areas and try the tests again until you answer all questions correctly.\n";
  return out;
}

std::string WrongAnswerPrintout(int exam, const WrongAnswer& answer) {
  const Question& q = answer.key;
  std::string out = ExamName(exam) + " wrong answers\n\n";
  out += Lines(q.question) + "\n\n";
  for (int k = 0; k < 4; ++k) {
    out += "Choice " + std::to_string(k + 1);
    bool right = q.choices[k], yours = answer.yourChoices[k];
    // Each choice is labelled from the key's flag and the candidate's flag; when both are set, it
    // gets the combined label.
    if (right && yours)
      out += " (correct; your choice)";
    else if (right)
      out += " (correct)";
    else if (yours)
      out += " (your choice)";
    out += "\n" + Lines(q.answers[k]) + "\n\n";
  }
  out += "Explanation:\n" + Lines(q.explanation) + "\n\n";
  out += "Objective: " + Lines(q.catDesc) + "\n";
  return out;
}

}  // namespace exam
