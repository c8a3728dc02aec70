#include "commands/ConfigExecutors.h"

namespace commands::ModRoutSim {

// Placeholders until the executors are written.
void SetConfigVariables(shell::Session&, const std::vector<std::string>&, const std::string&) {}
void ExecInterfaceCmd(shell::Session&, const std::vector<std::string>&) {}

}  // namespace commands::ModRoutSim
