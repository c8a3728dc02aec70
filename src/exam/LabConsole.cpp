/*
 * Runs the guided-lab console as an editable text with a prompt line. Opening a sublab reads its
 * row and instructions from the lab database, starts the lab network and shows either a start line
 * or the switch menu. Each Enter cuts the command off the prompt line and passes it to
 * MatchLabCommand through the shared LabState. It then rewrites the text with the response and a
 * fresh prompt. Tick counts the clock down once a second. A finished lab or an expired clock locks
 * the console for good. OpenSublab has to run first, because it starts the clock and fills the
 * prompt state that the keys read.
 */
#include "exam/LabConsole.h"

#include <algorithm>
#include <cstdio>

#include "common/Text.h"
#include "exam/ExamState.h"
#include "exam/ExpectedRows.h"
#include "exam/LabDb.h"
#include "exam/LabPromises.h"

namespace exam {

namespace {

const std::string kCrLf = "\r\n";
const std::string kDone = std::string(42, ' ') + "DONE!";
const std::string kClick = std::string(25, ' ') + "CLick on Score & exit to view score";
// Enter cuts the menu choice off after this width, and Backspace never shortens the menu line
// below it.
constexpr std::size_t kSelectionPrompt = 16;  // "Enter Selection:"

// S1 and S3 open on the switch menu, with an empty prompt and no host name. S2 is put at its user
// prompt by MoveToDevice.
bool IsMenuSwitch(const std::string& device) { return device == "S1" || device == "S3"; }

// Splits at every CR LF. The result is never empty: "a\r\nb\r\n" gives {"a", "b", ""}, and an
// empty text gives {""}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    auto at = text.find(kCrLf, start);
    if (at == std::string::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 2;
  }
}

}  // namespace

std::string LabConsole::Trim_spaces(const std::string& text) {
  if (text.empty()) return text;
  auto pieces = common::Split(text, ' ');
  // The first piece is kept even when empty, which is how a leading run leaves one blank. Enter's
  // Trim removes it afterwards.
  std::string out = pieces[0];
  for (std::size_t i = 1; i < pieces.size(); ++i)
    if (!pieces[i].empty()) out += " " + pieces[i];
  return out;
}

int LabConsole::cmndscount(long long sublabIndex) {
  auto db = OpenLabConnection(lab_.DsnName);
  auto n = db.Scalar(
      "SELECT COUNT(*) FROM (sublab INNER JOIN instructions ON sublab.\"index\" = instructions.ref) INNER JOIN "
      "comrestble ON instructions.\"index\" = comrestble.ref1 WHERE sublab.\"index\" = ?",
      {sublabIndex});
  // A missing count reads as zero, which sends OpenSublab to EmptySublab.
  int count = n ? static_cast<int>(n->Int()) : 0;
  if (count == 0) ui_.Tell("no cmds to practise", kAppTitle);
  return count;
}

