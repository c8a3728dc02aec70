// The guided lab's shared state, and what the lab console does with a
// typed line: it runs the line on the lab's own network, as the simulator's
// console would, and judges the sublab again on what the devices hold.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Ui.h"

namespace exam {

class LabNetwork;
class LabProgress;
struct LabInstruction;
struct LabPromise;

// What the console answers to a line the device does not know.
inline constexpr const char* kCommandNotFound = "command not found";

struct LabState {
  // Set when the lab menu window opens.
  std::string DsnName;
  std::string LogoPicturePath;
  // The sublab last chosen in the lab menus; the lab windows find it by name.
  std::string SelectedSublab;

  // The console's prompt: host name and mode suffix (">", "#", "(config)#").
  std::string CurHostName;
  // The names that "hostname" gave the lab's devices, by device, so that the
  // console moved back to a renamed device shows its new name.
  std::map<std::string, std::string> HostNames;
  std::string ModePrompt;
  // The device the console works on.
  std::string CurLabDevice;
  std::string InstructionDevice;
  // The prompt the console takes when the diagram window moves it.
  std::string DevicePrompt;
  bool SavePromptOnDiagram = false;
  // Distinct devices of the sublab's instructions, in order of first use.
  std::vector<std::string> LabDevices;

  std::vector<long long> InstructionIndexes;
  int InstructionCount = 0;
  int CurInstructionNo = 0;  // from 1: the first instruction not complete
  int CompletedInstructions = 0;
  // The current instruction as the console shows it.
  std::string CurrentInstructionText;

  std::string LabCmdLine;
  // The line was taken: the device ran it (or, on the switch menu, it was
  // the choice the sublab expects).
  bool CmdMatched = false;
  // What the console prints under a line that was not taken.
  std::string NotTakenAnswer = kCommandNotFound;
  // What it prints under a taken line: the device's answer and what the
  // lab says about the line.
  bool NoResponse = false;
  std::string LabResponse;
  // Every instruction holds at once.
  bool LabDone = false;
  bool SwitchMenuMode = false;
  bool MenuStartPending = false;

  // The lab console's own network, opened with the first sublab and put
  // back to the default network for every other one, and the open
  // sublab's progress on it.
  std::shared_ptr<LabNetwork> Network;
  std::shared_ptr<LabProgress> Progress;
  // The host name each lab device had when the sublab opened.
  std::map<std::string, std::string> StartHostNames;
};

// The sublab's instructions, and what it promises its network then does,
// on a network of its own, put back to the default network; the console on
// `device`. Throws common::DbError when the simulator's database cannot be
// read.
void StartLabNetwork(LabState& lab, std::vector<LabInstruction> instructions, const std::string& device,
                     std::vector<LabPromise> promises);
// Runs LabCmdLine on the console's device (on the switch menu: takes the
// choice the sublab expects there), and sets what the console prints:
// CmdMatched, LabResponse and NoResponse, or NotTakenAnswer; the prompt,
// the host name and the lab's progress follow what the device holds.
void MatchLabCommand(LabState& lab, common::Ui& ui);
// The current instruction, its device and the score as the progress has
// them. At the opening, an instruction without commands is passed over with
// "No Commands under the first instruction"; later, one passed over says
// "No Commands under the next Instruction".
void FollowProgress(LabState& lab, common::Ui& ui, bool opening);
// The lab network's console follows the lab console to CurLabDevice at
// ModePrompt; the prompt and host name then are the device's.
void FollowConsoleDevice(LabState& lab);

// The current instruction line as the console shows it.
inline std::string CurrentInstructionLine(const std::string& instruction) { return "    > " + instruction; }

}  // namespace exam
