// A command whose tree line writes variables, as the steps that act around
// that write see it. The variables land where the console is: the store of
// configuration variables, a router interface's int_det row or a
// sub-interface's frame_map row; a step writes through the line and need
// not know which.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "commands/ActionTable.h"
#include "store/RouterVariables.h"
#include "store/Session.h"

namespace commands {

struct ConfigLine : Context {
  using Writer = std::function<void(std::size_t i, const std::string& value)>;

  ConfigLine(store::Session& s, const Args& a, store::LineTarget at, store::RouterVariables& v,
             const std::vector<std::string>& n, Writer w)
      : Context(s, a, std::move(at)), vars(v), names(n), write(std::move(w)) {}

  store::RouterVariables& vars;
  const std::vector<std::string>& names;  // the variables of the command's tree line
  long long interfaceIndex = 0;           // the device's int_device index, where a step needs it
  Writer write;                           // stores a value for names[i]

  // Every variable of the line takes `value`.
  void WriteAll(const std::string& value) const;
  // The values the line gives its variables: the one its tree line implies,
  // or the typed ones in order.
  void WriteValues() const;
  // The line's values with the steps of its action (if any) around them.
  void WriteWithSteps(const Action* action);
  // The names as stored: completed with the interface or line the line's
  // place is in now, the device's own as they stand (DeviceVariables.h).
  std::vector<std::string> Keys() const;
};

}  // namespace commands
