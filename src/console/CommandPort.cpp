#include "console/CommandPort.h"

namespace console {

void CommandPort::ExecuteCommand(shell::Session& s) { interpreter::ModRoutSim::ExecuteCommand(s); }

std::string CommandPort::TrimExtraSpaces(std::string_view text) {
  return interpreter::ModRoutSim::TrimExtraSpaces(text);
}

interpreter::ConsoleRewrite CommandPort::ShowContextHelp(shell::Session& s, const std::string& consoleText) {
  return interpreter::ModRoutSim::ShowContextHelp(s, consoleText);
}

interpreter::ConsoleRewrite CommandPort::ShowSupportedCommands(shell::Session& s, const std::string& consoleText) {
  return interpreter::ModRoutSim::ShowSupportedCommands(s, consoleText);
}

CommandPort& Interpreter() {
  static CommandPort port;
  return port;
}

}  // namespace console
