// The loopback interface: a router keeps one, and a second number is refused.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

// Adds "interface.loopback": entering a loopback interface as
// "interface.enter" does, which must be in `t` already.
void AddLoopbackActions(ActionTable& t);

}  // namespace commands
