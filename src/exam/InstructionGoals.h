// What each instruction of a sublab asks its device to hold, worked out by
// typing the sublab's expected commands, in the order listed, on the lab
// console's own network and reading what they changed there. The network is
// left as it was found.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exam/DeviceFacts.h"
#include "exam/ExpectedRows.h"
#include "exam/LabNetwork.h"

namespace exam {

// The expected lines that leave a fact, where they are typed, and the one
// that entered the interface, line or routing process there (empty in
// global configuration): what a learner types to put the fact right.
struct FactWriter {
  std::vector<std::string> lines;
  std::string entry;
  ConsolePlace at;
};

struct InstructionGoal {
  std::string device;
  // Each fact the instruction's lines change, with the value they leave,
  // and the value it had before them. A fact they write with the value the
  // device already held is added once a learner's line changes it
  // (LabProgress), with that value as both.
  DeviceFacts facts, before;
  std::map<FactKey, FactWriter> writers;
  // Where the console stood before the instruction's first line (and the
  // line that entered that place), and what the device held after its
  // last: its lines can be typed again from there.
  NetworkConsole::Place start;
  std::string startEntry;
  DeviceFacts after;
  // Where the console must stand once the facts hold: set for an
  // instruction that changes no fact (enter a mode) or whose last line
  // leaves a mode ("then leave configuration mode").
  std::optional<ConsolePlace> place;
  // Lines that change nothing a device holds and move no prompt (a show):
  // those count as typed, read as the device reads them.
  std::vector<std::string> typedLines;
  // The last line the device took, read as it reads it, and where it was
  // typed: for the sublab's last instruction, the sublab's last line.
  std::string lastLine;
  ConsolePlace lastAt;
  // Every expected line the device took, read as it reads them, with the
  // facts it changed (none for a line that wrote what the device held),
  // and where it was typed.
  std::map<std::string, std::vector<FactKey>> lines;
  std::map<std::string, std::vector<ConsolePlace>> typedAt;
  // Facts the lines change that the instruction does not ask for: a value
  // a line leaves by default that the network does not read.
  std::set<FactKey> byDefault;
  // Expected lines the device refuses: a fault of the lab's content.
  std::vector<std::string> refused;
  bool empty = false;  // the instruction has no expected command
};

std::vector<InstructionGoal> WorkOutGoals(LabNetwork& network, const std::vector<LabInstruction>& instructions);

// Types an instruction's expected lines on `console`, which stands where
// the instruction starts, each where it is typed (the console moved to its
// device and prompt when it stands elsewhere; the switch menu's row is the
// menu's choice). After each line the device took, `typed` is called with
// the row, what the device made of it and the place it was typed at;
// `entries` keeps the line that entered each sub-mode, by device and place.
using RowTyped = std::function<void(const ExpectedRow&, const NetworkConsole::Line&, const ConsolePlace&)>;
void TypeInstruction(NetworkConsole& console, const LabInstruction& ins, std::map<std::string, std::string>& entries,
                     const RowTyped& typed);
// The key under which `entries` keeps the line that entered a place of a device.
std::string EntryKey(const std::string& labDevice, const std::string& context);

// How deep a prompt sits: 0 the switch menu, 1 user, 2 privileged, 3 global
// configuration, 4 a configuration sub-mode or the VLAN database.
int PromptDepth(const std::string& prompt);

// The fact of `goal` follows from a line that also writes another of its
// facts, one the line spells out ("encapsulation frame-relay" leaves the
// frame-relay encapsulation type cisco): a learner is told the line, not
// the value that follows from it.
bool FollowsFrom(const InstructionGoal& goal, const FactKey& key);
// The two facts of `goal` are written by the same lines at the same place.
bool WrittenBySameLines(const InstructionGoal& goal, const FactKey& a, const FactKey& b);

// Facts that differ between two readings of a device, in either.
std::vector<FactKey> ChangedFacts(const DeviceFacts& before, const DeviceFacts& after);
// The fact as `facts` holds it; unset (in the shape of `like`) when it holds none.
Fact FactIn(const DeviceFacts& facts, const FactKey& key, const Fact& like);
// `facts` hold some setting of `place`: the place is there.
bool PlaceIn(const DeviceFacts& facts, const Place& place);

}  // namespace exam
