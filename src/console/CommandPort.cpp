#include "console/CommandPort.h"

namespace console {

void CommandPort::ExecuteCommand(store::Session& s) { interpreter::ExecuteConsoleLine(s); }

std::string CommandPort::TrimExtraSpaces(std::string_view text) { return interpreter::TrimExtraSpaces(text); }

interpreter::ConsoleRewrite CommandPort::ShowContextHelp(store::Session& s, const std::string& consoleText) {
  return interpreter::ShowContextHelp(s, consoleText);
}

interpreter::ConsoleRewrite CommandPort::ShowSupportedCommands(store::Session& s, const std::string& consoleText) {
  return interpreter::ShowSupportedCommands(s, consoleText);
}

CommandPort& Interpreter() {
  static CommandPort port;
  return port;
}

}  // namespace console
