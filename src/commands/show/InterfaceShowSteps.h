// The shows of one interface or circuit: the one typed in the command, or
// the one the walk made the current interface.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

void AddInterfaceShowSteps(ActionTable& t);

}  // namespace commands
