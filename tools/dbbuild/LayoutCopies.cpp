/*
 * Creates copy tables for each "--@copy-layout" line of a script, by re-running the SQL that
 * SQLite stored for the source table with the table name swapped.
 */
#include "LayoutCopies.h"

#include <sstream>
#include <stdexcept>

#include "common/Text.h"

namespace dbbuild {

namespace {

// Every occurrence of `from` that is not part of a longer name, with the
// index-name suffix ("from_ref") counted as part of the name.
std::string Rename(const std::string& sql, const std::string& from, const std::string& to) {
  std::string out;
  std::size_t i = 0;
  auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  while (i < sql.size()) {
    // Only whole names match: no letter, digit or underscore may come before, but an underscore
    // may follow, so renaming t to t1 turns "t_ref" into "t1_ref" while "t2" and "x_t" stay.
    if (sql.compare(i, from.size(), from) == 0 && (i == 0 || !(nameChar(sql[i - 1]) || sql[i - 1] == '_')) &&
        (i + from.size() == sql.size() || !nameChar(sql[i + from.size()]))) {
      out += to;
      i += from.size();
    } else {
      out += sql[i++];
    }
  }
  return out;
}

void CopyLayout(common::Db& db, const std::string& source, const std::string& copy) {
  auto rows = db.Query(
      "SELECT type, sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL "
      "ORDER BY type = 'index', rowid",
      {source});
  if (rows.Empty() || rows.At(0, 0).Text() != "table") throw std::runtime_error("no table " + source + " to copy");
  for (auto& r : rows.rows) db.ExecScript(Rename(r[1].Text(), source, copy) + ";");
}

}  // namespace

void RunLayoutCopies(common::Db& db, const std::string& sqlText) {
  std::istringstream in(sqlText);
  std::string line;
  const std::string tag = "--@copy-layout ";
  while (std::getline(in, line)) {
    // Lines run in order, so a copy made by an earlier line can be the source of a later one.
    if (line.rfind(tag, 0) != 0) continue;
    auto words = common::SplitWords(line.substr(tag.size()));
    if (words.size() < 2) throw std::runtime_error("copy-layout wants a source and at least one copy: " + line);
    for (std::size_t k = 1; k < words.size(); ++k) CopyLayout(db, words[0], words[k]);
  }
}

}  // namespace dbbuild
