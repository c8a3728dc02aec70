// What a command changes, replaced for the lines a caller passes it with:
// the exam's line resolver reads lines without changing anything, and the
// interpreter's tests record what a line would change. The read steps of the
// actions (commands/ActionTable.h) always run as registered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commands/ActionTable.h"
#include "store/Session.h"

namespace interpreter {

struct Changes {
  // Instead of the apply step of the action named (called only for an
  // action that has one, on a line its read step left found), with the
  // context the step would have had.
  std::function<void(commands::Context&, const std::string& action)> apply;
  // Instead of the hand-over of a command's variables (the names its tree
  // row lists) to the configuration, with the command's keywords...
  std::function<void(store::Session&, const std::vector<std::string>& names, const std::string& keywords)>
      configVariables;
  // ...and to the interface being configured.
  std::function<void(store::Session&, const std::vector<std::string>& names)> interfaceVariables;
  // An empty function leaves that change as registered.
};

}  // namespace interpreter
