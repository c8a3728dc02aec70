/*
 * Reads levels of the command tree through the database's kept reads and caches each one in
 * levels_, keyed by table and parent. Holds then drops the rows that do not hold under the routing
 * process and switch model fixed at construction. The public reads each take one cached level,
 * filter it in memory by letter-case-blind prefix or equality, and sort by keyword where they
 * list.
 */
#include "interpreter/CommandTree.h"

#include <algorithm>

#include "common/Text.h"
#include "store/SelectConsoleDevice.h"

namespace interpreter {

namespace {

// Rows reads both lists by position 0 to 16, so both must keep these 17 columns in this order. The
// word tables have no enabled, newprompt or whole column, so 0 and '' fill those positions.
const std::string kFirstColumns =
    "\"index\", command, enabled, hasvars, varcount, varname1, varname2, varname3, varname4, morewords, response, "
    "helptext, newprompt, action, implied, whole, processes";
const std::string kWordColumns =
    "\"index\", command, 0, hasvars, varcount, varname1, varname2, varname3, varname4, morewords, response, "
    "commanddesc, '', action, implied, 0, processes";

// A varcount above four is capped at four, since only varname1 to varname4 exist; a count of zero
// or less leaves vars empty.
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
    t.newMode = store::ModeOfPrompt(r[12].Text());  // the tree names a mode by its prompt
    t.action = r[13].Text();
    t.implied = r[14].Text();
    t.whole = r[15].Flag();
    t.processes = r[16].Text();
    out.push_back(std::move(t));
  }
  return out;
}

// Example: Table(3) is "tblsublabcmds3", which is also the kept-read name of that table.
std::string Table(int n) { return "tblsublabcmds" + std::to_string(n); }

}  // namespace

// An empty command is no placeholder.
bool IsPlaceholder(const std::string& command) { return !command.empty() && command[0] == '<'; }

CommandTree::CommandTree(common::Db& db, store::DeviceKind kind, store::ConsoleMode mode,
                         std::optional<store::Protocol> process, std::optional<std::string> model)
    : db_(db), mode_(mode), process_(process), model_(std::move(model)) {
  // The tree's rows hold the kind as its number; no kind matches no row.
  kind_ = kind == store::DeviceKind::None ? -1 : store::DeviceKindNumber(kind);
}

// The process is taken only in router configuration and the model read only for a switch;
// otherwise nullopt, which Holds treats as holding every line.
CommandTree::CommandTree(common::Db& db, const store::Position& at)
    : CommandTree(db, at.CurDeviceKind, at.Mode,
                  at.Mode == store::ConsoleMode::RouterConfig ? at.CurRouterProtocol : std::nullopt,
                  at.CurDeviceKind == store::DeviceKind::Switch ? store::ReadDeviceModel(db, at.CurDeviceColumn)
                                                                : std::nullopt) {}

// A row names the routing processes and the switch models it is kept to; a
// router mode entered without a process named, or a switch of no known
// model, holds every line.
bool CommandTree::Holds(const TreeRow& r) const {
  // Example: a row whose processes are "ospf 2950", read in RIP's router mode on a 2950, names a
  // process but not RIP's, so it is left out; with no process known it is kept.
  if (r.processes.empty()) return true;
  static const char* const kNames[] = {"rip", "ospf", "eigrp"};  // as store::Protocol numbers them
  static const char* const kModels[] = {"1912", "2950"};
  bool namesProcess = false, namesModel = false, process = false, model = false;
  for (const auto& word : common::SplitWords(r.processes)) {
    for (const char* m : kModels)
      if (word == m) {
        namesModel = true;
        model = model || (model_ && *model_ == word);
      }
    for (const char* p : kNames)
      if (common::IEquals(word, p)) {
        namesProcess = true;
        process = process || (process_ && word == kNames[static_cast<int>(*process_)]);
      }
  }
  // A row is left out only when it names a process or a model, one is known, and none of the named
  // ones is it.
  return (!namesProcess || !process_ || process) && (!namesModel || !model_ || model);
}

