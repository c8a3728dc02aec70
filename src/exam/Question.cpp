/*
 * Maps a question-table row to Question. QuestionColumns lists 15 columns in the order
 * ReadQuestion reads them by position, so the two have to change together. The other helpers
 * choose between option buttons and check boxes and find the exhibit file.
 */
#include "exam/Question.h"

#include "common/Paths.h"

namespace exam {

std::string QuestionColumns(const std::string& t) {
  // Positions: 0 ID, 1 question, 2 to 5 answers, 6 to 9 correct flags, 10 explanation, 11 diagram,
  // 12 type, 13 catID, 14 cat_desc.
  return t + ".ID, " + t + ".question, " + t + ".answer1, " + t + ".answer2, " + t + ".answer3, " + t + ".answer4, " +
         t + ".correctanswer1, " + t + ".correctanswer2, " + t + ".correctanswer3, " + t + ".correctanswer4, " + t +
         ".explanation, " + t + ".diagram1, " + t + ".question_type, " + t + ".catID, " + t + ".cat_desc";
}

Question ReadQuestion(const common::Recordset& rs, std::size_t row) {
  Question q;
  q.id = rs.At(row, 0).Int();
  q.question = rs.At(row, 1).Text();
  for (int k = 0; k < 4; ++k) {
    q.answers[k] = rs.At(row, 2 + k).Text();
    q.choices[k] = rs.At(row, 6 + k).Flag();
  }
  q.explanation = rs.At(row, 10).Text();
  q.diagram = rs.At(row, 11).Text();
  q.type = rs.At(row, 12).Text();
  q.catId = static_cast<int>(rs.At(row, 13).Int());
  q.catDesc = rs.At(row, 14).Text();
  return q;
}

bool UsesOptionButtons(const std::string& questionType) { return questionType == "single_answer"; }

int SelectedOption(const std::array<bool, 4>& choices) {
  // A later set choice overwrites an earlier one. Example: choices 1 and 3 set gives 3.
  int selected = 0;
  for (int k = 0; k < 4; ++k)
    if (choices[k]) selected = k + 1;
  return selected;
}

std::optional<std::filesystem::path> ExhibitFile(const std::string& exhibitPath) {
  if (exhibitPath.empty()) return std::nullopt;
  // Only emptiness is checked here; where the path leads is left to ResolveInside.
  return common::ResolveInside(common::DataDir(), exhibitPath);
}

}  // namespace exam
