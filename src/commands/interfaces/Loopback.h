// The loopback interface: "interface loopback N" in a router's global
// configuration gives the device its one loopback interface, and a second
// number is refused; "no interface loopback N" takes it away.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

// Adds "interface.loopback": entering a loopback interface as
// "interface.enter" does, which must be in `t` already, with the rows the
// loopback's variable creates; and "interface.remove-loopback".
void AddLoopbackActions(ActionTable& t);

}  // namespace commands
