// The syntax rules of the command tree's placeholders ("<A.B.C.D>",
// "<VLAN_NUM>", the interface numbers ...): whether a typed word fits, the
// values it records and the console state it names (the interface, port,
// sub-interface, loopback number), and the kind of value it gives the steps
// (commands::Args). A placeholder's rule and kind are one entry of one
// table; its name and help text are listed in data/db/placeholders.txt
// (tblevalsyntax), and a test finds every listed placeholder with its entry.
//
// EvalSyntax only judges: it changes nothing. The walk applies an accepted
// outcome with Apply; the "?" help never does, so help leaves the console as
// it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/Args.h"
#include "store/Session.h"

namespace interpreter {

struct SyntaxOutcome {
  bool accepted = false;
  std::vector<std::string> values;  // recorded in CmdParams, in order
  std::optional<std::string> intName, switchPort;
  std::optional<long long> portNum, subIntNum, loopbackNum;
  std::optional<std::string> keyword1, keyword2;  // "bri" spelled out as "IsdnBri"
  commands::PlaceholderKind kind;                 // the placeholder's, for the step's Args
};

// Largest number that the executors take as a port, sub-interface or area number.
inline constexpr long long kMaxSmallNumber = 32767;

// Judges `word` against `placeholder` for the line s.CmdLine whose keywords so
// far are s.cmd.CmdKeywords. A placeholder missing from tblevalsyntax, or one
// that has no rule, accepts nothing.
SyntaxOutcome EvalSyntax(store::Session& s, const std::string& placeholder, const std::string& word);

// The kind of the value of `placeholder`; none for a placeholder without a
// rule, which accepts nothing.
std::optional<commands::PlaceholderKind> KindOfPlaceholder(std::string_view placeholder);

// Every placeholder that has a rule (and so a kind), in name order.
std::vector<std::string> PlaceholdersWithRules();

// Records an accepted outcome: its values into s.cmd.CmdParams and the console
// state it names. False (and nothing recorded) when the values would not fit
// in the seven entries of CmdParams.
bool Apply(store::Session& s, const SyntaxOutcome& o);

}  // namespace interpreter
