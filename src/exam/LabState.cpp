#include "exam/LabState.h"

#include <algorithm>
#include <optional>

#include "common/Text.h"
#include "exam/ExamState.h"
#include "exam/ExpectedRows.h"
#include "exam/LabDb.h"
#include "exam/SimulatorCommands.h"
#include "store/Markers.h"

namespace exam {

namespace {

// A typed line against the expected commands, on one device at one prompt.
class LineMatch {
 public:
  // `prompt` and the console's mode entry as they were when the line was
  // typed: a repeated command's effects may move them during the scan.
  LineMatch(LabState& lab, const std::string& prompt) : lab_(lab), prompt_(prompt), modeEntry_(lab.ModeEntry) {}

  // True when the line is the command of `row` typed where the row may be:
  // on its device, at its prompt as the simulator reads both (keywords in
  // any case or abbreviation, interface names joined or apart, values
  // exactly), or in a configuration sub-mode for a global command, which the
  // simulator takes there too (it moves to another interface, line or
  // routing process, or sets a global value, without an exit first). A line
  // the simulator's tree does not read (the switch menu's choice, exit, end)
  // is compared as text without regard to case. Where the row stands in a
  // sub-mode, the line is that row only in the same interface, line or
  // routing process (InContext).
  bool Is(const ExpectedRow& row) {
    if (row.device != lab_.CurLabDevice) return false;
    bool here = row.prompt == prompt_;
    if (!here && !(row.prompt == "(config)#" && IsConfigPrompt(prompt_))) return false;
    SimulatorCommands* commands = Commands();
    std::optional<std::string> expected;
    if (commands) {
      std::string context = row.entry.empty() && here ? modeEntry_ : row.entry;
      expected = commands->Resolve(lab_.CurLabDevice, row.prompt, row.command, context);
    }
    if (!expected) return here && common::IEquals(common::CollapseBlanks(row.command), lab_.LabCmdLine);
    if (!typed_) typed_ = commands->Resolve(lab_.CurLabDevice, prompt_, lab_.LabCmdLine, modeEntry_);
    return *typed_ && **typed_ == *expected;
  }

  // True when the console is in the sub-mode the row belongs to: the same
  // interface, line or routing process that the row's entry names. A
  // console whose entry is not known (moved to another device in a sub-mode)
  // is taken to be there.
  bool InContext(const ExpectedRow& row) {
    if (row.entry.empty() || row.prompt != prompt_ || modeEntry_.empty()) return true;
    if (common::IEquals(common::CollapseBlanks(row.entry), common::CollapseBlanks(modeEntry_))) return true;
    SimulatorCommands* commands = Commands();
    if (!commands) return false;
    if (!entry_) entry_ = commands->Resolve(lab_.CurLabDevice, "(config)#", modeEntry_);
    auto expected = commands->Resolve(lab_.CurLabDevice, "(config)#", row.entry);
    return *entry_ && expected && **entry_ == *expected;
  }

 private:
  SimulatorCommands* Commands() {
    if (!lab_.Commands && !lab_.CommandsUnavailable) {
      try {
        lab_.Commands = std::make_shared<SimulatorCommands>(SimulatorDatabaseFile());
      } catch (const std::exception&) {
        lab_.CommandsUnavailable = true;
      }
    }
    return lab_.Commands.get();
  }

