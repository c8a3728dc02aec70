// "?" at the console: the context help after typed text, and the list of the
// mode's commands on an empty line.
#include "common/Text.h"
#include "interpreter/CommandTree.h"
#include "interpreter/Interpreter.h"
#include "interpreter/Placeholders.h"

namespace interpreter {

using store::Session;

namespace {

const char* const kCrLf = "\r\n";
constexpr std::size_t kHelpColumn = 40;
constexpr std::size_t kListColumn = 20;
constexpr std::size_t kPageLines = 20;

std::string HelpLine(const std::string& keyword, const std::string& help) {
  std::string line = keyword;
  if (line.size() < kHelpColumn) line.append(kHelpColumn - line.size(), ' ');
  return line + help;
}

// The help's own walk over the typed words: it lists, it never executes.
class ContextHelp {
 public:
  explicit ContextHelp(Session& s) : s_(s), tree_(*s.db, s.pos) {}

  std::vector<std::string> Run() {
    const std::string& line = s_.CmdLine;
    bool nextWord = !line.empty() && line.back() == ' ';
    s_.cmd = store::CommandResult{};
    s_.interp.HelpWords = common::Split(line, ' ');
    words_ = s_.interp.HelpWords;
    int upper = static_cast<int>(words_.size()) - 1;
    if (nextWord) {
      s_.interp.HelpTrailingBlank = true;
      s_.interp.HelpWordIndex = upper - 1;
      if (s_.interp.HelpWordIndex > 8) return {};
    } else {
      s_.interp.HelpWordIndex = upper;
      if (s_.interp.HelpWordIndex > 9) return {};
    }
    nextWord_ = nextWord;
    last_ = s_.interp.HelpWordIndex;
    First();
    return list_;
  }

  bool complete() const { return complete_; }

 private:
  void List(const std::vector<TreeRow>& rows) {
    for (auto& r : rows) list_.push_back(HelpLine(r.command, r.help));
  }

  // The words that may follow the row resolved at position k.
  void ListNext(int k, long long parent) {
    complete_ = true;
    for (auto& r : tree_.Children(k + 1, parent))
      list_.push_back(HelpLine(r.command == kEndMarker ? "carriage return" : r.command, r.help));
  }

  const TreeRow* Single(const std::vector<TreeRow>& rows, const std::string& word) {
    if (rows.size() == 1) return &rows.front();
    return CommandTree::Exact(rows, word);
  }

  void First() {
    const std::string& w = words_[0];
    auto rows = tree_.FirstWords(w);
    if (rows.empty()) return;
    if (!nextWord_ && last_ == 0) {  // completions of the first word
      complete_ = true;
      List(rows);
      return;
    }
    const TreeRow* row = Single(rows, w);
    if (!row) return;  // an ambiguous first word lists nothing
    Resolved(0, *row);
  }

  // The row at position k is known; go on, list or stop.
  void Resolved(int k, const TreeRow& row) {
    if (!IsPlaceholder(row.command)) s_.cmd.CmdKeywords[k] = row.command;  // the placeholder rules read them
    complete_ = true;
    if (k < last_) {
      if (!row.morewords) return;  // the command ended before the last word: "<carriage return>"
      complete_ = false;
      Word(k + 1, row.index);
      return;
    }
    if (nextWord_) {
      if (row.morewords) ListNext(k, row.index);
      return;
    }
    list_.push_back(HelpLine(row.command, row.help));
  }

  void Word(int k, long long parent) {
    const std::string& w = words_[k];
    auto rows = tree_.Keywords(k, parent, w);
    if (rows.empty()) {
      for (auto& ph : tree_.Placeholders(k, parent)) {
        if (EvalSyntax(s_, ph.command, w).accepted) {
          Resolved(k, ph);
          return;
        }
      }
      return;  // no keyword or placeholder fits: nothing listed
    }
    if (!nextWord_ && k == last_) {
      complete_ = true;
      List(rows);
      return;
    }
    const TreeRow* row = Single(rows, w);
    if (!row) return;  // an ambiguous middle word
    Resolved(k, *row);
  }

  Session& s_;
  CommandTree tree_;
  std::vector<std::string> words_;
  bool nextWord_ = false;
  int last_ = 0;
  bool complete_ = false;
  std::vector<std::string> list_;
};

}  // namespace

ConsoleAddition ShowContextHelp(Session& s) {
  // The placeholder rules read the keywords matched so far; the help works on
  // a copy of the line's record so the console's own record stays as it was.
  store::CommandResult saved = s.cmd;
  std::string savedLine = s.CmdLine;
  ContextHelp help(s);
  std::vector<std::string> list = help.Run();
  s.cmd = saved;
  s.CmdLine = savedLine;
  if (list.empty() && help.complete()) {
    s.interp.HelpTrailingBlank = false;
    list.push_back("<carriage return>");
  }
  std::string text = kCrLf + common::Join(list, kCrLf) + kCrLf + s.pos.CurHostName + store::PromptOf(s.pos.Mode);
  s.interp.HelpRetypePending = true;
  return {std::move(text)};
}

ConsoleAddition ShowSupportedCommands(Session& s) {
  std::vector<std::string> lines{"list of supported Commands in this mode:"};
  CommandTree tree(*s.db, s.pos);
  for (auto& r : tree.FirstWords("")) {
    if (!r.enabled) continue;
    std::string line = r.command;
    if (line.size() < kListColumn) line.append(2 * (kListColumn - line.size()), ' ');
    lines.push_back(line + r.help);
  }
  std::string paged;
  if (lines.size() > kPageLines) {
    s.term.MorePaging = true;
    s.term.MoreLines = lines;
    for (std::size_t i = 0; i < kPageLines; ++i) paged += lines[i] + kCrLf;
    paged += "--MORE--";
  } else {
    paged = common::Join(lines, kCrLf);
  }
  s.term.PagedOutput.clear();
  s.term.RepromptPending = true;
  return {paged + kCrLf + s.pos.CurHostName + store::PromptOf(s.pos.Mode)};
}

}  // namespace interpreter
