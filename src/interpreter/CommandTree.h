// Reads of the command tree: the first-word table and the nine word tables.
// Every typed word reaches SQL as a bound LIKE pattern with its own "%" and
// "_" escaped, so an apostrophe, "%" or "_" is an ordinary character.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"

namespace interpreter {

// One row of any tree table, with the columns the interpreter reads.
struct TreeRow {
  long long index = 0;
  std::string command;     // keyword, <PLACEHOLDER> or the end marker
  bool enabled = false;    // first word only: the word alone is a command
  bool hasvars = false;
  std::vector<std::string> vars;  // varcount names, varname1 to varname4
  bool morewords = false;
  std::string response;
  std::string help;        // helptext (first word) or commanddesc
  std::string newprompt;   // first word only
};

inline constexpr const char* kEndMarker = "end_cmd";
inline constexpr int kWordTables = 9;  // tblsublabcmds1 .. tblsublabcmds9

class CommandTree {
 public:
  // `kind` is the device kind as the console holds it ("1", "2", "3").
  CommandTree(common::Db& db, const std::string& kind, const std::string& mode);

  // First words of the mode that begin with `prefix` (letter case ignored), ordered by keyword.
  std::vector<TreeRow> FirstWords(const std::string& prefix);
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
  std::vector<TreeRow> WordRows(int table, const std::string& where, const common::Params& params,
                                const std::string& order);
  common::Db& db_;
  long long kind_ = 0;
  std::string mode_;
};

bool IsPlaceholder(const std::string& command);

}  // namespace interpreter