  LabState& lab_;
  const std::string prompt_, modeEntry_;
  std::optional<std::optional<std::string>> typed_, entry_;
};

// What a matched row does to the console: its response, the host name of a
// "hostname" command (the name as typed), the prompt after it. A line that
// enters a sub-mode from global configuration is kept as that mode's
// context for the lines typed in it.
void TakeEffects(LabState& lab, const std::string& command, const std::string& response, const std::string& rowPrompt,
                 const std::string& prompt) {
  lab.CmdMatched = true;
  lab.NoResponse = IsNill(response);
  lab.LabResponse = lab.NoResponse ? std::string() : response;
  auto expected = common::Split(command, ' ');
  auto typed = common::Split(lab.LabCmdLine, ' ');
  if (!expected.empty() && common::IEquals(expected[0], "hostname") && typed.size() >= 2) {
    lab.CurHostName = typed[1];
    lab.HostNames[lab.CurLabDevice] = typed[1];
  }
  if (!IsConfigPrompt(prompt) || prompt == "(config)#")
    lab.ModeEntry.clear();
  else if (rowPrompt == "(config)#")
    lab.ModeEntry = lab.LabCmdLine;
  lab.ModePrompt = prompt;
}

void TakeEffects(LabState& lab, const ExpectedRow& row) {
  TakeEffects(lab, row.command, row.response, row.prompt, row.next);
}

// How deep a prompt sits: the switch menu, user, privileged, global
// configuration, a configuration sub-mode.
int Depth(const std::string& prompt) {
  if (prompt.empty()) return 0;
  if (prompt == ">") return 1;
  if (prompt == "#") return 2;
  if (prompt == "(config)#") return 3;
  return 4;
}

// "exit" and "end" leave a mode as the simulator's console does.
std::optional<std::string> ModeLeft(const std::string& line, const std::string& prompt) {
  if (common::IEquals(line, "end")) {
    if (prompt == ">" || prompt.empty()) return std::nullopt;
    return "#";
  }
  if (!common::IEquals(line, "exit")) return std::nullopt;
  if (prompt == "(config)#") return "#";
  if (IsConfigPrompt(prompt)) return "(config)#";
  if (prompt == "(vlan)#") return "#";
  if (prompt == "#") return ">";
  return std::nullopt;
}

bool Typed(const LabState& lab, long long index) {
  auto done = lab.SublabDoneList.begin() + std::min<std::size_t>(lab.SublabDoneCount, lab.SublabDoneList.size());
  return std::find(lab.SublabDoneList.begin(), done, index) != done;
}

// A row that must wait for rows listed before it: one that leaves a mode
// closes its instruction's work, so an early "end" leaves the mode without
// finishing the instruction; an access list's entry comes after the
// entries of that list listed before it.
bool HeldBack(const LabState& lab, const std::vector<ExpectedRow>& rows, std::size_t at) {
  const ExpectedRow& row = rows[at];
  bool leaves = Depth(row.next) < Depth(row.prompt);
  for (std::size_t j = 0; j < at; ++j) {
    const ExpectedRow& before = rows[j];
    if (Typed(lab, before.index)) continue;
    if (leaves && before.instruction == row.instruction) return true;
    if (!row.accessList.empty() && before.accessList == row.accessList && before.device == row.device) return true;
  }
  return false;
}

}  // namespace

void MatchLabCommand(LabState& lab, long long sublabIndex, common::Ui& ui) {
  std::vector<ExpectedRow> rows;
  {
    auto db = OpenLabConnection(lab.DsnName);
    rows = ReadExpectedRows(db, sublabIndex);
  }
  lab.CmdMatched = false;
  lab.NotTakenAnswer = kCommandNotFound;
  const std::string before = lab.ModePrompt;
  LineMatch line(lab, before);
  bool inRange = lab.CurInstructionNo >= 1 && lab.CurInstructionNo <= static_cast<int>(lab.InstructionIndexes.size());
  if (inRange) {
    long long current = lab.InstructionIndexes[lab.CurInstructionNo - 1];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const ExpectedRow& row = rows[i];
      if (row.instruction != current || HeldBack(lab, rows, i)) continue;
      if (!line.Is(row) || !line.InContext(row)) continue;
      TakeEffects(lab, row);
      int remaining = MarkSublabCommandDone(lab, row.index);
      lab.LabDone = false;
      int p = MarkInstructionCommandDone(lab, row.index);
      if (p >= static_cast<int>(lab.InstructionDoneList.size()) - 1) GoToNextInstruction(lab, ui);
      if (remaining == 0) lab.LabDone = true;
      // A command typed before goes on to a later row of the same text; when
      // there is none it keeps the effects of the last one, prompt included.
      if (!lab.CommandRepeated) return;
    }
    if (lab.CmdMatched) return;
  }
  // Not expected now: a command this sublab has already had typed on this
  // device at this prompt does again what it did (entering a mode again after
  // leaving it early), without counting twice.
  for (const ExpectedRow& row : rows) {
    if (!Typed(lab, row.index) || !line.Is(row) || !line.InContext(row)) continue;
    TakeEffects(lab, row);
    lab.CommandRepeated = true;
    return;
  }
  if (auto left = ModeLeft(lab.LabCmdLine, before)) {
    TakeEffects(lab, lab.LabCmdLine, store::kNillMarker, before, *left);
    return;
  }
  // Not taken. A line the sublab expects later, here, says so (a row typed
  // before would have been taken above); one it expects in another
  // interface, line or routing process says that.
  bool elsewhere = false;
  for (const ExpectedRow& row : rows) {
    if (!line.Is(row)) continue;
    if (line.InContext(row)) {
      lab.NotTakenAnswer = kNotExpectedYet;
      return;
    }
    elsewhere = true;
  }
  if (elsewhere) lab.NotTakenAnswer = kNotExpectedHere;
}

