#include "interpreter/Interpreter.h"

#include <algorithm>
#include <cctype>

#include "commands/ConfigExecutors.h"
#include "common/Text.h"
#include "interpreter/ActionRegistry.h"
#include "interpreter/CommandTree.h"
#include "interpreter/Placeholders.h"
#include "interpreter/Walk.h"
#include "store/LineTarget.h"
#include "store/Markers.h"

namespace interpreter {

using store::Session;

bool IsInterfaceMode(store::ConsoleMode mode) {
  return mode == store::ConsoleMode::Interface || mode == store::ConsoleMode::SubInterface;
}

void HandOver(Session& s, const TreeRow& row, const std::string& keywordText, const commands::Args& args,
              const Changes& changes) {
  const auto& vars = row.vars;
  if (vars.empty()) return;
  s.cmd.KeywordText = keywordText;
  s.cmd.ImpliedValue = row.implied;
  if (s.pos.CurDeviceKind == store::DeviceKind::Switch || !IsInterfaceMode(s.pos.Mode)) {
    if (changes.configVariables)
      changes.configVariables(s, vars, keywordText);
    else
      commands::SetConfigVariables(s, store::LineTarget::Of(s.pos), vars, FindAction(row.action), args);
  } else {
    if (changes.interfaceVariables)
      changes.interfaceVariables(s, vars);
    else
      commands::ExecInterfaceCmd(s, store::LineTarget::Of(s.pos), vars, FindAction(row.action), args);
  }
}

void ResetContext(Session& s, bool keepInLineAndIfOnly) {
  const auto& m = s.pos.Mode;
  bool keep = m == store::ConsoleMode::LineConfig || m == store::ConsoleMode::Interface ||
              (!keepInLineAndIfOnly && m == store::ConsoleMode::SubInterface);
  if (!keep) s.pos.CurIntContext = store::kNillMarker;
}

namespace {

// The state of one walk through the tree for a line of two or more words.
class Walk {
 public:
  Walk(Session& s, const Changes& changes)
      : s_(s), changes_(changes), tree_(*s.db, s.pos), words_(common::Split(s.CmdLine, ' ')) {}

  void Run() {
    auto& cmd = s_.cmd;
    cmd.CmdKeywords.fill("");
    cmd.CmdIncomplete = true;
    if (!First()) return;
    for (int n = 1; n < static_cast<int>(words_.size()) && n <= kWordTables; ++n) {
      Step step = Word(n);
      if (step == Step::Return) return;
      if (step == Step::End) break;
    }
    if (cmd.CmdFound && !cmd.CmdIncomplete && !cmd.CmdAmbiguous) RunAction(s_, action_, Typed(), changes_);
    if (cmd.CmdFound) return;
    // A line refused says nothing but what the refusal of the words it
    // went on from says.
    s_.CmdResponse = store::kNillMarker;
    if (!refusal_.empty()) RunAction(s_, refusal_, args_, changes_);
  }

 private:
  enum class Step { Next, End, Return };

  bool Last(int n) const { return n == static_cast<int>(words_.size()) - 1; }

  // The line's keywords as spelled now (a placeholder may spell out the one
  // before it) and the values accepted so far.
  commands::Args Typed() const {
    commands::Args args = args_;
    for (const auto& keyword : s_.cmd.CmdKeywords)
      if (!keyword.empty()) args.AddKeyword(keyword);
    return args;
  }

  void Ambiguous() {
    auto& cmd = s_.cmd;
    cmd.CmdFound = cmd.CmdAmbiguous = cmd.CmdEnabled = true;
    cmd.CmdIncomplete = false;
  }

  // A typed word matches every keyword it begins, but a word that is itself
  // one of them takes that keyword.
  const TreeRow* Pick(const std::vector<TreeRow>& rows, const std::string& word) {
    if (rows.size() == 1) return &rows.front();
    return CommandTree::Exact(rows, word);
  }

  bool First() {
    auto rows = tree_.FirstWords(words_[0]);
    if (rows.empty() || words_[0].empty()) {
      s_.cmd.CmdFound = false;
      return false;
    }
    const TreeRow* row = Pick(rows, words_[0]);
    if (!row) {
      Ambiguous();
      return false;
    }
    s_.cmd.CmdKeywords[0] = row->command;
    parent_[0] = row->index;
    newMode_ = row->newMode;
    return true;
  }

  std::string KeywordText(int k) const {
    std::string t = s_.cmd.CmdKeywords[0];
    for (int i = 1; i <= k; ++i) t += " " + s_.cmd.CmdKeywords[i];
    return t;
  }

  void EnterMode() { s_.pos.Mode = newMode_; }

