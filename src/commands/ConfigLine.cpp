#include "commands/ConfigLine.h"

namespace commands {

void ConfigLine::WriteAll(const std::string& value) const {
  for (std::size_t i = names.size(); i-- > 0;) write(i, value);
}

void ConfigLine::WriteValues() const {
  const std::string& implied = session.cmd.ImpliedValue;
  if (!implied.empty()) return WriteAll(implied);
  // An empty value ends the writing, so a later name never takes a value
  // meant for an earlier one.
  std::size_t next = 0;
  for (const Arg& value : args.Values()) {
    if (next == names.size() || value.text.empty()) break;
    write(next++, value.text);
  }
}

void ConfigLine::WriteWithSteps(const Action* action) {
  if (action && action->beforeWrite && !action->beforeWrite(*this)) return;
  WriteValues();
  if (action && action->afterWrite) action->afterWrite(*this);
}

}  // namespace commands