int MarkSublabCommandDone(LabState& lab, long long index) {
  lab.CommandRepeated = false;
  for (int i = lab.SublabDoneCount - 1; i >= 0; --i)
    if (lab.SublabDoneList[i] == index) {
      lab.CommandRepeated = true;
      return lab.RemainingCommands;
    }
  if (lab.SublabDoneCount >= static_cast<int>(lab.SublabDoneList.size()))
    lab.SublabDoneList.resize(lab.SublabDoneCount + 1);
  lab.SublabDoneList[lab.SublabDoneCount] = index;
  lab.RemainingCommands -= 1;
  lab.SublabDoneCount += 1;
  return lab.RemainingCommands;
}

int MarkInstructionCommandDone(LabState& lab, long long index) {
  for (std::size_t i = 0; i < lab.InstructionDoneList.size(); ++i) {
    if (lab.InstructionDoneList[i] == 0) {
      lab.InstructionDoneList[i] = index;
      return static_cast<int>(i);
    }
    if (lab.InstructionDoneList[i] == index) return static_cast<int>(i) - 1;
  }
  return 0;
}

void GoToNextInstruction(LabState& lab, common::Ui& ui) {
  // An instruction without commands is passed over and counts as completed,
  // as is every instruction after it that has none.
  for (;;) {
    lab.CompletedInstructions += 1;
    if (lab.CurInstructionNo >= lab.InstructionCount) return;
    long long next = lab.InstructionIndexes[lab.CurInstructionNo];
    auto db = OpenLabConnection(lab.DsnName);
    auto rs = db.Query(
        "SELECT instructions.instruction, instructions.device, comrestble.comprompt FROM instructions INNER JOIN "
        "comrestble ON instructions.\"index\" = comrestble.ref1 WHERE comrestble.ref1 = ? ORDER BY "
        "comrestble.\"index\"",
        {next});
    if (!rs.Empty()) {
      lab.CurrentInstructionText = CurrentInstructionLine(rs.At(0, 0).Text());
      lab.InstructionDevice = rs.At(0, 1).Text();
      lab.DevicePrompt = PromptOf(rs.At(0, 2).Text());
      lab.SavePromptOnDiagram = false;
      lab.InstructionDoneList.assign(rs.size(), 0);
      lab.CurInstructionNo += 1;
      return;
    }
    ui.Tell("No Commands under the next Instruction", kAppTitle);
    lab.CurInstructionNo += 1;
  }
}

}  // namespace exam
