// "shutdown" and "no shutdown" on a router's interface or sub-interface.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::interfaces {

// A sub-interface keeps its own setting apart from its line; any other
// interface, a loopback too, writes its setting.
bool InterfaceStateBeforeWrite(ConfigLine& line);

// The routing rows follow the setting, a main interface's sub-interfaces
// with it, and the routing statements are applied again.
void InterfaceStateAfterWrite(ConfigLine& line);

}  // namespace commands::interfaces
