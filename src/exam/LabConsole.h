// The lab console's logic: the sublab's opening, the console text with its
// prompt line, Enter, Backspace, the switch menu and the 20-minute clock.
// The caret always stands at the end of the prompt line, so arrow keys,
// clicks and undo have nothing to do; the window only forwards keys.
#pragma once

#include <string>

#include "common/Ui.h"
#include "exam/LabState.h"

namespace exam {

inline constexpr const char* kSwitchMenu =
    "Only Command line option is enabled\r\n[M] Menus\r\n[k] Command Line\r\n[i] Ip Configuration\r\n"
    "[p] Console Password\r\nEnter Selection:";

class LabConsole {
 public:
  LabConsole(LabState& lab, common::Ui& ui) : lab_(lab), ui_(ui) {}

  void OpenSublab();

  const std::string& Caption() const { return caption_; }
  const std::string& LabDescription() const { return description_; }
  const std::string& InstructionList() const { return instructionList_; }
  const std::string& TimeText() const { return time_; }
  bool TimeLabelsVisible() const { return timeVisible_; }
  bool ShowNetworkEnabled() const { return netEnabled_; }
  bool ShowAnswerEnabled() const { return ansEnabled_; }
  bool FlashCardEnabled() const { return flashEnabled_; }
  bool ConsoleEnabled() const { return consoleEnabled_; }

  // The console text (lines joined by CR LF) and the caret in it.
  const std::string& Text() const { return text_; }
  std::size_t Caret() const { return caret_; }
  bool LockedForGood() const { return lockedForGood_; }

  // Typed characters (not Enter or Backspace).
  void Type(const std::string& chars);
  void Backspace();
  void Enter();
  // One second; false once the clock has stopped (time up, or the lab done).
  bool Tick();
  bool ClockRunning() const { return clockRunning_; }

  void OpenDiagram();
  // The diagram window moved the console to another device.
  void MoveToDevice();

  // Every run of blanks collapsed to one blank (a leading run leaves one).
  static std::string Trim_spaces(const std::string& text);

 private:
  int cmndscount(long long sublabIndex);
  void EmptySublab();
  // The console text replaced by `x`, then the line break of the Enter
  // being handled, the caret left at the end of x.
  void Print(const std::string& x);
  std::string PromptLine() const;

  LabState& lab_;
  common::Ui& ui_;
  std::string caption_, description_, instructionList_, time_;
  bool timeVisible_ = true, netEnabled_ = true, ansEnabled_ = true, flashEnabled_ = true, consoleEnabled_ = true;
  long long sublabIndex_ = 0;
  int hours_ = 0, minutes_ = 20, seconds_ = 0;
  bool clockRunning_ = false;
  std::string text_;
  std::size_t caret_ = 0;
  bool lockedForGood_ = false;
};

}  // namespace exam