void LabConsole::OpenSublab() {
  hours_ = 0, minutes_ = 20, seconds_ = 0;
  clockRunning_ = true;
  time_ = "00:20:00";
  lab_.SwitchMenuMode = false;
  caption_ = lab_.SelectedSublab;

  auto db = OpenLabConnection(lab_.DsnName);
  auto sub =
      db.Query("SELECT \"index\", diagram, flashcard, description FROM sublab WHERE sublabnane = ? ORDER BY rowid",
               {lab_.SelectedSublab});
  // The lookup is by name, and the first row by rowid supplies the index, the diagram and the
  // flashcard.
  if (sub.Empty()) throw common::DbError("the lab database has no sublab " + lab_.SelectedSublab);
  sublabIndex_ = sub.At(0, 0).Int();
  // A "nill" diagram or flashcard disables its button.
  netEnabled_ = !IsNill(sub.At(0, 1).Text());
  flashEnabled_ = !IsNill(sub.At(0, 2).Text());

  // This returns before the device list and the instruction state are touched, so EmptySublab
  // alone decides what the console shows.
  if (cmndscount(sublabIndex_) == 0) {
    EmptySublab();
    return;
  }
  lab_.LabDevices.clear();
  auto instructions = ReadLabInstructions(db, sublabIndex_);
  description_ = sub.At(0, 3).Text();
  instructionList_.clear();
  lab_.InstructionIndexes.clear();
  // Instructions "a" and "b" give "1. a\r\n\r\n2. b\r\n". Each device is listed once, in the order
  // it first appears.
  for (std::size_t n = 0; n < instructions.size(); ++n) {
    const std::string& text = instructions[n].text;
    const std::string& device = instructions[n].device;
    if (n == 0) {
      instructionList_ = "1. " + text + kCrLf;
      lab_.CurLabDevice = device;
    } else {
      instructionList_ += kCrLf + std::to_string(n + 1) + ". " + text + kCrLf;
    }
    // The device list grows as needed: a sublab may name any number of devices.
    if (std::find(lab_.LabDevices.begin(), lab_.LabDevices.end(), device) == lab_.LabDevices.end())
      lab_.LabDevices.push_back(device);
    lab_.InstructionIndexes.push_back(instructions[n].index);
  }
  lab_.InstructionCount = static_cast<int>(instructions.size());
  // The instructions are moved, so they are not read after this point.
  StartLabNetwork(lab_, std::move(instructions), lab_.CurLabDevice, ReadLabPromises(db, sublabIndex_));

  lab_.CurInstructionNo = 0;
  lab_.CompletedInstructions = 0;
  lab_.LabDone = false;
  lab_.SavePromptOnDiagram = true;
  FollowProgress(lab_, ui_, true);
  // A menu switch gets no host name and an empty prompt, and any other device gets its own name
  // and ">".
  lab_.CurHostName = IsMenuSwitch(lab_.CurLabDevice) ? std::string() : lab_.CurLabDevice;
  lab_.ModePrompt = IsMenuSwitch(lab_.CurLabDevice) ? "" : ">";
  text_ = "press enter to begin";
  if (IsMenuSwitch(lab_.CurLabDevice)) {
    lab_.SwitchMenuMode = true;
    text_ = kSwitchMenu;
  }
  caret_ = text_.size();
  // The first Enter then only starts the console (see Enter).
  lab_.MenuStartPending = true;
}

void LabConsole::EmptySublab() {
  // Nothing can be done here, so its score is nothing, whatever an earlier
  // console left behind.
  lab_.InstructionCount = 0;
  lab_.CompletedInstructions = 0;
  lab_.Progress.reset();
  text_ = "Instruction Yet to be added";
  caret_ = text_.size();
  // With the console disabled, Type, Backspace and Enter return at once.
  consoleEnabled_ = netEnabled_ = ansEnabled_ = flashEnabled_ = false;
}

void LabConsole::Print(const std::string& x) {
  text_ = x + kCrLf;
  // The caret stays before the trailing CR LF, so typing lands on the prompt line and the break
  // stays last, where PromptLine skips it.
  caret_ = x.size();
}

void LabConsole::Type(const std::string& chars) {
  if (lockedForGood_ || !consoleEnabled_) return;
  text_.insert(caret_, chars);
  caret_ += chars.size();
}

std::string LabConsole::PromptLine() const {
  auto lines = Lines(text_);
  // "R1>show\r\n" splits to {"R1>show", ""}, so the prompt line is "R1>show".
  if (lines.size() >= 2 && lines.back().empty()) return lines[lines.size() - 2];
  return lines.back();
}

void LabConsole::Backspace() {
  if (lockedForGood_ || !consoleEnabled_ || caret_ == 0) return;
  // This is the width of the prompt the learner may not erase: 16 in the menu, or host name plus
  // mode prompt, for example 3 for "R1>".
  std::size_t keep = lab_.SwitchMenuMode ? kSelectionPrompt : lab_.ModePrompt.size() + lab_.CurHostName.size();
  if (PromptLine().size() <= keep) return;
  // A backspace never joins two lines.
  if (text_[caret_ - 1] == '\n') return;
  // One whole character, however many bytes it takes.
  std::size_t from = caret_ - 1;
  while (from > 0 && (static_cast<unsigned char>(text_[from]) & 0xC0) == 0x80) --from;
  text_.erase(from, caret_ - from);
  caret_ = from;
}

