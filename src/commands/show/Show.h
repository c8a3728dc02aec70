// The show commands, write terminal and the saving of the running
// configuration, for the console's current device.
#pragma once

#include <string>

#include "commands/Args.h"
#include "store/Session.h"

namespace commands::ModRoutSim {

// Builds the output named by the show key ("show Router ip route",
// "show clock", "write terminal" ...) and leaves it in s.PagedOutput for the
// console, with PagedOutputReady and MorePaging set as the console pages it.
// Changes no table; may leave CurIntName at the interface last shown. `args`
// are the show line's: the port or circuit it names.
void ExecShowCommand(store::Session& s, const Args& args, const std::string& key);

// copy running-config startup-config, write memory: the device's running
// configuration, built from its template block, becomes its startup-config.
void SaveStartupConfig(store::Session& s);

// Whole minutes since the console was opened, in decimal.
std::string GetUpTime(store::Session& s);

}  // namespace commands::ModRoutSim
