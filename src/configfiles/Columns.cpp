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

TableColumns TableColumns::Of(common::Db& db, const std::string& table) {
  TableColumns cols;
  cols.table = table;
  // The name comes from the fixed list of tables; Ident refuses anything else.
  for (auto& r : db.Query("PRAGMA table_info(" + db.Ident(table) + ")").rows) {
    cols.names.push_back(r[1].Text());
    cols.quoted.push_back(db.Ident(cols.names.back()));
    cols.numeric.push_back(common::IStartsWith(r[2].Text(), "INT"));
  }
  return cols;
}

int TableColumns::Index(const std::string& name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (common::IEquals(names[i], name)) return static_cast<int>(i);
  return -1;
}

std::string EncodeValue(const common::Value& v, const std::string& column) {
  if (v.IsNull()) return {};
  if (IsFlagColumn(column) && v.kind() == common::Value::Kind::Int) return v.Flag() ? "True" : "False";
  return v.Text();
}

std::optional<common::Value> DecodeValue(const std::string& line, bool numeric, const std::string& emptyText,
                                         bool& bad) {
  bad = false;
  if (!numeric) return common::Value(line.empty() ? emptyText : line);
  if (line == "True") return common::Value(1);
  if (line == "False") return common::Value(0);
  if (line.empty()) return std::nullopt;
  long long n = 0;
  if (common::ParseInt(line, n)) return common::Value(n);
  bad = true;
  return std::nullopt;
}

void InsertRow(common::Db& db, const TableColumns& cols, const std::vector<std::optional<common::Value>>& cells) {
  std::string names, marks;
  common::Params params;
  for (std::size_t i = 0; i < cells.size() && i < cols.size(); ++i) {
    if (!cells[i]) continue;
    if (!names.empty()) {
      names += ',';
      marks += ',';
    }
    names += cols.quoted[i];
    marks += '?';
    params.push_back(*cells[i]);
  }
  if (names.empty()) {
    db.Exec("INSERT INTO " + db.Ident(cols.table) + " DEFAULT VALUES");
    return;
  }
  db.Exec("INSERT INTO " + db.Ident(cols.table) + " (" + names + ") VALUES (" + marks + ")", params);
}

}  // namespace configfiles
