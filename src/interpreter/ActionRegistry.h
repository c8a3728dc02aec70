// The one place that binds the actions the command tree names ("=> nat.pool"
// on a line of data/db/commandtree.txt) to their handlers. A handler runs
// once the walk has accepted a complete command of two or more words and has
// written the command's variables; it reads the typed line and the result
// record from the session.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/Session.h"

namespace interpreter {

using ActionHandler = void (*)(store::Session&);

// The handler of `name`; nullptr for a name no area registers.
ActionHandler FindAction(std::string_view name);

// Every registered action name, in name order.
std::vector<std::string> ActionNames();

// Runs the action the walk ended on; an empty name runs nothing.
void RunAction(store::Session& s, const std::string& name);

}  // namespace interpreter
