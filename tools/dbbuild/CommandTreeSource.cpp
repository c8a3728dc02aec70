#include "CommandTreeSource.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "SourceError.h"
#include "commands/DeviceVariables.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/ConsoleMode.h"

namespace dbbuild {

using common::Trim;

namespace {

constexpr std::size_t kMaxWords = 10;    // the first-word table and nine word tables
constexpr std::size_t kMaxKeyword = 40;  // the help lists pad keywords to column 40
constexpr std::size_t kMaxVariables = 4;
const char* const kEndMarker = "end_cmd";

// A mode is named by the prompt suffix the console prints for it.
bool IsMode(const std::string& text) { return store::ModeOfPrompt(text) != store::ConsoleMode::None; }
const std::set<std::string> kImpliedValues = {"up", "down", "enable", "disable", "unassigned", "trunk"};
const std::map<std::string, int> kKinds = {{"router", 1}, {"switch", 2}, {"pc", 3}};
// The routing processes a router mode's line may be kept to, and the switch
// models a switch's line may be kept to, one bit each; a line of no process
// or model in particular holds under all of them.
const std::vector<std::string> kProcesses = {"rip", "ospf", "eigrp"};
const std::vector<std::string> kModels = {"1912", "2950"};
constexpr unsigned kProcessBits = (1u << 3) - 1;
constexpr unsigned kModelBits = ((1u << 2) - 1) << 3;
constexpr unsigned kAllProcesses = kProcessBits | kModelBits;
const char* const kRouterMode = "(config-router)#";

// As the tree tables keep it: "" for every process and model, else the
// names of the processes and of the models it is kept to.
std::string ProcessText(unsigned set) {
  std::string out;
  auto names = [&](const std::vector<std::string>& list, unsigned all, int shift) {
    if ((set & all) == all) return;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (set & (1u << (i + shift))) out += (out.empty() ? "" : " ") + list[i];
  };
  names(kProcesses, kProcessBits, 0);
  names(kModels, kModelBits, 3);
  return out;
}

struct Node {
  std::string word;
  std::string help;
  bool declared = false;
  bool ends = false;                   // the command may end at this word
  bool disabled = false;               // a known first word that is not simulated
  bool whole = false;                  // taken only typed in full, and left out of the help
  bool bare = false;                   // a "no" line that takes none of its positive form's values
  unsigned processes = kAllProcesses;  // the routing processes its line holds under
  std::vector<std::string> vars;
  std::string response;
  bool hasResponse = false;
  std::string newMode;
  std::string action;   // the handler the command runs when it ends here
  std::string implied;  // the value every variable takes, instead of the typed values
  std::size_t line = 0;
  std::string path;
  std::vector<std::unique_ptr<Node>> children;

  Node* Child(const std::string& w) {
    for (auto& c : children)
      if (common::IEquals(c->word, w)) return c.get();
    return nullptr;
  }

