// Dispatch targets: the show engine and the saving of the startup configuration.
// Harmless defaults until their executors exist.
#include "interpreter/Executors.h"

namespace interpreter {

using shell::Session;

void Executors::ExecShowCommand(Session&, const std::string&) {}
void Executors::SaveStartupConfig(Session&) {}

}  // namespace interpreter
