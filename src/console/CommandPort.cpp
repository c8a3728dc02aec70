/*
 * Each virtual method forwards to the interpreter function of the same name, so a subclass can
 * override any of them. Interpreter() returns one function-local static port that is built on the
 * first call.
 */
#include "console/CommandPort.h"

namespace console {

void CommandPort::ExecuteCommand(store::Session& s) { interpreter::ExecuteConsoleLine(s); }

std::string CommandPort::TrimExtraSpaces(std::string_view text) { return interpreter::TrimExtraSpaces(text); }

interpreter::ConsoleAddition CommandPort::ShowContextHelp(store::Session& s) { return interpreter::ShowContextHelp(s); }

interpreter::ConsoleAddition CommandPort::ShowSupportedCommands(store::Session& s) {
  return interpreter::ShowSupportedCommands(s);
}

CommandPort& Interpreter() {
  static CommandPort port;
  return port;
}

}  // namespace console
