#include "exam/LabState.h"

#include <algorithm>
#include <optional>

#include "common/Text.h"
#include "exam/ExamState.h"
#include "exam/LabDb.h"
#include "exam/SimulatorCommands.h"
#include "store/Markers.h"

namespace exam {

namespace {

bool IsConfigMode(const std::string& prompt) { return prompt.rfind("(config", 0) == 0; }

// A typed line against the expected commands, on one device at one prompt.
class LineMatch {
 public:
  LineMatch(LabState& lab, const std::string& prompt) : lab_(lab), prompt_(prompt) {}

  // True when the line is the command `expected` at `expectedPrompt`: at the
  // console's prompt the same command as the simulator reads both (keywords
  // in any case or abbreviation, values exactly); from a configuration
  // sub-mode, a global command that the simulator takes there too (it moves
  // to another interface, line or routing process without an exit first).
  // A line the simulator's tree does not read (the switch menu's choice,
  // exit, end) is compared as text without regard to case.
  bool Matches(const std::string& expected, const std::string& expectedPrompt) {
    bool here = expectedPrompt == prompt_;
    if (!here && !(expectedPrompt == "(config)#" && IsConfigMode(prompt_))) return false;
    SimulatorCommands* commands = Commands();
    std::optional<std::string> other;
    if (commands)
      other = commands->Resolve(lab_.CurLabDevice, expectedPrompt, expected, here ? lab_.ModeEntry : std::string());
    if (!other) return here && common::IEquals(common::CollapseBlanks(expected), lab_.LabCmdLine);
    if (!typed_) typed_ = commands->Resolve(lab_.CurLabDevice, prompt_, lab_.LabCmdLine, lab_.ModeEntry);
    return *typed_ && **typed_ == *other;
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
  const std::string& prompt_;
  std::optional<std::optional<std::string>> typed_;
};

// What a matched row does to the console: its response, the host name of a
// "hostname" command (the name as typed), the prompt after it. A global
// command that enters a sub-mode is kept as that mode's context for the
// lines typed in it.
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
  if (!IsConfigMode(prompt) || prompt == "(config)#")
    lab.ModeEntry.clear();
  else if (rowPrompt == "(config)#")
    lab.ModeEntry = lab.LabCmdLine;
  lab.ModePrompt = prompt;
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
  if (IsConfigMode(prompt)) return "(config)#";
  if (prompt == "(vlan)#") return "#";
  if (prompt == "#") return ">";
  return std::nullopt;
}

}  // namespace

void MatchLabCommand(LabState& lab, long long sublabIndex, common::Ui& ui) {
  auto db = OpenLabConnection(lab.DsnName);
  auto rs = db.Query(
      "SELECT comrestble.command, comrestble.response, comrestble.comprompt, comrestble.resprompt, "
      "comrestble.\"index\", "
      "instructions.\"index\", instructions.device FROM (sublab INNER JOIN instructions ON sublab.\"index\" = "
      "instructions.ref) INNER JOIN comrestble ON instructions.\"index\" = comrestble.ref1 WHERE sublab.\"index\" = ? "
      "ORDER BY comrestble.\"index\"",
      {sublabIndex});
  lab.CmdMatched = false;
  const std::string before = lab.ModePrompt;
  LineMatch line(lab, before);
  auto matches = [&](std::size_t i) {
    return rs.At(i, 6).Text() == lab.CurLabDevice && line.Matches(rs.At(i, 0).Text(), PromptOf(rs.At(i, 2).Text()));
  };
  auto effects = [&](std::size_t i) {
    TakeEffects(lab, rs.At(i, 0).Text(), rs.At(i, 1).Text(), PromptOf(rs.At(i, 2).Text()), rs.At(i, 3).Text());
  };
  bool inRange = lab.CurInstructionNo >= 1 && lab.CurInstructionNo <= static_cast<int>(lab.InstructionIndexes.size());
  if (inRange) {
    long long current = lab.InstructionIndexes[lab.CurInstructionNo - 1];
    // A row that leaves a mode closes its instruction's work: it counts only
    // once the rows listed before it are typed, so an early "end" leaves the
    // mode without finishing the instruction.
    auto earlierRowsTyped = [&](std::size_t row) {
      auto done = lab.InstructionDoneList;
      for (std::size_t j = 0; j < row; ++j)
        if (rs.At(j, 5).Int() == current && std::find(done.begin(), done.end(), rs.At(j, 4).Int()) == done.end())
          return false;
      return true;
    };
    for (std::size_t i = 0; i < rs.size(); ++i) {
      if (rs.At(i, 5).Int() != current) continue;
      bool leaves = Depth(PromptOf(rs.At(i, 3).Text())) < Depth(PromptOf(rs.At(i, 2).Text()));
      if (leaves && !earlierRowsTyped(i)) continue;
      if (!matches(i)) continue;
      effects(i);
      long long k = rs.At(i, 4).Int();
      int remaining = MarkSublabCommandDone(lab, k);
      lab.LabDone = false;
      int p = MarkInstructionCommandDone(lab, k);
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
  for (std::size_t i = 0; i < rs.size(); ++i) {
    long long k = rs.At(i, 4).Int();
    auto done = lab.SublabDoneList.begin() + std::min<std::size_t>(lab.SublabDoneCount, lab.SublabDoneList.size());
    if (std::find(lab.SublabDoneList.begin(), done, k) == done) continue;
    if (!matches(i)) continue;
    effects(i);
    lab.CommandRepeated = true;
    return;
  }
  if (auto left = ModeLeft(lab.LabCmdLine, before)) {
    TakeEffects(lab, lab.LabCmdLine, store::kNillMarker, before, *left);
  }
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
