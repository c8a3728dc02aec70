// A sublab's progress judged on the lab console's own network: an
// instruction is complete while its device holds every fact its expected
// lines would leave there (and, where it asks for one, once the console has
// stood where those lines end); a line that changes such a fact back
// withdraws the credit. The first instruction not complete is the current
// one; the lab is done when all of them hold at once.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "exam/ExpectedRows.h"
#include "exam/InstructionGoals.h"
#include "exam/LabNetwork.h"

namespace exam {

class LabProgress {
 public:
  // Works out the goals on `network`, reset to the default network.
  LabProgress(LabNetwork& network, std::vector<LabInstruction> instructions);

  // After a line the console took: what it changed is read from the device
  // the console is on, every instruction judged again. Returns what the
  // console says about the line beyond the device's own answer (empty when
  // it only did the current instruction's work, or nothing): the value it
  // left where another was asked for, an instruction it undid, work of a
  // later instruction, or something the lab does not ask for.
  std::string AfterLine(NetworkConsole& console, const NetworkConsole::Line& line);

  std::size_t InstructionCount() const { return instructions_.size(); }
  const LabInstruction& Instruction(std::size_t i) const { return instructions_[i]; }
  const InstructionGoal& Goal(std::size_t i) const { return goals_[i]; }
  bool Complete(std::size_t i) const { return complete_[i]; }
  // The first instruction not complete; InstructionCount() when all are.
  std::size_t Current() const;
  std::size_t CompletedCount() const;

 private:
  void Judge(const NetworkConsole& console);
  bool Holds(std::size_t i) const;
  // Why the current instruction is not complete though the console stands
  // where it ends.
  std::string StillMissing(std::size_t i) const;
  // What the console says about a fact a line changed on `device`.
  std::string NoteOnChange(const std::string& device, const FactKey& key, const Fact& was, const Fact& now,
                           const std::vector<bool>& wasComplete) const;
  // Where an instruction not done asks for the value the line left elsewhere.
  std::string WrongPlace(const std::string& device, const FactKey& key, const Fact& now) const;

  std::vector<LabInstruction> instructions_;
  std::vector<InstructionGoal> goals_;
  std::map<std::string, DeviceFacts> held_;             // by lab device
  std::map<std::string, std::set<std::string>> typed_;  // the commands typed, as the device read them, by lab device
  std::vector<bool> stood_, complete_;
  ConsolePlace lastPlace_;  // where the console stood after the line before
};

}  // namespace exam
