// The one place that binds the actions the command tree names ("=> nat.pool"
// on a line of data/db/commandtree.txt) to their steps, which each area keeps
// beside its code (commands/ActionTable.h lists the areas).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/ActionTable.h"
#include "interpreter/Changes.h"
#include "store/Session.h"

namespace interpreter {

// The action `name`; nullptr for a name no area registers.
const commands::Action* FindAction(std::string_view name);

// Every registered action name, in name order.
std::vector<std::string> ActionNames();

// Runs the action the walk ended on: its read step, then its apply step (or
// what `changes` puts in its place) on a line still found, both with the
// line's `args`. An empty name runs nothing.
void RunAction(store::Session& s, const std::string& name, const commands::Args& args, const Changes& changes);

}  // namespace interpreter