  // Where the word is offered: under its own line's processes and wherever
  // a longer line through it holds.
  unsigned Offered() const {
    unsigned set = processes;
    for (auto& c : children) set |= c->Offered();
    return set;
  }
  unsigned OfferedByChildren() const {
    unsigned set = 0;
    for (auto& c : children) set |= c->Offered();
    return set;
  }
};

struct Tree {
  int kind = 0;
  std::string mode;
  std::vector<std::unique_ptr<Node>> roots;
  Node* Root(const std::string& w) {
    for (auto& c : roots)
      if (common::IEquals(c->word, w)) return c.get();
    return nullptr;
  }
};

bool IsPlaceholder(const std::string& w) { return !w.empty() && w[0] == '<'; }

// Action names read as area.what: lower-case letters, digits, '-' and '.'.
bool IsActionName(const std::string& w) {
  if (w.empty() || w.front() == '.' || w.back() == '.') return false;
  for (char c : w)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  return true;
}

// Splits the part of a line before " | " into blank-separated tokens; a
// double-quoted text is one token (quotes removed, marked by a leading '"').
std::vector<std::string> Tokens(const std::string& text, const std::filesystem::path& file, std::size_t line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    if (text[i] == '"') {
      auto close = text.find('"', i + 1);
      if (close == std::string::npos) throw SourceError(file, line, "unclosed quote");
      out.push_back(text.substr(i, close - i));  // keeps the opening quote as a mark
      i = close + 1;
      continue;
    }
    auto j = text.find_first_of(" \t", i);
    if (j == std::string::npos) j = text.size();
    out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

class Compiler {
 public:
  Compiler(common::Db& db, std::filesystem::path file, const std::set<std::string>& actions)
      : db_(db), file_(std::move(file)), actions_(actions) {
    for (auto& r : db_.Query("SELECT placeholder, description FROM tblevalsyntax ORDER BY rowid").rows)
      placeholders_[r[0].Text()] = r[1].Text();
    for (auto& r : db_.Query("SELECT Config_Variable FROM config_template").rows)
      templateVars_.insert(common::ToLower(r[0].Text()));
    for (const char* table : {"int_det", "frame_map"}) {
      auto& columns = settingColumns_[table];
      for (auto& r : db_.Query("SELECT name FROM pragma_table_info(?)", {std::string(table)}).rows)
        columns.insert(common::ToLower(r[0].Text()));
      // The columns that tie a row to its interface and device are no settings.
      for (const char* key : {"index", "ref", "int_name", "subint_num"}) columns.erase(key);
    }
  }

  void Parse() {
    std::vector<std::string> lines;
    if (!common::ReadTextLines(file_, lines)) throw SourceError(file_, 0, "cannot read");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string line = Trim(lines[i]);
      if (line.empty() || line[0] == '#') continue;
      if (line[0] == '[') {
        Section(line, i + 1);
        continue;
      }
      if (section_.empty()) throw SourceError(file_, i + 1, "command before the first [kinds mode] section");
      Command(line, i + 1);
    }
  }

  // A router takes a "no" line typed with the values of the line it takes
  // back, as show running-config prints that line: "no ip address 10.1.1.1
  // 255.255.255.0" as "no ip address". So every complete line that writes
  // what a complete "no" line takes back (the same variables, or none on
  // either line where both act by their actions alone) gives that "no" line
  // its further words, ending where it ends and doing what the "no" line
  // does; the action reads the values where the router matches them.
  // The "no" line that leads furthest into the line is the one that takes it
  // back; a path the source gives a line of its own keeps it, and a "no" line
  // marked bare takes no values (a longer form means something else there).
  void DeriveNoForms() {
    for (auto& t : trees_) {
      Node* no = t->Root("no");
      if (!no) continue;
      for (auto& r : t->roots) {
        if (r.get() == no) continue;
        std::vector<const Node*> path;
        DeriveUnder(*no, *r, path);
      }
    }
  }

  void Check() {
    for (auto& t : trees_)
      for (auto& r : t->roots) CheckNode(*t, *r, 0);
  }

  void Emit() {
    for (auto& t : trees_)
      for (auto& r : t->roots) EmitRoot(*t, *r);
  }

 private:
  // [kinds modes processes]: device kinds (router, switch, pc) and mode
  // prompts, in any order; in the router mode alone, the routing processes
  // (rip, ospf, eigrp) its lines are kept to; for switches alone, the
  // models (1912, 2950) its lines are kept to.
  void Section(const std::string& line, std::size_t n) {
    if (line.back() != ']') throw SourceError(file_, n, "a section reads [kinds modes]");
    std::vector<int> kinds;
    std::vector<std::string> modes;
    unsigned processes = 0, models = 0;
    for (auto& t : common::SplitWords(line.substr(1, line.size() - 2))) {
      auto it = kKinds.find(t);
      auto process = std::find(kProcesses.begin(), kProcesses.end(), t);
      auto model = std::find(kModels.begin(), kModels.end(), t);
      if (it != kKinds.end())
        kinds.push_back(it->second);
      else if (IsMode(t))
        modes.push_back(t);
      else if (process != kProcesses.end())
        processes |= 1u << (process - kProcesses.begin());
      else if (model != kModels.end())
        models |= 1u << (model - kModels.begin() + 3);
      else
        throw SourceError(file_, n, "neither a device kind, a mode, a routing process nor a switch model: " + t);
    }
    if (kinds.empty() || modes.empty()) throw SourceError(file_, n, "a section names device kinds and modes");
    if (processes != 0 && (modes.size() != 1 || modes.front() != kRouterMode))
      throw SourceError(file_, n,
                        std::string("only the ") + kRouterMode + " mode's lines are kept to routing processes");
    if (models != 0 && (kinds.size() != 1 || kinds.front() != kKinds.at("switch")))
      throw SourceError(file_, n, "only a switch's lines are kept to switch models");
    sectionProcesses_ = (processes == 0 ? kProcessBits : processes) | (models == 0 ? kModelBits : models);
    section_.clear();
    for (int k : kinds)
      for (auto& m : modes) section_.push_back(TreeOf(k, m));
  }

  Tree* TreeOf(int kind, const std::string& mode) {
    for (auto& t : trees_)
      if (t->kind == kind && t->mode == mode) return t.get();
    trees_.push_back(std::make_unique<Tree>());
    trees_.back()->kind = kind;
    trees_.back()->mode = mode;
    return trees_.back().get();
  }

  void Command(const std::string& line, std::size_t n) {
    std::string left = line, help;
    auto bar = line.find(" | ");
    if (bar != std::string::npos) {
      left = line.substr(0, bar);
      help = Trim(line.substr(bar + 3));
    } else if (line.size() >= 2 && line.substr(line.size() - 2) == " |") {
      left = line.substr(0, line.size() - 2);
    }
    auto toks = Tokens(left, file_, n);
    std::vector<std::string> path;
    std::size_t k = 0;
    for (; k < toks.size(); ++k) {
      const auto& t = toks[k];
      if (t == "..." || t == "->" || t == "=>" || t == "=" || t == "say" || t == "disabled" || t == "whole" ||
          t == "bare" || t[0] == '{' || t[0] == '"')
        break;
      path.push_back(t);
    }
    if (path.empty()) throw SourceError(file_, n, "no command words");
    if (path.size() > kMaxWords) throw SourceError(file_, n, "more than ten words");
    Node proto;
    proto.ends = true;
    proto.processes = sectionProcesses_;
    for (; k < toks.size(); ++k) {
      const auto& t = toks[k];
      if (t == "...") {
        proto.ends = false;
      } else if (t == "disabled") {
        proto.disabled = true;
      } else if (t == "whole") {
        proto.whole = true;
      } else if (t == "bare") {
        proto.bare = true;
      } else if (t == "->") {
        if (++k == toks.size() || !IsMode(toks[k])) throw SourceError(file_, n, "-> needs a mode");
        proto.newMode = toks[k];
      } else if (t == "=>") {
        if (++k == toks.size() || !IsActionName(toks[k])) throw SourceError(file_, n, "=> needs an action name");
        proto.action = toks[k];
      } else if (t == "=") {
        if (++k == toks.size() || !kImpliedValues.count(toks[k]))
          throw SourceError(file_, n, "= needs one of up, down, enable, disable, unassigned, trunk");
        proto.implied = toks[k];
      } else if (t == "say") {
        if (++k == toks.size() || toks[k][0] != '"') throw SourceError(file_, n, "say needs a quoted text");
        proto.response = toks[k].substr(1);
        proto.hasResponse = true;
      } else if (t[0] == '{') {
        std::string joined = t;
        while (joined.back() != '}' && ++k < toks.size()) joined += " " + toks[k];
        if (joined.back() != '}') throw SourceError(file_, n, "unclosed {");
        proto.vars = common::SplitWords(joined.substr(1, joined.size() - 2));
        if (proto.vars.empty() || proto.vars.size() > kMaxVariables)
          throw SourceError(file_, n, "a command lists one to four variables");
      } else {
        throw SourceError(file_, n, "unexpected " + t + " after the command words");
      }
    }
    for (auto& w : path) {
      if (w.size() > kMaxKeyword) throw SourceError(file_, n, "longer than 40 characters: " + w);
      if (w == kEndMarker) throw SourceError(file_, n, "end_cmd is not a word one types");
      if (IsPlaceholder(w) && !placeholders_.count(w)) throw SourceError(file_, n, "unknown placeholder " + w);
      if (!IsPlaceholder(w) && (w.find('<') != std::string::npos || w.find('>') != std::string::npos))
        throw SourceError(file_, n, "a keyword holds no angle brackets: " + w);
    }
    if (help.empty() && IsPlaceholder(path.back())) help = placeholders_[path.back()];
    if (help.empty()) throw SourceError(file_, n, "no help text after \" | \"");
    for (Tree* t : section_) Add(*t, path, proto, help, n);
  }

  void Add(Tree& t, const std::vector<std::string>& path, const Node& proto, const std::string& help, std::size_t n) {
    std::vector<std::unique_ptr<Node>>* level = &t.roots;
    Node* node = nullptr;
    std::string joined;
    for (std::size_t d = 0; d < path.size(); ++d) {
      joined += (d ? " " : "") + path[d];
      Node* found = nullptr;
      for (auto& c : *level)
        if (common::IEquals(c->word, path[d])) found = c.get();
      if (found && found->word != path[d])
        throw SourceError(file_, n, "spelled differently on line " + std::to_string(found->line) + ": " + path[d]);
      if (!found) {
        if (d + 1 < path.size()) throw SourceError(file_, n, "\"" + joined + "\" needs its own line before this one");
        level->push_back(std::make_unique<Node>());
        found = level->back().get();
        found->word = path[d];
      }
      node = found;
      level = &found->children;
    }
    if (node->declared)
      throw SourceError(file_, n, "\"" + joined + "\" already declared on line " + std::to_string(node->line));
    node->declared = true;
    node->ends = proto.ends;
    node->disabled = proto.disabled;
    node->whole = proto.whole;
    node->bare = proto.bare;
    node->processes = proto.processes;
    node->vars = proto.vars;
    node->response = proto.response;
    node->hasResponse = proto.hasResponse;
    node->newMode = proto.newMode;
    node->action = proto.action;
    node->implied = proto.implied;
    node->help = help;
    node->line = n;
    node->path = joined;
  }

  void DeriveUnder(Node& no, const Node& x, std::vector<const Node*>& path) {
    path.push_back(&x);
    if (x.declared && x.ends && !x.action.empty()) DeriveNoForm(no, path);
    for (auto& c : x.children) DeriveUnder(no, *c, path);
    path.pop_back();
  }

  static bool SameVariables(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!common::IEquals(a[i], b[i])) return false;
    return true;
  }

