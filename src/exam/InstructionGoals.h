// What each instruction of a sublab asks its device to hold, worked out by
// typing the sublab's expected commands, in the order listed, on the lab
// console's own network and reading what they changed there. The network is
// left as it was found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exam/DeviceFacts.h"
#include "exam/ExpectedRows.h"
#include "exam/LabNetwork.h"

namespace exam {

// Where the console stands: the prompt and the interface, line or routing
// process of a configuration sub-mode.
struct ConsolePlace {
  std::string prompt, context;
  friend bool operator==(const ConsolePlace&, const ConsolePlace&) = default;
};

struct InstructionGoal {
  std::string device;
  // Each fact the instruction's lines change, with the value they leave,
  // and the value it had before them.
  DeviceFacts facts, before;
  // Where the console must stand once the facts hold: set for an
  // instruction that changes no fact (enter a mode) or whose last line
  // leaves a mode ("then leave configuration mode").
  std::optional<ConsolePlace> place;
  // Lines that change nothing a device holds and move no prompt (a show):
  // those count as typed, read as the device reads them.
  std::vector<std::string> typedLines;
  // Expected lines the device refuses: a fault of the lab's content.
  std::vector<std::string> refused;
  bool empty = false;  // the instruction has no expected command
};

std::vector<InstructionGoal> WorkOutGoals(LabNetwork& network, const std::vector<LabInstruction>& instructions);

// Facts that differ between two readings of a device, in either.
std::vector<FactKey> ChangedFacts(const DeviceFacts& before, const DeviceFacts& after);
// The fact as `facts` holds it; unset (in the shape of `like`) when it holds none.
Fact FactIn(const DeviceFacts& facts, const FactKey& key, const Fact& like);

}  // namespace exam
