#include "interpreter/CommandTree.h"

#include "common/Text.h"

namespace interpreter {

namespace {

const std::string kFirstColumns =
    "\"index\", command, enabled, hasvars, varcount, varname1, varname2, varname3, varname4, morewords, response, "
    "helptext, newprompt";
const std::string kWordColumns =
    "\"index\", command, 0, hasvars, varcount, varname1, varname2, varname3, varname4, morewords, response, "
    "commanddesc, ''";

std::vector<TreeRow> Rows(const common::Recordset& rs) {
  std::vector<TreeRow> out;
  out.reserve(rs.size());
  for (auto& r : rs.rows) {
    TreeRow t;
    t.index = r[0].Int();
    t.command = r[1].Text();
    t.enabled = r[2].Flag();
    t.hasvars = r[3].Flag();
    long long count = r[4].Int();
    for (long long k = 0; k < count && k < 4; ++k) t.vars.push_back(r[5 + k].Text());
    t.morewords = r[9].Flag();
    t.response = r[10].Text();
    t.help = r[11].Text();
    t.newprompt = r[12].Text();
    out.push_back(std::move(t));
  }
  return out;
}

std::string Table(int n) { return "tblsublabcmds" + std::to_string(n); }

}  // namespace

bool IsPlaceholder(const std::string& command) { return !command.empty() && command[0] == '<'; }

CommandTree::CommandTree(common::Db& db, const std::string& kind, const std::string& mode) : db_(db), mode_(mode) {
  if (!common::ParseInt(common::Trim(kind), kind_)) kind_ = -1;  // matches no row
}

std::vector<TreeRow> CommandTree::FirstWords(const std::string& prefix) {
  return Rows(db_.Query("SELECT " + kFirstColumns +
                            " FROM tblsublabcmds WHERE ref = ? AND commandprompt = ? COLLATE BINARY"
                            " AND command LIKE ? ESCAPE '\\' ORDER BY command, rowid",
                        {kind_, mode_, common::LikeEscape(prefix) + "%"}));
}

std::vector<TreeRow> CommandTree::WordRows(int table, const std::string& where, const common::Params& params,
                                           const std::string& order) {
  if (table < 1 || table > kWordTables) return {};
  return Rows(db_.Query("SELECT " + kWordColumns + " FROM " + Table(table) + " WHERE " + where + " ORDER BY " + order,
                        params));
}

std::vector<TreeRow> CommandTree::Keywords(int table, long long parent, const std::string& prefix) {
  return WordRows(table,
                  "ref = ? AND command LIKE ? ESCAPE '\\' AND command NOT LIKE '<%' AND command <> ? COLLATE BINARY",
                  {parent, common::LikeEscape(prefix) + "%", kEndMarker}, "command, rowid");
}

std::vector<TreeRow> CommandTree::Placeholders(int table, long long parent) {
  return WordRows(table, "ref = ? AND command LIKE '<%'", {parent}, "rowid");
}

std::optional<TreeRow> CommandTree::EndMarker(int table, long long parent) {
  auto rows = WordRows(table, "ref = ? AND command = ? COLLATE BINARY", {parent, kEndMarker}, "rowid");
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

std::vector<TreeRow> CommandTree::Children(int table, long long parent) {
  return WordRows(table, "ref = ?", {parent}, "command, rowid");
}

const TreeRow* CommandTree::Exact(const std::vector<TreeRow>& rows, const std::string& word) {
  for (auto& r : rows)
    if (common::IEquals(r.command, word)) return &r;
  return nullptr;
}

}  // namespace interpreter
