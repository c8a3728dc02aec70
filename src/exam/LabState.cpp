/*
 * Runs the guided lab console on a simulated network of its own. StartLabNetwork opens or resets
 * that network, records each instruction device's starting host name and builds the progress
 * tracker. MatchLabCommand types each line into the network console and passes the result to the
 * tracker. FollowProgress then copies the tracker's current instruction and score into LabState,
 * and FollowConsoleDevice moves the console when the learner picks another device. The prompt's
 * host name comes from comparing the console's current name with the start name. StartLabNetwork
 * has to run first: without a network or tracker, the other three change little or nothing.
 */
#include "exam/LabState.h"

#include <algorithm>

#include "common/Text.h"
#include "exam/ExamState.h"
#include "exam/ExpectedRows.h"
#include "exam/LabNetwork.h"
#include "exam/LabProgress.h"

namespace exam {

namespace {

// Only S1 and S3 count as menu switches: their prompt carries no host name, and the console enters
// them at an empty mode.
bool IsMenuSwitch(const std::string& device) { return device == "S1" || device == "S3"; }

// The prompt's host: the lab's name for the device (none for a menu
// switch), until a "hostname" gives it another.
void FollowHostName(LabState& lab) {
  // A device keeps an entry in HostNames only while its name differs from the one recorded at
  // start, so renaming it back removes the entry. A device with no start name never gets one.
  const std::string host = lab.Network->console().HostName();
  auto start = lab.StartHostNames.find(lab.CurLabDevice);
  if (start != lab.StartHostNames.end() && start->second != host)
    lab.HostNames[lab.CurLabDevice] = host;
  else
    lab.HostNames.erase(lab.CurLabDevice);
  auto renamed = lab.HostNames.find(lab.CurLabDevice);
  // Example: R2 renamed to Core shows "Core", an unrenamed S1 shows an empty host, and an
  // unrenamed R2 shows "R2".
  lab.CurHostName = renamed != lab.HostNames.end()   ? renamed->second
                    : IsMenuSwitch(lab.CurLabDevice) ? std::string()
                                                     : lab.CurLabDevice;
}

// The menu choice a sublab expects on the console's device.
bool ExpectedMenuChoice(const LabState& lab) {
  // A row with an empty prompt on the current device is a menu row. Its command is trimmed and its
  // blanks collapsed, then compared case-blind with the typed line as it stands.
  const LabProgress& p = *lab.Progress;
  for (std::size_t i = 0; i < p.InstructionCount(); ++i)
    for (const auto& row : p.Instruction(i).rows)
      if (row.device == lab.CurLabDevice && row.prompt.empty() &&
          common::IEquals(common::CollapseBlanks(common::Trim(row.command)), lab.LabCmdLine))
        return true;
  return false;
}

}  // namespace

void StartLabNetwork(LabState& lab, std::vector<LabInstruction> instructions, const std::string& device,
                     std::vector<LabPromise> promises) {
  // The network is built from the simulator database only once and reset for each later sublab, so
  // nothing a learner typed in an earlier sublab remains.
  if (!lab.Network)
    lab.Network = std::make_shared<LabNetwork>(SimulatorDatabaseFile());
  else
    lab.Network->Reset();
  lab.StartHostNames.clear();
  lab.HostNames.clear();
  // Devices are kept in order of first use, each only once.
  std::vector<std::string> devices;
  for (const auto& ins : instructions)
    if (std::find(devices.begin(), devices.end(), ins.device) == devices.end()) devices.push_back(ins.device);
  lab.Progress = std::make_shared<LabProgress>(*lab.Network, std::move(instructions), std::move(promises));
  NetworkConsole& console = lab.Network->console();
  // A device the console cannot reach at ">" gets no start name, so FollowHostName never records a
  // rename for it.
  for (const auto& d : devices)
    if (console.MoveTo(d, ">")) lab.StartHostNames[d] = console.HostName();
  // The console ends on the requested device, at an empty mode for a menu switch.
  console.MoveTo(device, IsMenuSwitch(device) ? "" : ">");
}

void MatchLabCommand(LabState& lab, common::Ui& ui) {
  // The outputs are reset first, so every early return below leaves the "command not found" answer
  // with nothing matched.
  lab.CmdMatched = false;
  lab.NotTakenAnswer = kCommandNotFound;
  lab.LabResponse.clear();
  lab.NoResponse = true;
  if (!lab.Network || !lab.Progress) return;
  NetworkConsole& console = lab.Network->console();
  std::string answer, note;
  // On the switch menu no line is typed: an expected choice leaves the menu, and an empty taken
  // line is handed to the tracker so it judges the lab again.
  if (lab.SwitchMenuMode) {
    if (!ExpectedMenuChoice(lab)) return;
    console.LeaveMenu();
    NetworkConsole::Line choice;
    choice.taken = true;
    note = lab.Progress->AfterLine(console, choice);
  } else {
    auto line = console.Type(lab.LabCmdLine);
    if (!line.taken) {
      lab.NotTakenAnswer = line.answer;
      return;
    }
    answer = line.answer;
    note = lab.Progress->AfterLine(console, line);
  }
  lab.CmdMatched = true;
  lab.ModePrompt = console.Prompt();
  FollowHostName(lab);
  // Example: answer "pong" and note "done" give "pong\r\ndone"; when either is empty, the other
  // stands alone.
  lab.LabResponse = answer.empty() || note.empty() ? answer + note : answer + "\r\n" + note;
  lab.NoResponse = lab.LabResponse.empty();
  FollowProgress(lab, ui, false);
}

void FollowProgress(LabState& lab, common::Ui& ui, bool opening) {
  if (!lab.Progress || lab.Progress->InstructionCount() == 0) return;
  const LabProgress& p = *lab.Progress;
  const std::size_t count = p.InstructionCount();
  const std::size_t now = p.Current();
  if (opening) {
    // At the opening, instruction 0 gets its own message and the others before the current one get
    // the next-instruction message. Later, only instructions after the one last shown are
    // announced, because CurInstructionNo counts from 1.
    if (p.Goal(0).empty) ui.Tell("No Commands under the first instruction", kAppTitle);
    for (std::size_t j = 1; j < now && j < count; ++j)
      if (p.Goal(j).empty) ui.Tell("No Commands under the next Instruction", kAppTitle);
  } else {
    for (std::size_t j = static_cast<std::size_t>(std::max(lab.CurInstructionNo, 0)); j < now && j < count; ++j)
      if (p.Goal(j).empty) ui.Tell("No Commands under the next Instruction", kAppTitle);
  }
  lab.CompletedInstructions = static_cast<int>(p.CompletedCount());
  lab.LabDone = now >= count;
  // shown clamps to the last instruction. Example: with 3 instructions and now at 3, instruction 3
  // stays in view while LabDone is true.
  const std::size_t shown = std::min(now, count - 1);
  // Nothing moved since the last call, so DevicePrompt is left as the learner has it.
  if (!opening && static_cast<int>(shown) + 1 == lab.CurInstructionNo) return;
  lab.CurInstructionNo = static_cast<int>(shown) + 1;
  const LabInstruction& ins = p.Instruction(shown);
  lab.CurrentInstructionText = CurrentInstructionLine(ins.text);
  lab.InstructionDevice = ins.device;
  // At the opening on the first instruction, the prompt the console was started with is kept.
  if (opening && shown == 0) return;
  if (!ins.rows.empty()) lab.DevicePrompt = ins.rows.front().prompt;
  lab.SavePromptOnDiagram = false;
}

void FollowConsoleDevice(LabState& lab) {
  if (!lab.Network) return;
  NetworkConsole& console = lab.Network->console();
  // If the console cannot reach that device at that prompt, the state stays as it was.
  if (!console.MoveTo(lab.CurLabDevice, lab.ModePrompt)) return;
  lab.ModePrompt = console.Prompt();
  FollowHostName(lab);
}

}  // namespace exam
