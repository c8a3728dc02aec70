// Reads of the command tree: the first-word table and the nine word tables.
// A level of the tree (the first words of a mode, the children of a row) is
// read once per object with bound values and matched in memory, so a typed
// word never reaches SQL: an apostrophe, "%" or "_" is an ordinary character.
// Keep one object for one line or one "?"; the tree does not change meanwhile.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "store/ConsoleMode.h"
#include "store/DeviceKind.h"
#include "store/Position.h"
#include "store/Protocol.h"

namespace interpreter {

// One row of any tree table, with the columns the interpreter reads.
struct TreeRow {
  long long index = 0;
  std::string command;   // keyword, <PLACEHOLDER> or the end marker
  bool enabled = false;  // first word only: the word alone is a command
  bool hasvars = false;
  std::vector<std::string> vars;  // varcount names, varname1 to varname4
  bool morewords = false;
  std::string response;
  std::string help;                                       // helptext (first word) or commanddesc
  store::ConsoleMode newMode = store::ConsoleMode::None;  // first word only: the mode it enters
  std::string action;                                     // what the command runs when it ends here
  std::string implied;                                    // the value every variable takes ("": the typed values)
  bool whole = false;  // first word only: taken only typed in full, and left out of the help
  // The routing processes and the switch models the row holds under, as
  // "rip ospf eigrp" and "1912" name them; empty for all.
  std::string processes;
};

inline constexpr const char* kEndMarker = "end_cmd";
inline constexpr int kWordTables = 9;  // tblsublabcmds1 .. tblsublabcmds9

// Every read below leaves out the rows that do not hold under the routing
// process the router mode is in, or on the switch's model, so the walk and
// the help offer the same lines: RIP's and EIGRP's network alone, OSPF's with
// its wildcard and area; a 1912's Ethernet ports.
class CommandTree {
 public:
  CommandTree(common::Db& db, store::DeviceKind kind, store::ConsoleMode mode,
              std::optional<store::Protocol> process = std::nullopt, std::optional<std::string> model = std::nullopt);
  // The tree of the mode the position is in, under its routing process, on
  // a switch of its model.
  CommandTree(common::Db& db, const store::Position& at);

  // First words of the mode that begin with `prefix` (letter case ignored),
  // ordered by keyword; those taken only whole are not among them.
  std::vector<TreeRow> FirstWords(const std::string& prefix);
  // The first word of the mode taken only whole that `word` spells in full.
  std::optional<TreeRow> WholeWord(const std::string& word);
  // Keywords under `parent` in word table `table` (1 to 9) that begin with
  // `prefix`, ordered by keyword; placeholders and the end marker are not keywords.
  std::vector<TreeRow> Keywords(int table, long long parent, const std::string& prefix);
  // Placeholder rows under `parent`, in the order the source lists them.
  std::vector<TreeRow> Placeholders(int table, long long parent);
  // The end marker under `parent`, when the command may end at the parent.
  std::optional<TreeRow> EndMarker(int table, long long parent);
  // Every row under `parent`, ordered by keyword.
  std::vector<TreeRow> Children(int table, long long parent);

  // Among rows matching a typed word, the one whose keyword is the word itself.
  static const TreeRow* Exact(const std::vector<TreeRow>& rows, const std::string& word);

 private:
  // Rows under `parent` in `table` (0: the first words of the mode), in source order.
  const std::vector<TreeRow>& Level(int table, long long parent);
  bool Holds(const TreeRow& r) const;
  common::Db& db_;
  // Shared with the database's kept reads, so a line pays no copy of a level
  // that an earlier line read.
  std::map<std::pair<int, long long>, std::shared_ptr<const std::vector<TreeRow>>> levels_;
  long long kind_ = 0;
  store::ConsoleMode mode_;
  std::optional<store::Protocol> process_;
  std::optional<std::string> model_;  // a switch's model
};

bool IsPlaceholder(const std::string& command);

}  // namespace interpreter