  // The "no" form of the line that ends at path.back().
  void DeriveNoForm(Node& no, const std::vector<const Node*>& path) {
    Node* anchor = nullptr;
    std::size_t reached = 0;  // the words of the line the anchor's path holds
    Node* at = &no;
    for (std::size_t d = 0; d < path.size(); ++d) {
      at = at->Child(path[d]->word);
      if (!at || at->word != path[d]->word) break;
      if (at->declared && at->ends && !at->action.empty()) {
        anchor = at;
        reached = d + 1;
      }
    }
    const Node& line = *path.back();
    if (path.size() + 1 > kMaxWords) return;  // "no" and ten words: no table holds the last
    if (!anchor || anchor->bare || reached == path.size() || !SameVariables(anchor->vars, line.vars)) return;
    Node* node = anchor;
    for (std::size_t d = reached; d < path.size(); ++d) {
      Node* next = node->Child(path[d]->word);
      if (next && next->word != path[d]->word) return;  // spelled otherwise: the source's line holds
      if (!next) {
        node->children.push_back(std::make_unique<Node>());
        next = node->children.back().get();
        next->word = path[d]->word;
        next->help = path[d]->help;
        next->ends = false;
        next->processes = 0;
        next->line = anchor->line;
        next->path = node->path + " " + next->word;
      }
      if (!next->declared) next->processes |= line.processes;
      node = next;
    }
    if (node->declared) return;
    node->ends = true;
    node->processes = line.processes;
    node->vars = anchor->vars;
    node->implied = anchor->implied;
    node->action = anchor->action;
    node->response = anchor->response;
    node->hasResponse = anchor->hasResponse;
  }

