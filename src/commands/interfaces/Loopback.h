// The loopback interface: "interface loopback N" in a router's global
// configuration gives the device its one loopback interface, and a second
// number is refused.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

// Adds "interface.loopback": entering a loopback interface as
// "interface.enter" does, which must be in `t` already, with the rows the
// loopback's variable creates.
void AddLoopbackActions(ActionTable& t);

}  // namespace commands
