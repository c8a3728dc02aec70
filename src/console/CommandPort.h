// The command interpreter as the console reaches it. The program uses the
// interpreter itself; tests put a scripted one in its place to drive the
// console through results (long output, every error flag) on demand.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/Interpreter.h"
#include "store/Session.h"

namespace console {

class CommandPort {
 public:
  virtual ~CommandPort() = default;
  virtual void ExecuteCommand(store::Session& s);
  virtual std::string TrimExtraSpaces(std::string_view text);
  virtual interpreter::ConsoleAddition ShowContextHelp(store::Session& s);
  virtual interpreter::ConsoleAddition ShowSupportedCommands(store::Session& s);
};

// The interpreter itself.
CommandPort& Interpreter();

}  // namespace console
