// Dispatch targets: the show engine and the saving of the startup configuration.
#include "commands/show/Show.h"
#include "interpreter/Executors.h"

namespace interpreter {

using store::Session;

void Executors::ExecShowCommand(Session& s, const std::string& key) { commands::ModRoutSim::ExecShowCommand(s, key); }
void Executors::SaveStartupConfig(Session& s) { commands::ModRoutSim::SaveStartupConfig(s); }

}  // namespace interpreter
