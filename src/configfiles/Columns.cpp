/*
 * Converts values between store columns and the lines of a file: EncodeValue gives a value's line,
 * DecodeValue reads a line back, and FillUnsetText fills text cells that a short record left
 * unset.
 */
#include "configfiles/Columns.h"

#include "common/Text.h"

namespace configfiles {

namespace {

// The Yes/No columns of the store, which the format writes as words.
bool IsFlagColumn(const std::string& column) {
  return common::IEquals(column, "deny") || common::IEquals(column, "con_to_backbone") ||
         common::IEquals(column, "nxt_con_to_backbone");
}

}  // namespace

std::string EncodeValue(const common::Value& v, const std::string& column) {
  if (v.IsNull()) return {};
  // Only an Int in a flag column becomes a word; any other kind there is written as its plain
  // text.
  if (IsFlagColumn(column) && v.kind() == common::Value::Kind::Int) return v.Flag() ? "True" : "False";
  return v.Text();
}

std::optional<common::Value> DecodeValue(const std::string& line, bool numeric, const std::string& emptyText,
                                         bool& bad) {
  bad = false;
  if (!numeric) return common::Value(line.empty() ? emptyText : line);
  // Matched with exact case: "true" goes on to ParseInt, fails and sets `bad`.
  if (line == "True") return common::Value(1);
  if (line == "False") return common::Value(0);
  if (line.empty()) return std::nullopt;
  long long n = 0;
  if (common::ParseInt(line, n)) return common::Value(n);
  bad = true;
  return std::nullopt;
}

void FillUnsetText(const TableColumns& cols, std::vector<std::optional<common::Value>>& cells,
                   const std::string& emptyText) {
  // Stops at the shorter of cells and columns; cells already set are never overwritten.
  for (std::size_t k = 0; k < cells.size() && k < cols.size(); ++k)
    if (!cells[k] && !cols.numeric[k] && cols.nullDefault[k]) cells[k] = common::Value(emptyText);
}

}  // namespace configfiles
