// The console window's logic: its load and unload, clock, mouse rules and
// buttons, and the key handlers that make the text box a terminal on the
// current device (line discipline, history, paging, password entry). It
// runs over the text-box model; the window forwards keys and clicks to it
// and shows the model's text and caret.
#pragma once

#include <string>
#include <vector>

#include "console/Clock.h"
#include "console/CommandPort.h"
#include "console/ConsoleServices.h"
#include "console/TextBox.h"
#include "store/Session.h"

namespace console {

// Lines shown per page of long output.
inline constexpr int kPageLines = 20;
// Wrong passwords a password prompt takes before it gives up.
inline constexpr int kPasswordTries = 3;
// The lines of an output, without the empty one after a final line break.
std::vector<std::string> OutputLines(const std::string& output);

// Variables of the console window itself; a fresh set of values at every load.
struct WindowVariables {
  int PageLastLine = 19;  // index in MoreLines of the last paged line shown
  bool LoggedOut = false;
  std::string EnablePwd;          // what the open enable prompt expects
  int PwdTries = 0;               // wrong passwords typed at the open prompt so far
  bool EscapePending = false;     // Ctrl+^ typed; an x ends the telnet session
  long long HistoryCount = 0;     // index of the next history entry
  long long HistoryBackPos = -1;  // entry shown by the next Up; -1: none
  long long HistoryFwdPos = -1;   // entry shown by the next Down; -1: the empty line before the oldest
  bool RewriteBreakPending = false;
  bool PageBreakPending = false;
  // The telnet session whose "[confirm]" waits for its answer; 0: none.
  int SessionToClose = 0;
  // The session's count of network loads when the last key was done.
  long long NetworkLoadsSeen = 0;
  LocalTime ClockTime;
  LocalTime ClockDate;
};

class Terminal {
 public:
  // The interpreter, services and clock default to the real ones.
  explicit Terminal(store::Session& s, CommandPort* interpreter = nullptr, ConsoleServices* services = nullptr,
                    const Clock* clock = nullptr);

  // --- lifecycle
  void Open();
  void Close();
  static constexpr int kTimerIntervalMs = 1000;
  void TickClock();

  // --- mouse
  void Click();
  void DoubleClick();
  // True when the button (2 = right) opens the pop-up menu. Its items do
  // nothing, so the text stays as it is.
  bool OpensMenuOnPress(int button);

  // --- keys
  void Type(const Key& k);

  // --- a device chosen in the network diagram window (already made
  // current, its prompt in Prompt): the console goes on at that prompt on a
  // new line, dropping any password entry or paging in progress.
  void DeviceSelected();
  // --- after a load of a network (Load Config, Open Exported File, Load the
  // Lab): the console goes on at the prompt of the loaded network's device,
  // on a new line, as after a device choice. True when it wrote that line;
  // every key catches up first, the window as soon as the load is done.
  bool CatchUpWithLoads();

  // --- what the window shows
  const TextBox& tctConsole() const { return box_; }
  // Where the console text first changed since the window last showed it.
  std::size_t TakeConsoleChangedFrom() { return box_.TakeChangedFrom(); }
  const std::string& Label2() const { return label2_; }
  const std::string& Caption() const { return s_.Caption; }
  struct ButtonStates {
    bool cmdViewLabs, cmdOpenExp, cmdSaveConfig, cmdLoadConfig, cmdLoadNwDgm, cmdSupCmds, cmdExit;
  };
  ButtonStates Buttons() const;

  WindowVariables w;

 private:
  // What the console still does once the box has applied a key itself: it
  // places the caret, or rewrites the line the key's character went to.
  enum class AfterKey {
    Nothing,
    CaretToLineEnd,
    CaretToEndOfLineAbove,
    CaretToEndOfLineBelow,
    EndOfOutput,  // the caret at the end of the prompt line the output ended on
    Reprompt,
    RetypeHelpLine,
    EchoPasswordCharacter,
  };

  void Process(const Key& k);
  void FinishKey();
  void GuardedKeyPress(const Key& k, int keyAscii);
  void ReportInternalError(const std::string& what);

