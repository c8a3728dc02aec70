#include "console/ConsoleServices.h"

#include "commands/LineStatus.h"
#include "configfiles/NetworkLoads.h"

namespace console {

void ConsoleServices::UpdateIsdnLineStatus(shell::Session& s) { commands::ModRoutSim::UpdateIsdnLineStatus(s); }
void ConsoleServices::UpdateFrameLineStatus(shell::Session& s) { commands::ModRoutSim::UpdateFrameLineStatus(s); }
bool ConsoleServices::LoadConfigFromFile(shell::Session& s, const std::string& path) {
  configfiles::frmRoutSim::ReloadConfigFile(s, path);
  return true;
}

ConsoleServices& DefaultServices() {
  static ConsoleServices services;
  return services;
}

}  // namespace console
