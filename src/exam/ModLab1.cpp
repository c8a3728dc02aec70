/*
 * Checks a typed line against the expected commands stored for one sublab by comparing text. A row
 * matches only when its command, its prompt, its instruction and its device all agree with the
 * console's current state. A match sets the response and the new prompt, then records the command
 * in two lists. SublabDoneList counts RemainingCommands down for the whole sublab.
 * InstructionDoneList fills one slot per command of the current instruction; taking its last slot
 * calls GoToNextInstruction, which loads the next instruction that has commands.
 */
#include "exam/ModLab1.h"

#include "common/Text.h"
#include "exam/LabDb.h"
#include "exam/Module1.h"

namespace exam {

void MatchLabCommand(ModLab1& lab, long long sublabIndex, common::Ui& ui) {
  auto db = OpenLabConnection(lab.DsnName);
  auto rs = db.Query(
      "SELECT comrestble.command, comrestble.response, comrestble.comprompt, comrestble.resprompt, comrestble.\"index\", "
      "instructions.\"index\", instructions.device FROM (sublab INNER JOIN instructions ON sublab.\"index\" = "
      "instructions.ref) INNER JOIN comrestble ON instructions.\"index\" = comrestble.ref1 WHERE sublab.\"index\" = ? "
      "ORDER BY comrestble.\"index\"",
      {sublabIndex});
  lab.CmdMatched = false;
  std::string before = lab.ModePrompt;
  for (std::size_t i = 0; i < rs.size(); ++i) {
    // No current instruction means no row can match, so the loop stops.
    if (lab.CurInstructionNo < 1 || lab.CurInstructionNo > static_cast<int>(lab.InstructionIndexes.size())) break;
    // The command is compared case-blind, the prompt after PromptOf, the row's instruction with
    // the current one and its device with the console's.
    bool match = common::IEquals(rs.At(i, 0).Text(), lab.LabCmdLine) &&
                 PromptOf(rs.At(i, 2).Text()) == lab.ModePrompt &&
                 rs.At(i, 5).Int() == lab.InstructionIndexes[lab.CurInstructionNo - 1] &&
                 rs.At(i, 6).Text() == lab.CurLabDevice;
    if (!match) continue;
    lab.CmdMatched = true;
    std::string response = rs.At(i, 1).Text();
    lab.NoResponse = IsNill(response);
    lab.LabResponse = lab.NoResponse ? std::string() : response;
    auto words = common::Split(lab.LabCmdLine, ' ');
    // Unlike the command match above, "hostname" is compared case-sensitively here.
    if (words.size() >= 2 && words[0] == "hostname") lab.CurHostName = words[1];
    lab.ModePrompt = rs.At(i, 3).Text();
    long long k = rs.At(i, 4).Int();
    int remaining = MarkSublabCommandDone(lab, k);
    lab.LabDone = false;
    int p = MarkInstructionCommandDone(lab, k);
    // p is the slot just filled. Example: with 3 slots, the third new command fills index 2, which
    // is size minus 1, so the next instruction loads. A repeat returns the slot before its own, so
    // it never advances.
    if (p >= static_cast<int>(lab.InstructionDoneList.size()) - 1) GoToNextInstruction(lab, ui);
    if (remaining == 0) lab.LabDone = true;
    // A first match ends the loop. A repeated command restores the prompt and goes on looking, so
    // a later row with the same text can be credited.
    if (!lab.CommandRepeated) break;
    lab.ModePrompt = before;
  }
}

int MarkSublabCommandDone(ModLab1& lab, long long index) {
  lab.CommandRepeated = false;
  // CommandRepeated is what the caller's loop checks to decide whether to keep looking.
  for (int i = lab.SublabDoneCount - 1; i >= 0; --i)
    if (lab.SublabDoneList[i] == index) {
      lab.CommandRepeated = true;
      return lab.RemainingCommands;
    }
  // The list grows by one when full, so any number of commands can be recorded.
  if (lab.SublabDoneCount >= static_cast<int>(lab.SublabDoneList.size())) lab.SublabDoneList.resize(lab.SublabDoneCount + 1);
  lab.SublabDoneList[lab.SublabDoneCount] = index;
  lab.RemainingCommands -= 1;
  lab.SublabDoneCount += 1;
  return lab.RemainingCommands;
}

int MarkInstructionCommandDone(ModLab1& lab, long long index) {
  // Zero marks an empty slot, and slots fill from the left. When every slot holds another index, 0
  // is returned.
  for (std::size_t i = 0; i < lab.InstructionDoneList.size(); ++i) {
    if (lab.InstructionDoneList[i] == 0) {
      lab.InstructionDoneList[i] = index;
      return static_cast<int>(i);
    }
    if (lab.InstructionDoneList[i] == index) return static_cast<int>(i) - 1;
  }
  return 0;
}

void GoToNextInstruction(ModLab1& lab, common::Ui& ui) {
  // An instruction without commands is passed over and counts as completed,
  // as is every instruction after it that has none.
  for (;;) {
    lab.CompletedInstructions += 1;
    // Past the last instruction, the count rises and nothing is loaded.
    if (lab.CurInstructionNo >= lab.InstructionCount) return;
    long long next = lab.InstructionIndexes[lab.CurInstructionNo];
    auto db = OpenLabConnection(lab.DsnName);
    auto rs = db.Query(
        "SELECT instructions.instruction, instructions.device, comrestble.comprompt FROM instructions INNER JOIN "
        "comrestble ON instructions.\"index\" = comrestble.ref1 WHERE comrestble.ref1 = ? ORDER BY comrestble.\"index\"",
        {next});
    if (!rs.Empty()) {
      lab.CurrentInstructionText = CurrentInstructionLine(rs.At(0, 0).Text());
      lab.InstructionDevice = rs.At(0, 1).Text();
      lab.DevicePrompt = PromptOf(rs.At(0, 2).Text());
      lab.SavePromptOnDiagram = false;
      // One empty slot for each command of the new instruction.
      lab.InstructionDoneList.assign(rs.size(), 0);
      lab.CurInstructionNo += 1;
      return;
    }
    ui.Tell("No Commands under the next Instruction", kAppTitle);
    lab.CurInstructionNo += 1;
  }
}

}  // namespace exam
