// "exit", "end" and "logout": the ways out of a mode, each taken only when
// typed in full. Leaving the console or a telnet session is the console's to
// do, so those lines ask it to.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

void AddModeExitActions(ActionTable& t);

}  // namespace commands