  void Response(const TreeRow& row) {
    if (!row.response.empty() && row.response != "null") s_.CmdResponse = row.response;
  }

  void CompleteKeyword(const TreeRow& row, int k) {
    auto& cmd = s_.cmd;
    action_ = row.action;
    Response(row);
    if (row.hasvars) HandOver(s_, row, KeywordText(k), Typed(), changes_);
    cmd.CmdFound = cmd.CmdEnabled = true;
    cmd.CmdIncomplete = false;
    EnterMode();
    ResetContext(s_);
  }

  // The command ends early at a row that also takes further words. False when
  // the tree has no end marker there: the line stays incomplete.
  bool CompleteAtEnd(int table, const TreeRow& row, int k) {
    auto& cmd = s_.cmd;
    cmd.CmdFound = cmd.CmdEnabled = cmd.CmdIncomplete = true;
    auto end = tree_.EndMarker(table, row.index);
    if (!end) return false;
    cmd.CmdIncomplete = false;
    action_ = end->action;
    if (end->hasvars) HandOver(s_, *end, KeywordText(k), Typed(), changes_);
    EnterMode();
    ResetContext(s_);
    return true;
  }

  // An interface type glued to its number ("s0", "fa0/2", "serial0.1",
  // "lo0") is taken as the type word and the number, where the tree expects
  // the type as a keyword with the number after it. A word that is itself a
  // keyword, or a level that also takes placeholders, is left as typed.
  void SplitJoinedInterfaceName(int n) {
    const std::string word = words_[n];
    std::size_t digit = word.find_first_of("0123456789");
    if (digit == 0 || digit == std::string::npos || n + 1 > kWordTables) return;
    if (!std::all_of(word.begin(), word.begin() + digit, [](unsigned char c) { return std::isalpha(c); })) return;
    if (!tree_.Keywords(n, parent_[n - 1], word).empty() || !tree_.Placeholders(n, parent_[n - 1]).empty()) return;
    auto types = tree_.Keywords(n, parent_[n - 1], word.substr(0, digit));
    if (types.empty() || !std::all_of(types.begin(), types.end(), [](const TreeRow& r) { return r.morewords; })) return;
    words_[n] = word.substr(0, digit);
    words_.insert(words_.begin() + n + 1, word.substr(digit));
    // The actions read the line as the tree took it apart.
    std::string line = words_[0];
    for (std::size_t i = 1; i < words_.size(); ++i) line += " " + words_[i];
    s_.CmdLine = line;
  }

  Step Word(int n) {
    auto& cmd = s_.cmd;
    if (n >= 2) cmd.CmdFound = false;
    SplitJoinedInterfaceName(n);
    const std::string& word = words_[n];
    auto rows = word.empty() ? std::vector<TreeRow>{} : tree_.Keywords(n, parent_[n - 1], word);
    if (!rows.empty()) {
      const TreeRow* row = Pick(rows, word);
      if (!row) {
        Ambiguous();
        return Step::Return;
      }
      cmd.CmdKeywords[n] = row->command;
      parent_[n] = row->index;
      if (row->morewords && !row->action.empty()) refusal_ = row->action;
      if (n == kWordTables) {  // the tenth word ends every command
        if (!Last(n)) return Step::End;
        CompleteKeyword(*row, n);
        return Step::End;
      }
      if (row->morewords && !Last(n)) {
        cmd.CmdIncomplete = false;
        return Step::Next;
      }
      if (!row->morewords && Last(n)) {
        CompleteKeyword(*row, n);
        return Step::End;
      }
      if (row->morewords && Last(n)) {
        CompleteAtEnd(n + 1, *row, n);
        return Step::End;
      }
      cmd.CmdFound = false;  // a complete command followed by further words
      return Step::End;
    }
    return Placeholder(n);
  }

