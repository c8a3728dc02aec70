// A sublab's progress judged on the lab console's own network: an
// instruction is complete while its device holds every fact its expected
// lines would leave there (and, where it asks for one, once the console has
// stood where those lines end); a line that changes such a fact back
// withdraws the credit. A fact the expected lines write with the value the
// device already held is judged too: once a learner's line leaves another
// value there, the instructions whose lines put that value back ask for it.
// The first instruction not complete is the current one; the lab is done
// when all of them hold at once.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exam/ExpectedRows.h"
#include "exam/InstructionGoals.h"
#include "exam/LabNetwork.h"

namespace exam {

// Lines the console tells a learner to type, and the sentence that leads
// them in.
struct LineMend {
  std::string intro;
  std::vector<std::string> lines;
};

class LabProgress {
 public:
  // Works out the goals on `network`, reset to the default network.
  LabProgress(LabNetwork& network, std::vector<LabInstruction> instructions);

  // After a line the console took: what it changed is read from the device
  // the console is on, every instruction judged again. Returns what the
  // console says about the line beyond the device's own answer (empty when
  // it only did the current instruction's work, or nothing): the value it
  // left where another was asked for, an instruction it undid, work of a
  // later instruction, or something the lab does not ask for; where the
  // mend takes more than typing the asked value, the lines that mend it,
  // each on a line of its own, tried first on the network as it stands.
  std::string AfterLine(NetworkConsole& console, const NetworkConsole::Line& line);

  std::size_t InstructionCount() const { return instructions_.size(); }
  const LabInstruction& Instruction(std::size_t i) const { return instructions_[i]; }
  const InstructionGoal& Goal(std::size_t i) const { return goals_[i]; }
  bool Complete(std::size_t i) const { return complete_[i]; }
  // The first instruction not complete; InstructionCount() when all are.
  std::size_t Current() const;
  std::size_t CompletedCount() const;

 private:
  // What the console says about one fact a line changed, from `was` to `now`.
  struct Change {
    NetworkConsole& console;
    const NetworkConsole::Line& line;
    const std::string& device;
    const FactKey& key;
    const Fact &was, &now;
  };
  void Judge(const NetworkConsole& console);
  bool Holds(std::size_t i) const;
  // The instructions on `device` whose lines, typed again on the network as
  // it stands, put `key` back to the value they left in the reckoning: they
  // ask for that value from now on.
  void FindWriters(const std::string& device, const FactKey& key, const Fact& now);
  // Why the current instruction is not complete though the console stands
  // where it ends.
  std::string StillMissing(std::size_t i) const;
  std::string NoteOnChange(const Change& c, const std::vector<bool>& wasComplete) const;
  // Where an instruction not done asks for the value the line left
  // elsewhere, and how to put it there.
  std::string WrongPlace(const Change& c, LineMend& mend) const;
  // The first of `tries` that, typed where the console stands, is taken
  // line by line and leaves the device as `holds` asks; empty when none does.
  std::vector<std::string> FirstThatWorks(const NetworkConsole& console,
                                          const std::vector<std::vector<std::string>>& tries,
                                          const std::function<bool(const DeviceFacts&)>& holds) const;

  common::Db* db_;
  std::vector<LabInstruction> instructions_;
  std::vector<InstructionGoal> goals_;
  std::map<std::string, DeviceFacts> held_;             // by lab device
  std::map<std::string, std::set<std::string>> typed_;  // the commands typed, as the device read them, by lab device
  std::map<std::string, std::set<FactKey>> unasked_;    // facts no instruction writes, by lab device
  std::vector<bool> stood_, complete_;
  ConsolePlace lastPlace_;  // where the console stood after the line before
};

}  // namespace exam
