/*
 * Admits a name into SQL only as a quoted existing column of the table that is not one of the key
 * columns.
 */
#include "net/tables/SettingColumns.h"

#include "common/Text.h"

namespace net::tables {

std::string SettingColumn(common::Db& db, const std::string& table, const std::string& name) {
  for (const char* key : {"index", "ref", "int_name", "subint_num"})
    if (common::IEquals(name, key)) throw common::DbError("not a setting of " + table + ": " + name);
  if (db.Scalar("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, name}))
    return db.Ident(name);
  throw common::DbError("not a setting of " + table + ": " + name);
}

}  // namespace net::tables