  // Mode of a first word: the one its lines name; they must agree.
  std::string ModeOf(const Tree& t, const Node& root) {
    std::string mode;
    std::size_t line = 0;
    std::vector<const Node*> stack{&root};
    while (!stack.empty()) {
      const Node* x = stack.back();
      stack.pop_back();
      if (!x->newMode.empty()) {
        if (!mode.empty() && mode != x->newMode)
          throw SourceError(file_, x->line,
                            "enters " + x->newMode + " but line " + std::to_string(line) +
                                " under the same first word enters " + mode + " (the first word decides the mode)");
        mode = x->newMode;
        line = x->line;
      }
      for (auto& c : x->children) stack.push_back(c.get());
    }
    return mode.empty() ? t.mode : mode;
  }

  void CheckNode(const Tree& t, const Node& x, std::size_t depth) {
    bool kids = !x.children.empty();
    if (!x.ends && !kids) throw SourceError(file_, x.line, "\"...\" but no line continues \"" + x.path + "\"");
    // Help would offer the word where nothing may follow it.
    if (!x.ends && (x.processes & ~x.OfferedByChildren()) != 0)
      throw SourceError(file_, x.line,
                        "\"...\" but no line continues \"" + x.path + "\" under " +
                            ProcessText(x.processes & ~x.OfferedByChildren()));
    if (x.disabled && (depth > 0 || kids || !x.vars.empty() || !x.ends))
      throw SourceError(file_, x.line, "only a one-word command without variables can be disabled");
    // A line taken only whole is the console's way out of a mode: its action
    // says where it goes, and nothing may follow it or hide behind it.
    if (x.whole &&
        (depth > 0 || kids || !x.ends || x.disabled || !x.vars.empty() || !x.newMode.empty() || x.hasResponse))
      throw SourceError(file_, x.line, "only a complete one-word command of its action alone can be whole");
    if (x.bare && (!x.ends || depth == 0 || !x.path.starts_with("no ")))
      throw SourceError(file_, x.line, "only a complete \"no\" line can be bare");
    if (x.ends && kids && depth + 1 >= kMaxWords)
      throw SourceError(file_, x.line, "the tenth word cannot both end and continue a command");
    if (x.hasResponse) {
      bool lost = (x.ends && kids) ||                          // completed at its end marker: no response read
                  (IsPlaceholder(x.word) && !x.vars.empty());  // placeholder with variables: no response read
      if (lost || !x.ends) throw SourceError(file_, x.line, "this command's response would never be printed");
    }
    if (IsPlaceholder(x.word) && depth == 0) throw SourceError(file_, x.line, "a command starts with a keyword");
    if (!x.implied.empty() && x.vars.empty())
      throw SourceError(file_, x.line, "= gives the value of the command's variables: list them in { }");
    // Every complete command says what it does, if only that its line says all.
    if (x.ends && x.action.empty()) throw SourceError(file_, x.line, "a complete command names its action");
    // A name no handler serves would make the command silently do nothing.
    if (!x.action.empty() && !actions_.count(x.action))
      throw SourceError(file_, x.line, "no handler serves the action " + x.action);
    if (x.ends)
      for (const auto& v : x.vars)
        if (!VariableKnown(t, v)) throw SourceError(file_, x.line, "no " + WhereVariablesLive(t) + " is named " + v);
    for (auto& c : x.children) CheckNode(t, *c, depth + 1);
  }

