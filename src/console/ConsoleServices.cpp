#include "console/ConsoleServices.h"

#include "commands/LineStatus.h"

namespace console {

void ConsoleServices::UpdateIsdnLineStatus(shell::Session& s) { commands::ModRoutSim::UpdateIsdnLineStatus(s); }
void ConsoleServices::UpdateFrameLineStatus(shell::Session& s) { commands::ModRoutSim::UpdateFrameLineStatus(s); }
bool ConsoleServices::LoadConfigFromFile(shell::Session&, const std::string&) { return false; }

ConsoleServices& DefaultServices() {
  static ConsoleServices services;
  return services;
}

}  // namespace console
