/*
 * Reads a sublab's instructions from the instructions table, and each instruction's expected
 * command rows from comrestble, both in index order.
 */
#include "exam/ExpectedRows.h"

#include "exam/LabDb.h"

namespace exam {

std::vector<LabInstruction> ReadLabInstructions(common::Db& db, long long sublabIndex) {
  std::vector<LabInstruction> out;
  auto ins = db.Query("SELECT \"index\", device, instruction FROM instructions WHERE ref = ? ORDER BY \"index\"",
                      {sublabIndex});
  for (const auto& i : ins.rows) {
    LabInstruction instruction{i[0].Int(), i[1].Text(), i[2].Text(), {}};
    // Rows belong to an instruction through ref1 matching its index, so each instruction costs one
    // query. Each row also copies its instruction's index and device.
    auto rs = db.Query(
        "SELECT \"index\", command, response, comprompt, resprompt FROM comrestble WHERE ref1 = ? ORDER BY \"index\"",
        {instruction.index});
    for (const auto& r : rs.rows)
      instruction.rows.push_back({r[0].Int(), instruction.index, instruction.device, r[1].Text(), r[2].Text(),
                                  PromptOf(r[3].Text()), PromptOf(r[4].Text())});
    out.push_back(std::move(instruction));
  }
  return out;
}

}  // namespace exam