  // A router's interface and sub-interface commands write columns of their
  // interface's row; everything else writes configuration variables.
  static const char* SettingTable(const Tree& t) {
    if (t.kind != kKinds.at("router")) return nullptr;
    auto mode = store::ModeOfPrompt(t.mode);
    if (mode == store::ConsoleMode::Interface) return "int_det";
    if (mode == store::ConsoleMode::SubInterface) return "frame_map";
    return nullptr;
  }

  static std::string WhereVariablesLive(const Tree& t) {
    const char* table = SettingTable(t);
    return table ? std::string("column of ") + table : std::string("configuration variable");
  }

  // A name the console would store nowhere is a slip in the tree. In the
  // interface, line and PC modes the console completes a name with the
  // interface or line it is in ("pass" becomes "linevty_pass"), so there the
  // name may also be the end of a variable after that prefix. A name marked
  // as the device's own is a variable as it stands; a router's interface
  // row has no such names.
  bool VariableKnown(const Tree& t, const std::string& name) const {
    if (auto own = commands::DeviceVariable(name))
      return !SettingTable(t) && templateVars_.count(common::ToLower(*own)) > 0;
    std::string lower = common::ToLower(name);
    if (const char* table = SettingTable(t)) return settingColumns_.at(table).count(lower) > 0;
    if (templateVars_.count(lower)) return true;
    auto mode = store::ModeOfPrompt(t.mode);
    bool completed = mode == store::ConsoleMode::Interface || mode == store::ConsoleMode::SubInterface ||
                     mode == store::ConsoleMode::LineConfig || mode == store::ConsoleMode::Pc;
    if (!completed) return false;
    std::string suffix = "_" + lower;
    for (const auto& v : templateVars_)
      if (v.size() > suffix.size() && v.compare(v.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
    return false;
  }

  static std::string Var(const std::vector<std::string>& v, std::size_t k) { return k < v.size() ? v[k] : ""; }

  void EmitRoot(const Tree& t, const Node& r) {
    std::string mode = ModeOf(t, r);
    bool kids = !r.children.empty();
    bool ownVars = r.ends && !kids;
    long long index = ++next_[0];
    db_.Exec(
        "INSERT INTO tblsublabcmds (\"index\", ref, commandprompt, command, newprompt, enabled, hasvars, path, "
        "sourceline, varcount, varname1, varname2, varname3, morewords, response, helptext, varname4, implied, "
        "action, whole, processes) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {index,
         t.kind,
         t.mode,
         r.word,
         mode,
         !r.disabled,
         ownVars && !r.vars.empty(),
         r.path,
         static_cast<long long>(r.line),
         static_cast<long long>(ownVars ? r.vars.size() : 0),
         Var(ownVars ? r.vars : std::vector<std::string>{}, 0),
         Var(ownVars ? r.vars : std::vector<std::string>{}, 1),
         Var(ownVars ? r.vars : std::vector<std::string>{}, 2),
         kids,
         r.hasResponse ? r.response : "nill",
         r.help,
         Var(ownVars ? r.vars : std::vector<std::string>{}, 3),
         ownVars ? r.implied : std::string(),
         kids && r.ends ? std::string() : r.action,
         r.whole,
         ProcessText(r.Offered())});
    if (r.ends && kids) EmitEnd(1, index, r);
    for (auto& c : r.children) EmitWord(1, index, *c);
  }

  void EmitWord(std::size_t table, long long parent, const Node& x) {
    bool kids = !x.children.empty();
    bool ownVars = x.ends && !kids;
    std::vector<std::string> vars = ownVars ? x.vars : std::vector<std::string>{};
    long long index = ++next_[table];
    db_.Exec("INSERT INTO " + db_.Ident("tblsublabcmds" + std::to_string(table)) +
                 " (\"index\", command, hasvars, varcount, varname1, varname2, varname3, morewords, response, "
                 "commanddesc, ref, varname4, path, sourceline, action, implied, processes) "
                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
             {index, x.word, !vars.empty(), static_cast<long long>(vars.size()), Var(vars, 0), Var(vars, 1),
              Var(vars, 2), kids, x.hasResponse ? x.response : "nill", x.help, parent, Var(vars, 3), x.path,
              static_cast<long long>(x.line), kids && x.ends ? std::string() : x.action,
              ownVars ? x.implied : std::string(), ProcessText(x.Offered())});
    if (x.ends && kids) EmitEnd(table + 1, index, x);
    for (auto& c : x.children) EmitWord(table + 1, index, *c);
  }

  // The marker that lets a command end at a word that also has further words;
  // it carries the word's action, as a word without further words does, and
  // holds under the processes of the word's own line. A word that cannot end
  // a command keeps its action on its own row: there it is the refusal of a
  // line that goes on from it into no command.
  void EmitEnd(std::size_t table, long long parent, const Node& x) {
    long long index = ++next_[table];
    const auto& v = x.vars;
    db_.Exec("INSERT INTO " + db_.Ident("tblsublabcmds" + std::to_string(table)) +
                 " (\"index\", command, hasvars, varcount, varname1, varname2, varname3, morewords, response, "
                 "commanddesc, ref, varname4, path, sourceline, action, implied, processes) "
                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
             {index, kEndMarker, !v.empty(), static_cast<long long>(v.size()), Var(v, 0), Var(v, 1), Var(v, 2), false,
              "null", "", parent, Var(v, 3), x.path, static_cast<long long>(x.line), x.action, x.implied,
              ProcessText(x.processes)});
  }

  common::Db& db_;
  std::filesystem::path file_;
  const std::set<std::string>& actions_;
  std::map<std::string, std::string> placeholders_;
  std::set<std::string> templateVars_;                           // lower case
  std::map<std::string, std::set<std::string>> settingColumns_;  // table -> lower-case setting columns
  std::vector<std::unique_ptr<Tree>> trees_;
  std::vector<Tree*> section_;
  unsigned sectionProcesses_ = kAllProcesses;
  long long next_[kMaxWords] = {};
};

}  // namespace

void LoadPlaceholders(common::Db& db, const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) throw SourceError(file, 0, "cannot read");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    auto end = line.find_first_of(" \t");
    std::string ph = line.substr(0, end);
    if (ph.size() < 3 || ph.front() != '<' || ph.back() != '>')
      throw SourceError(file, i + 1, "expected <PLACEHOLDER>");
    if (!seen.insert(ph).second) throw SourceError(file, i + 1, "listed twice: " + ph);
    std::string desc = end == std::string::npos ? "" : Trim(line.substr(end));
    db.Exec("INSERT INTO tblevalsyntax (placeholder, description) VALUES (?, ?)", {ph, desc});
  }
}

void LoadCommandTree(common::Db& db, const std::filesystem::path& file, const std::set<std::string>& actions) {
  Compiler c(db, file, actions);
  c.Parse();
  c.DeriveNoForms();
  c.Check();
  c.Emit();
}

}  // namespace dbbuild