  // Key-press handler (line discipline).
  void PressCharacter(int keyAscii, const std::string& ch);
  void EnterKey();
  void StartReturn();
  void TypedLine();
  void ComposeResult();
  void ReloadDialog(std::string T);
  void AskToCloseSession(std::string T, int number);
  void AnswerCloseQuestion(int keyAscii, const std::string& ch);
  void ClosingSteps();
  // The console waits for the Return that starts it, as after a logout.
  void AwaitStartReturn();
  void HelpKey();
  void CtrlZKey();
  void BackspaceKey();
  void EndTelnetSession();
  // The console back on the device `session` was typed on, in the mode it
  // was left in.
  void ReturnFrom(const store::TelnetSession& session);
  std::string ThePrompt() const { return s_.pos.CurHostName + store::PromptOf(s_.pos.Mode); }
  // The text ends on a line that the next output must not join: a prompt
  // written without the line break that Enter leaves (after a paging, Ctrl+Z
  // or a move to another device). The text itself tells, so a rewrite that
  // ended on a line break since (a recalled line, a retyped help line) leaves
  // no empty line before the next output.
  bool BreakPending() const { return !box_.Text().empty() && !box_.Text().ends_with(CRLF); }
  void ClearBreakFlags() { w.RewriteBreakPending = s_.term.NewLinePending = false; }

  // Key-down handler (arrows, history).
  void PressKey(int keyCode);
  void UpKey();
  void Reprompt();
  void RetypeHelpLine();
  void EchoPasswordCharacter();
  void PreviousHistoryEntry();
  void NextHistoryEntry();
  // Where the history stood before a line joined it: a line that turns out
  // to be one the history does not keep leaves it as it was.
  struct HistoryMark {
    std::size_t entries;
    long long count, back, fwd;
  };
  HistoryMark AddToHistory(const std::string& line);
  void ForgetSince(const HistoryMark& mark);

  // Paging of long output.
  std::string FirstPage();
  void NextPagedLine();
  void NextPage();
  void EndPagingByArrow();
  void EndPagingByKeyPress();
  std::size_t MarkerCut() const;

  // Password entry.
  void ReadConsolePassword();
  // The device's enable secret, else its enable password, into EnablePwd;
  // false when it has neither.
  bool ReadEnablePassword();
  // The line typed was "enable": the console asks the device's enable
  // password, if it has one, before it is privileged. True when it asks.
  bool AskEnablePassword();
  std::string DevicePassword(const std::string& variable) const;
  void OpenPasswordEntry(long long length);
  void PasswordCharacter(const std::string& ch);
  void PasswordBackspace();
  void CheckLinePassword();
  void CheckEnablePassword();
  void EndPasswordEntry();
  bool InPasswordEntry() const { return s_.term.ConsolePwdEntry || s_.term.EnablePwdEntry; }
  // A question whose answer is one key is waiting; the arrows do not move
  // away from it.
  bool AwaitingAnswer() const { return InPasswordEntry() || w.SessionToClose != 0; }

  void RefreshLabel();

  store::Session& s_;
  CommandPort& interp_;
  ConsoleServices& services_;
  const Clock& clock_;
  TextBox box_;
  AfterKey afterKey_ = AfterKey::Nothing;
  std::string label2_;
  // The mode and device the line being handled was typed in, and whether
  // it went into a telnet session or out of one.
  store::ConsoleMode modeBeforeLine_ = store::ConsoleMode::None;
  std::string deviceBeforeLine_;
  bool lineMovedSession_ = false;
};

// Compares the characters typed at the password prompt with `expected` and
// writes the console: "wrong Password" and the prompt again, or the device
// prompt in user mode (console-line and vty check) or privileged mode. A
// wrong password on the `lastTry` writes nothing and closes the prompt; true
// then, and the caller writes how its prompt gives up.
bool CheckPassword(store::Session& s, TextBox& box, const std::string& expected, bool lastTry = false);

}  // namespace console
