// The configuration executors the interpreter hands a recognised command to.
#pragma once

#include <string>
#include <vector>

#include "shell/Session.h"

namespace commands::ModRoutSim {

// Stores the values of a command's configuration variables for the current
// device. `names` are the variable names of the command's tree row,
// `keywords` the command's keywords joined by single blanks.
void SetConfigVariables(shell::Session& s, const std::vector<std::string>& names, const std::string& keywords);

// Writes a router interface (or sub-interface) command into int_det (or the
// frame-relay map table); `names` are its column names.
void ExecInterfaceCmd(shell::Session& s, const std::vector<std::string>& names);

}  // namespace commands::ModRoutSim
