#include "commands/ConfigLine.h"

#include "commands/ValueSlots.h"

namespace commands {

void ConfigLine::WriteAll(const std::string& value) const {
  for (std::size_t i = names.size(); i-- > 0;) write(i, value);
}

void ConfigLine::WriteValues() const {
  const std::string& implied = session.cmd.ImpliedValue;
  if (!implied.empty()) return WriteAll(implied);
  std::size_t next = 0;
  WriteFromSlots(session.cmd, names, 0, [&](const std::string&, const std::string& value) { write(next++, value); });
}

void ConfigLine::WriteWithSteps(const Action* action) {
  if (action && action->beforeWrite && !action->beforeWrite(*this)) return;
  WriteValues();
  if (action && action->afterWrite) action->afterWrite(*this);
}

}  // namespace commands