const std::vector<TreeRow>& CommandTree::Level(int table, long long parent) {
  // The first-word rows depend only on kind and mode, which are fixed for the object, so their key
  // ignores parent.
  auto key = std::make_pair(table, table == 0 ? 0 : parent);
  auto it = levels_.find(key);
  if (it != levels_.end()) return *it->second;
  std::shared_ptr<const std::vector<TreeRow>> rows;
  // A table past kWordTables, reached by a walk deeper than nine words, gets an empty level
  // without a query.
  if (table == 0)
    rows = db_.KeptValue<std::vector<TreeRow>>(
        "tblsublabcmds",
        "SELECT " + kFirstColumns + " FROM tblsublabcmds WHERE ref = ? AND commandprompt = ? ORDER BY rowid",
        {kind_, store::PromptOf(mode_)}, Rows);
  else if (table <= kWordTables)
    rows = db_.KeptValue<std::vector<TreeRow>>(
        Table(table), "SELECT " + kWordColumns + " FROM " + Table(table) + " WHERE ref = ? ORDER BY rowid", {parent},
        Rows);
  else
    rows = std::make_shared<const std::vector<TreeRow>>();
  // The find above missed, so emplace inserts; the reference points into the shared vector, which
  // lives as long as levels_ holds it.
  return *levels_.emplace(key, std::move(rows)).first->second;
}

namespace {

// The keyword order of the tree's text columns, which ignore letter case.
std::vector<TreeRow> ByKeyword(std::vector<TreeRow> rows) {
  // A stable sort keeps source order among keywords that are equal when letter case is ignored.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TreeRow& a, const TreeRow& b) { return common::ILess(a.command, b.command); });
  return rows;
}

bool IsEndMarker(const TreeRow& r) { return r.command == kEndMarker; }

}  // namespace

std::vector<TreeRow> CommandTree::FirstWords(const std::string& prefix) {
  std::vector<TreeRow> out;
  for (auto& r : Level(0, 0))
    if (!r.whole && Holds(r) && common::IStartsWith(r.command, prefix)) out.push_back(r);
  return ByKeyword(std::move(out));
}

std::optional<TreeRow> CommandTree::WholeWord(const std::string& word) {
  // The first matching row in source order wins.
  for (auto& r : Level(0, 0))
    if (r.whole && Holds(r) && common::IEquals(r.command, word)) return r;
  return std::nullopt;
}

std::vector<TreeRow> CommandTree::Keywords(int table, long long parent, const std::string& prefix) {
  std::vector<TreeRow> out;
  for (auto& r : Level(table, parent))
    if (!IsPlaceholder(r.command) && !IsEndMarker(r) && Holds(r) && common::IStartsWith(r.command, prefix))
      out.push_back(r);
  return ByKeyword(std::move(out));
}

std::vector<TreeRow> CommandTree::Placeholders(int table, long long parent) {
  std::vector<TreeRow> out;
  for (auto& r : Level(table, parent))
    if (IsPlaceholder(r.command) && Holds(r)) out.push_back(r);
  return out;
}

std::optional<TreeRow> CommandTree::EndMarker(int table, long long parent) {
  for (auto& r : Level(table, parent))
    if (IsEndMarker(r) && Holds(r)) return r;
  return std::nullopt;
}

std::vector<TreeRow> CommandTree::Children(int table, long long parent) {
  std::vector<TreeRow> out;
  for (auto& r : Level(table, parent))
    if (Holds(r)) out.push_back(r);
  return ByKeyword(std::move(out));
}

// The comparison ignores letter case, and the first row in `rows` wins. The pointer is into
// `rows`, so it is valid only while that vector lives.
const TreeRow* CommandTree::Exact(const std::vector<TreeRow>& rows, const std::string& word) {
  for (auto& r : rows)
    if (common::IEquals(r.command, word)) return &r;
  return nullptr;
}

}  // namespace interpreter
