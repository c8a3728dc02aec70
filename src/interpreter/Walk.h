// Pieces of the line resolution shared by the one-word path, the walk and the
// dispatch.
#pragma once

#include <string>
#include <vector>

#include "commands/Args.h"
#include "interpreter/Changes.h"
#include "interpreter/CommandTree.h"
#include "store/Session.h"

namespace interpreter {

// Hands a command's variables to the configuration executors: interface
// commands of a router or PC to ExecInterfaceCmd, everything else to
// SetConfigVariables (or to what `changes` puts in their place). The
// mode in force when it runs decides. The row gives the variables, the value
// the command implies for them and the action whose steps act around their
// write; `args` are the line's keywords and typed values.
void HandOver(store::Session& s, const TreeRow& row, const std::string& keywordText, const commands::Args& args,
              const Changes& changes);

// After a command: outside the interface and line modes no interface or line
// context stays open.
void ResetContext(store::Session& s, bool keepInLineAndIfOnly = false);

bool IsInterfaceMode(store::ConsoleMode mode);  // (config-if)# or (config-subif)#

}  // namespace interpreter
