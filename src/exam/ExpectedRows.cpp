#include "exam/ExpectedRows.h"

#include "common/Text.h"
#include "exam/LabDb.h"

namespace exam {

bool IsConfigPrompt(const std::string& prompt) { return prompt.rfind("(config", 0) == 0; }

bool IsSubModePrompt(const std::string& prompt) { return prompt.rfind("(config-", 0) == 0; }

std::vector<ExpectedRow> ReadExpectedRows(common::Db& db, long long sublabIndex) {
  auto rs = db.Query(
      "SELECT comrestble.\"index\", instructions.\"index\", instructions.device, comrestble.command, "
      "comrestble.response, comrestble.comprompt, comrestble.resprompt FROM (sublab INNER JOIN instructions ON "
      "sublab.\"index\" = instructions.ref) INNER JOIN comrestble ON instructions.\"index\" = comrestble.ref1 WHERE "
      "sublab.\"index\" = ? ORDER BY comrestble.\"index\"",
      {sublabIndex});
  std::vector<ExpectedRow> rows;
  for (std::size_t i = 0; i < rs.size(); ++i) {
    ExpectedRow row;
    row.index = rs.At(i, 0).Int();
    row.instruction = rs.At(i, 1).Int();
    row.device = rs.At(i, 2).Text();
    row.command = rs.At(i, 3).Text();
    row.response = rs.At(i, 4).Text();
    row.prompt = PromptOf(rs.At(i, 5).Text());
    row.next = PromptOf(rs.At(i, 6).Text());
    if (IsSubModePrompt(row.prompt)) {
      for (auto before = rows.rbegin(); before != rows.rend(); ++before) {
        if (before->device != row.device || before->next != row.prompt || before->prompt == row.prompt) continue;
        row.entry = before->command;
        break;
      }
    }
    auto words = common::Split(common::CollapseBlanks(row.command), ' ');
    if (words.size() >= 3 && common::IEquals(words[0], "access-list")) row.accessList = words[1];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace exam
