// "reload": the device starts again. Only the console can ask whether to
// save first and load the network's file again, so the command asks the
// console to do it.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

void AddReloadAction(ActionTable& t);

}  // namespace commands
