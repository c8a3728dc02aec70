// "exit", "end" and "logout": the ways out of a mode, each taken only when
// typed in full. Leaving the console or a telnet session is the console's to
// do, so those lines ask it to.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

// What leaving configuration for "#" prints, by exit as by Ctrl+Z.
inline constexpr char kConfiguredFromConsole[] = "%SYS-5-CONFIG_I: Configured from console by console";

void AddModeExitActions(ActionTable& t);

}  // namespace commands