  Step Placeholder(int n) {
    auto& cmd = s_.cmd;
    cmd.CmdFound = false;
    const std::string& word = words_[n];
    for (const auto& ph : tree_.Placeholders(n, parent_[n - 1])) {
      SyntaxOutcome o = EvalSyntax(s_, ph.command, word);
      if (!o.accepted) continue;
      // A banner or a text between # characters takes the rest of the line,
      // blanks and all, and ends the command.
      bool restOfLine = ph.command == "<BANNER>" || ph.command == "<LINE>";
      bool last = Last(n) || restOfLine;
      bool endHere = ph.morewords && last && !restOfLine;
      bool tooLong = !ph.morewords && !last;
      bool plain = !ph.morewords && last && !ph.hasvars;
      bool withVars = (ph.hasvars && last) || restOfLine;
      bool more = ph.morewords && !last;
      if (n == kWordTables && more) continue;  // an eleventh word: no command is that long
      if (!Apply(s_, o)) return Step::End;     // more values than a command can hold
      args_.AddValue(ph.command, o.kind, o.values.empty() ? word : o.values.front());
      cmd.CmdEnabled = true;
      if (endHere) {
        if (n == kWordTables) {
          cmd.CmdIncomplete = true;
          return Step::End;
        }
        CompleteAtEnd(n + 1, ph, n);
        return Step::End;
      }
      if (tooLong) return Step::End;
      if (plain) {
        action_ = ph.action;
        cmd.CmdIncomplete = false;
        EnterMode();
        cmd.CmdFound = true;
        Response(ph);
        ResetContext(s_);
        return Step::End;
      }
      if (withVars) {
        action_ = ph.action;
        cmd.CmdIncomplete = false;
        cmd.CmdFound = true;
        HandOver(s_, ph, KeywordText(n - 1), Typed(), changes_);
        EnterMode();
        return Step::End;
      }
      parent_[n] = ph.index;  // more words follow
      return Step::Next;
    }
    return Step::End;  // no placeholder takes the word: not found
  }

  Session& s_;
  const Changes& changes_;
  CommandTree tree_;
  std::vector<std::string> words_;
  long long parent_[kWordTables + 1] = {};
  store::ConsoleMode newMode_ = store::ConsoleMode::None;
  std::string action_;   // the action of the row the command ended at
  std::string refusal_;  // the action of the last word passed that cannot end a command
  commands::Args args_;
};

// The values of a one-word command: its keyword alone.
commands::Args OneKeyword(const std::string& keyword) {
  commands::Args args;
  args.AddKeyword(keyword);
  return args;
}

void OneWord(Session& s, const Changes& changes) {
  auto& cmd = s.cmd;
  const std::string& word = s.CmdLine;
  CommandTree tree(*s.db, s.pos);
  if (auto whole = word.empty() ? std::nullopt : tree.WholeWord(word)) {
    // Its action alone decides the mode and the context it leaves.
    cmd.CmdFound = cmd.CmdEnabled = cmd.WholeWordLine = true;
    cmd.CmdKeywords[0] = whole->command;
    s.CmdResponse = whole->response;
    RunAction(s, whole->action, OneKeyword(whole->command), changes);
    return;
  }
  auto rows = word.empty() ? std::vector<TreeRow>{} : tree.FirstWords(word);
  if (rows.empty()) return;
  cmd.CmdFound = true;
  const TreeRow* row = rows.size() == 1 ? &rows.front() : CommandTree::Exact(rows, word);
  if (!row) {
    cmd.CmdAmbiguous = true;
    return;
  }
  cmd.CmdKeywords[0] = row->command;
  if (row->morewords) {
    cmd.CmdIncomplete = true;
    auto end = tree.EndMarker(1, row->index);
    if (!end) return;
    cmd.CmdIncomplete = false;
    cmd.CmdEnabled = true;
    if (end->hasvars) HandOver(s, *end, row->command, OneKeyword(row->command), changes);
    ResetContext(s, true);
    if (!end->action.empty()) RunAction(s, end->action, OneKeyword(row->command), changes);
    return;
  }
  if (!row->enabled) return;  // known but not simulated: "command is disabled"
  cmd.CmdEnabled = true;
  s.pos.Mode = row->newMode;
  s.CmdResponse = row->response;
  ResetContext(s, true);
  if (row->hasvars) HandOver(s, *row, row->command, OneKeyword(row->command), changes);
  if (!row->action.empty()) RunAction(s, row->action, OneKeyword(row->command), changes);
}

}  // namespace

void ExecuteCommand(Session& s, const Changes& changes) {
  s.cmd = store::CommandResult{};
  if (s.CmdLine.find(' ') != std::string::npos)
    ProcessCommandTree(s, changes);
  else
    OneWord(s, changes);
  // A command that says nothing leaves no response: an empty one would
  // print as an empty line before the output or the next prompt.
  if (s.CmdResponse.empty()) s.CmdResponse = store::kNillMarker;
}

void ProcessCommandTree(Session& s, const Changes& changes) { Walk(s, changes).Run(); }

std::string TrimExtraSpaces(std::string_view text) {
  if (text.empty()) return "";
  std::string out;
  bool first = true;
  std::size_t i = 0;
  while (true) {
    std::size_t j = text.find(' ', i);
    std::string_view piece = text.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
    if (first)
      out.assign(piece);
    else if (!piece.empty())
      (out += ' ') += piece;
    first = false;
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  return out;
}

}  // namespace interpreter
