// The configuration executors the interpreter hands a recognised command to.
#pragma once

#include <string>
#include <vector>

#include "commands/InterfaceAddresses.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands {
struct Action;
class Args;

// What the console prints when an address is refused because it is taken.
inline constexpr const char* kAddressTaken = "This address is already assigned.Please choose another Address";
inline constexpr const char* kHostNameTaken = "this host name is already assigned";

// Stores the values of a command's configuration variables at `at`, the place
// the line acts on (its device, and the interface, port or line the mode
// configures). `names` are the variable names of the command's tree row,
// `action` the action the row names (its steps around the write run), if
// any, `args` the line's keywords and typed values.
void SetConfigVariables(store::Session& s, store::LineTarget at, const std::vector<std::string>& names,
                        const Action* action, const Args& args);

// Puts the port-security variables `keys` (already prefixed with the port)
// of the device column `column` back to their starting values, and forgets
// the sticky MAC addresses of the switch port `port`.
void DisablePortSecurity(store::Session& s, const std::vector<std::string>& keys, const std::string& column,
                         const std::string& port);

// Writes a router interface (or sub-interface) command into int_det (or the
// frame-relay map table); `names` are its column names, the rest as for
// SetConfigVariables.
void ExecInterfaceCmd(store::Session& s, store::LineTarget at, const std::vector<std::string>& names,
                      const Action* action, const Args& args);

}  // namespace commands
