/*
 * Rebuilds a table with one more column just before its ref column: the stored CREATE statement is
 * edited, the table is renamed aside and made again, its rows are copied back by column name, and
 * its indexes are restored.
 */
#include "support/GrownSchema.h"

#include <stdexcept>

namespace testsupport {

std::vector<std::string> SchemaColumns(common::Db& db, const std::string& table) {
  std::vector<std::string> out;
  for (auto& r : db.Query("SELECT name FROM pragma_table_info(?)", {table}).rows) out.push_back(r[0].Text());
  return out;
}

void AddColumnBeforeRef(common::Db& db, const std::string& table, const std::string& column) {
  std::string create = db.Scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table})->Text();
  const std::string ref = ", ref INTEGER";
  const auto at = create.find(ref);
  if (at == std::string::npos) throw std::logic_error(table + " has no ref column: " + create);
  create.insert(at, ", " + column);
  std::string columns;
  // Only the old columns are listed, each quoted, so the new column takes its default on every
  // copied row.
  for (const auto& name : SchemaColumns(db, table)) columns += (columns.empty() ? "\"" : ", \"") + name + "\"";
  // The index statements are read before the rename, since dropping old_layout drops its indexes
  // with it.
  std::vector<std::string> indexes;
  for (auto& r :
       db.Query("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL", {table})
           .rows)
    indexes.push_back(r[0].Text());
  db.Exec("ALTER TABLE " + table + " RENAME TO old_layout");
  db.Exec(create);
  db.Exec("INSERT INTO " + table + " (" + columns + ") SELECT " + columns + " FROM old_layout ORDER BY rowid");
  db.Exec("DROP TABLE old_layout");
  for (const auto& sql : indexes) db.Exec(sql);
}

}  // namespace testsupport
