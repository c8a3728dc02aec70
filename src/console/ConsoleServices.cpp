#include "console/ConsoleServices.h"

namespace console {

void ConsoleServices::UpdateIsdnLineStatus(shell::Session&) {}
void ConsoleServices::UpdateFrameLineStatus(shell::Session&) {}
bool ConsoleServices::LoadConfigFromFile(shell::Session&, const std::string&) { return false; }

ConsoleServices& DefaultServices() {
  static ConsoleServices services;
  return services;
}

}  // namespace console
