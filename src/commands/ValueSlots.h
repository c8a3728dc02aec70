// The generic step of the executors: a command's variables take the values
// accepted for its placeholders, in order.
#pragma once

#include <string>
#include <vector>

#include "store/CommandResult.h"

namespace commands {

// Pairs the names, first to last, with the value slots from `slot` on; the
// first empty slot ends the writing, so a later name never takes a value
// meant for an earlier one. Returns the slot after the last one used.
template <class Write>
int WriteFromSlots(const store::CommandResult& cmd, const std::vector<std::string>& names, int slot, Write&& write) {
  for (const auto& name : names) {
    if (slot < 0 || slot >= store::CommandResult::kMaxParams || cmd.CmdParams[slot].empty()) break;
    write(name, cmd.CmdParams[slot]);
    ++slot;
  }
  return slot;
}

}  // namespace commands
