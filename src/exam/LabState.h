// The guided lab's shared state, and the matching of a typed command
// against the commands the current instruction expects.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Ui.h"

namespace exam {

class SimulatorCommands;

// What the console answers to a line that was not taken: one the sublab
// does not expect here at all; a right line typed before its turn (a later
// instruction's, or an access list's entry before the entries listed above
// it); a right line typed in another interface, line or routing process than
// the one its instruction names.
inline constexpr const char* kCommandNotFound = "command not found";
inline constexpr const char* kNotExpectedYet = "not expected yet";
inline constexpr const char* kNotExpectedHere = "not expected here";

struct LabState {
  // Set when the lab menu window opens.
  std::string DsnName;
  std::string LogoPicturePath;
  // The sublab last chosen in the lab menus; the lab windows find it by name.
  std::string SelectedSublab;

  // The console's prompt: host name and mode suffix (">", "#", "(config)#").
  std::string CurHostName;
  // Host names given by "hostname" commands, by device, so that the console
  // moved back to a renamed device shows its new name.
  std::map<std::string, std::string> HostNames;
  std::string ModePrompt;
  // The line that entered the configuration sub-mode the console is in
  // (which interface, sub-interface or routing process); empty elsewhere.
  std::string ModeEntry;
  // The device the console works on; only its commands can match.
  std::string CurLabDevice;
  std::string InstructionDevice;
  // The prompt the console takes when the diagram window moves it.
  std::string DevicePrompt;
  bool SavePromptOnDiagram = false;
  // Distinct devices of the sublab's instructions, in order of first use.
  std::vector<std::string> LabDevices;

  std::vector<long long> InstructionIndexes;
  int InstructionCount = 0;
  int CurInstructionNo = 0;  // from 1
  int CompletedInstructions = 0;
  int RemainingCommands = 0;
  std::vector<long long> SublabDoneList;
  int SublabDoneCount = 0;
  std::vector<long long> InstructionDoneList;
  bool CommandRepeated = false;
  // The current instruction as the console shows it.
  std::string CurrentInstructionText;

  std::string LabCmdLine;
  bool CmdMatched = false;
  // What the console prints under a line that was not taken.
  std::string NotTakenAnswer = kCommandNotFound;
  bool NoResponse = false;
  std::string LabResponse;
  bool LabDone = false;
  bool SwitchMenuMode = false;
  bool MenuStartPending = false;

  // The simulator's reading of typed lines, opened at the first match; left
  // empty (and lines then compared as text) when its database is missing.
  std::shared_ptr<SimulatorCommands> Commands;
  bool CommandsUnavailable = false;
};

// Decides whether LabCmdLine is a command the current instruction expects
// at the current prompt on the console's device, and records the progress.
// A line matches an expected command when the simulator's console reads
// both as the same command, values compared exactly (or, for a line the
// tree does not read, when it is the same text, case and blank runs
// aside); a command typed in an interface, line or routing process counts
// only there. A line that is not expected now still moves the prompt as
// the device would when it is a command already typed in this sublab at
// this prompt on this device, or "exit" or "end" in a configuration mode:
// so leaving a mode early never strands the lab. Otherwise NotTakenAnswer
// says why the line was not taken.
void MatchLabCommand(LabState& lab, long long sublabIndex, common::Ui& ui);
// Records a command of the sublab as typed; the commands still to type.
int MarkSublabCommandDone(LabState& lab, long long index);
// Records a command of the current instruction; the position it took (the
// instruction is complete when that is its last position).
int MarkInstructionCommandDone(LabState& lab, long long index);
// Counts the current instruction as completed and makes the next one that
// has commands current.
void GoToNextInstruction(LabState& lab, common::Ui& ui);

// The current instruction line as the console shows it.
inline std::string CurrentInstructionLine(const std::string& instruction) { return "    > " + instruction; }

}  // namespace exam