void LabConsole::Enter() {
  if (lockedForGood_ || !consoleEnabled_) return;
  if (lab_.MenuStartPending && !lab_.SwitchMenuMode) {
    // The start line only starts the console; nothing typed on it runs.
    Print(text_ + kCrLf + lab_.CurHostName + lab_.ModePrompt);
    lab_.MenuStartPending = false;
    return;
  }
  // The text at the Enter: in the running layout the line break after the
  // typed command closes it, as the text box's own Enter would have.
  std::string t = text_;
  std::string line;
  if (lab_.SwitchMenuMode) {
    lab_.MenuStartPending = false;
    // The menu text has no trailing break, so its last line is the selection line: "Enter
    // Selection:k" gives "k".
    line = Lines(text_).back();
    line = line.size() > kSelectionPrompt ? line.substr(kSelectionPrompt) : std::string();
  } else {
    line = PromptLine();
    // "R1>show ip" with host "R1" and prompt ">" skips 3 characters and leaves "show ip".
    std::size_t skip = lab_.CurHostName.size() + lab_.ModePrompt.size();
    line = line.size() > skip ? line.substr(skip) : std::string();
  }
  lab_.LabCmdLine = common::Trim(Trim_spaces(line));
  // Matching sets CmdMatched, NoResponse, LabResponse, LabDone and NotTakenAnswer, and may change
  // the host name or mode prompt. The prompt below is therefore built afterwards.
  MatchLabCommand(lab_, ui_);

  const std::string prompt = lab_.CurHostName + lab_.ModePrompt;
  if (lab_.LabDone) {
    // A last response stands on its own lines above the last prompt, as
    // every other response does.
    std::string body = lab_.NoResponse ? t : t + lab_.LabResponse + kCrLf;
    text_ = body + prompt + kCrLf + kCrLf + kCrLf + kCrLf + kDone + kCrLf + kClick;
    caret_ = text_.size();
    lockedForGood_ = true;
    timeVisible_ = false;
    // A finished lab is not timed out afterwards.
    clockRunning_ = false;
  } else if (lab_.CmdMatched && lab_.SwitchMenuMode) {
    // An accepted menu choice leaves menu mode, and the prompt already holds the device's new
    // mode.
    Print(t + kCrLf + prompt);
    lab_.SwitchMenuMode = false;
  } else if (lab_.CmdMatched && lab_.NoResponse) {
    Print(t + prompt);
  } else if (lab_.CmdMatched) {
    Print(t + lab_.LabResponse + kCrLf + prompt);
    // The response is cleared once shown, so it never appears again under a later line.
    lab_.LabResponse.clear();
  } else if (lab_.SwitchMenuMode) {
    ui_.Tell("Enter Command Line Interface", kAppTitle);
    // A rejected menu choice redraws the menu from scratch, dropping what was typed.
    text_ = kSwitchMenu;
    caret_ = text_.size();
  } else {
    Print(t + lab_.NotTakenAnswer + kCrLf + prompt);
  }
}

bool LabConsole::Tick() {
  if (!clockRunning_) return false;
  // From 00:20:00 the first tick gives 00:19:59. At 00:00:01 it gives 00:00:00 and still returns
  // true, and the tick after that ends the time.
  if (hours_ != 0 || minutes_ != 0 || seconds_ != 0) {
    if (--seconds_ < 0) {
      seconds_ = 59;
      if (--minutes_ < 0) {
        minutes_ = 59;
        --hours_;
      }
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours_, minutes_, seconds_);
    time_ = buf;
    return true;
  }
  ui_.Tell("your time up", kAppTitle);
  // Locking stops all later keys, and clockRunning_ keeps later ticks from telling again.
  lockedForGood_ = true;
  clockRunning_ = false;
  return false;
}

void LabConsole::OpenDiagram() {
  // When the flag was cleared, this visit keeps the earlier DevicePrompt and only re-arms the flag
  // for the next one.
  if (lab_.SavePromptOnDiagram)
    lab_.DevicePrompt = lab_.ModePrompt;
  else
    lab_.SavePromptOnDiagram = true;
}

void LabConsole::MoveToDevice() {
  // Before the start line is used, moving to S2 takes it out of menu mode at the user prompt.
  if (lab_.MenuStartPending && lab_.CurLabDevice == "S2") {
    lab_.ModePrompt = ">";
    lab_.SwitchMenuMode = false;
  }
  // The lab's network follows the console: the device is where it was
  // left, or at the prompt the move gives it.
  FollowConsoleDevice(lab_);
  if (!lab_.MenuStartPending) {
    auto lines = Lines(text_);
    // Drops the last line: the empty piece after a printed break, or the menu's selection line.
    // The new device's prompt then starts a line of its own.
    lines.pop_back();
    std::string x = common::Join(lines, kCrLf) + kCrLf + lab_.CurHostName + lab_.ModePrompt;
    Print(x);
  } else if (lab_.CurLabDevice == "S2") {
    text_ = lab_.CurHostName + lab_.ModePrompt;
    caret_ = text_.size();
  }
}

}  // namespace exam
