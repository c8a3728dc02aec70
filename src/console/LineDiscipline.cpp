// The key-press handler: the console's line discipline.
#include <optional>
#include <string_view>
#include <utility>

#include "commands/modes/ModeExits.h"
#include "common/Text.h"
#include "console/StartText.h"
#include "console/Terminal.h"
#include "interpreter/ReachActions.h"
#include "net/Current.h"
#include "store/Markers.h"
#include "store/NetworkReset.h"
#include "store/SelectConsoleDevice.h"

namespace console {

using store::ConsoleMode;

namespace {

bool IsConfigMode(ConsoleMode m) {
  return store::IsConfigSubMode(m) || m == ConsoleMode::Config || m == ConsoleMode::VlanDatabase;
}

std::string TrimBlanks(const std::string& t) {
  std::size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

// The line being typed: the last line, or the one before it when the last
// is the empty line that an Enter left.
std::string LineBeingTyped(const std::string& text) {
  std::string_view last = LineFromEnd(text);
  if (last.empty() && text.find(CRLF) != std::string::npos) return std::string(LineFromEnd(text, 1));
  return std::string(last);
}

std::string AfterPrompt(const std::string& line, std::size_t promptLength) {
  return line.size() > promptLength ? line.substr(promptLength) : std::string();
}

}  // namespace

void Terminal::PressCharacter(int keyAscii, const std::string& ch) {
  s_.CmdResponse.clear();
  // Until the first Return the console shows the start text: only Return
  // does anything, so no key can edit the disclaimer.
  if (s_.term.AwaitingReturn && keyAscii != 13) {
    box_.Locked = true;
    return;
  }
  if (w.SessionToClose != 0) return AnswerCloseQuestion(keyAscii, ch);
  switch (keyAscii) {
    case 13:
      return EnterKey();
    case '?':
      if (InPasswordEntry()) {
        box_.Locked = true;
        return;
      }
      if (s_.term.MorePaging) return EndPagingByKeyPress();
      return HelpKey();
    case 26:
      return CtrlZKey();
    case 8:
      if (InPasswordEntry()) return PasswordBackspace();
      return BackspaceKey();
    case 30:
      w.EscapePending = true;
      return;
    default:
      break;
  }
  if (keyAscii == 'x' && w.EscapePending) return EndTelnetSession();
  if (keyAscii == ' ' && s_.term.MorePaging) return NextPage();
  if (InPasswordEntry()) return PasswordCharacter(ch);
  // Any other key ends the paging, an x too: typed after the marker it
  // would be cut with it.
  if (s_.term.MorePaging) EndPagingByKeyPress();
  ClosingSteps();
}

void Terminal::EnterKey() {
  if (s_.term.AwaitingReturn) return StartReturn();
  if (s_.term.ConsolePwdEntry) return CheckLinePassword();
  if (s_.term.EnablePwdEntry) return CheckEnablePassword();
  if (s_.term.MorePaging) return NextPagedLine();
  TypedLine();
}

void Terminal::StartReturn() {
  ReadConsolePassword();
  box_.Append(CRLF + s_.pos.Prompt);
  afterKey_ = AfterKey::EndOfOutput;
  s_.term.AwaitingReturn = false;
}

void Terminal::TypedLine() {
  const std::string& host = s_.pos.CurHostName;
  // Only the last two lines are read: a line costs its own length, not the
  // console's.
  const std::string& text = box_.Text();
  std::string_view last = LineFromEnd(text);
  bool twoLines = text.find(CRLF) != std::string::npos;
  std::optional<std::string_view> typed;
  if (!last.empty() && last.starts_with(host))
    typed = last;
  else if (twoLines && LineFromEnd(text, 1).starts_with(host))
    typed = LineFromEnd(text, 1);
  if (typed) s_.CmdLine = AfterPrompt(std::string(*typed), host.size() + store::PromptOf(s_.pos.Mode).size());
  s_.CmdLine = TrimBlanks(interp_.TrimExtraSpaces(s_.CmdLine));

  modeBeforeLine_ = s_.pos.Mode;
  deviceBeforeLine_ = s_.pos.CurDeviceColumn;
  lineMovedSession_ = false;
  auto& c = s_.cmd;
  if (!s_.CmdLine.empty()) {
    const HistoryMark before = AddToHistory(s_.CmdLine);
    std::size_t depthBefore = s_.telnet.Depth();
    interp_.ExecuteCommand(s_);
    // A way out of a mode is no line to recall.
    if (c.WholeWordLine) ForgetSince(before);
    if (c.Request == store::ConsoleRequest::Logout) {
      c.Request = store::ConsoleRequest::None;
      w.LoggedOut = true;
      return ClosingSteps();  // the start line replaces the whole text
    }
    // Leaving the far device of a telnet session goes back to the device
    // the telnet was typed on, as Ctrl+^ x does, and closes the session.
    if (c.Request == store::ConsoleRequest::CloseTelnetSession) {
      c.Request = store::ConsoleRequest::None;
      ReturnFrom(s_.telnet.CloseCurrent());
    }
    lineMovedSession_ = s_.telnet.Depth() != depthBefore;
  } else {
    if (w.HistoryCount > 0) {
      w.HistoryFwdPos = 0;
      w.HistoryBackPos = w.HistoryCount - 1;
    }
    c.CmdFound = c.CmdEnabled = true;
    c.CmdIncomplete = c.CmdAmbiguous = false;
    s_.CmdResponse = store::kNillMarker;
  }
  ComposeResult();
}

// T is what the line adds to the console text.
void Terminal::ComposeResult() {
  // What the line prints starts on a line of its own.
  std::string T = BreakPending() ? CRLF : "";
  ClearBreakFlags();
  auto& c = s_.cmd;
  if (c.CmdFound && c.CmdEnabled && !c.CmdIncomplete && !c.CmdAmbiguous) {
    // The line that makes the console privileged on the device it was typed
    // on is "enable": it asks that device's enable password, every time the
    // device has one. A line that enters or leaves a session (a resume, an
    // exit from a telnet to the router itself) lands where that session's
    // login left it and asks nothing.
    bool askEnable = false;
    if (modeBeforeLine_ == ConsoleMode::User && s_.pos.Mode == ConsoleMode::Privileged &&
        deviceBeforeLine_ == s_.pos.CurDeviceColumn && !lineMovedSession_)
      askEnable = AskEnablePassword();
    if (s_.CmdResponse != store::kNillMarker) {
      T += s_.CmdResponse + CRLF;
      s_.CmdResponse = store::kNillMarker;
    }
    const store::ConsoleRequest request = std::exchange(c.Request, store::ConsoleRequest::None);
    if (request == store::ConsoleRequest::Reload) return ReloadDialog(std::move(T));
    if (request == store::ConsoleRequest::ConfirmDisconnect) return AskToCloseSession(std::move(T), c.RequestedSession);
    if (askEnable || s_.term.VtyPwdPending) {
      if (!askEnable) s_.term.VtyPwdPending = false;
      w.PwdTries = 0;  // a prompt opens with all its tries
      // Output held back for the prompt would otherwise print after the
      // next line.
      s_.term.PagedOutput.clear();
      s_.term.PagedOutputReady = false;
      s_.term.MorePaging = false;
      T += "password:";
      box_.Append(T);
      afterKey_ = AfterKey::EndOfOutput;
      return;
    }
    if (s_.term.PagedOutputReady) {
      // A page holds 20 lines: output that fits one is shown whole.
      if (s_.term.MorePaging && OutputLines(s_.term.PagedOutput).size() <= static_cast<std::size_t>(kPageLines))
        s_.term.MorePaging = false;
      if (s_.term.MorePaging) s_.term.PagedOutput = FirstPage();
      T += s_.term.PagedOutput;
      if (!s_.term.MorePaging) T += ThePrompt();
      s_.term.PagedOutputReady = false;
    } else {
      T += s_.term.PagedOutput + ThePrompt();
    }
    s_.term.PagedOutput.clear();
  } else {
    std::string M;
    if (c.CmdFound) {
      M = c.CmdIncomplete ? "incomplete command" : c.CmdAmbiguous ? "ambigious command" : "command is disabled";
    } else if (!s_.CmdResponse.empty() && s_.CmdResponse != store::kNillMarker) {
      M = s_.CmdResponse;  // the refusal says why
    } else {
      M = "Command Not Found";
    }
    T += M + CRLF + ThePrompt();
  }
  box_.Append(T);
  afterKey_ = AfterKey::EndOfOutput;
  s_.CmdLine = " ";
  ClosingSteps();
}

void Terminal::ReloadDialog(std::string T) {
  auto answer = s_.ui ? s_.ui->Ask("Do you like to save the changes to the configuration", "",
                                   common::Ui::Buttons::YesNoCancel, common::Ui::Icon::None)
                      : common::Ui::Answer::Cancel;
  if (answer == common::Ui::Answer::Yes) {
    // The router starts again with its configuration: its OSPF process
    // chooses its id afresh and rejoins its networks as a newcomer.
    net::ResetRouter(s_, s_.pos.CurDeviceColumn);
    s_.pos.Mode = ConsoleMode::User;
    s_.term.PagedOutput = std::string("Building configuration") + CRLF + CRLF + CRLF +
                          "Simulated Bootstrap, Version 5.0, RELEASE SOF " + CRLF;
    T += CRLF + s_.term.PagedOutput;
  } else if (answer == common::Ui::Answer::No) {
    s_.pos.Mode = ConsoleMode::User;
    s_.term.PagedOutput = std::string(CRLF) + CRLF + "Simulated Bootstrap, Version 5.0, RELEASE SOF" + CRLF;
    T += CRLF + s_.term.PagedOutput;
    // The network starts again: no session survives it.
    s_.telnet.Clear();
    if (s_.LiveTablesInForce()) {
      // The network goes back to what its file holds; a file that can no
      // longer be loaded leaves it as it is, and says so.
      if (std::string kept = services_.ReloadNetwork(s_); !kept.empty()) T += kept + CRLF;
    } else {
      store::NetworkReset::PutDefaultNetwork(s_);
    }
  } else {
    T += CRLF;
  }
  T += ThePrompt();
  s_.term.PagedOutput.clear();
  box_.Append(T);
  afterKey_ = AfterKey::EndOfOutput;
  s_.CmdLine = " ";
  ClosingSteps();
}

// As a router asks it: the connection by the name it was opened to, and
// "[confirm]" where the prompt would be.
void Terminal::AskToCloseSession(std::string T, int number) {
  const store::TelnetSession* session = s_.telnet.OpenOnCurrentLine(number);
  if (session) {
    T += "Closing connection to " + session->address + " [confirm]";
    w.SessionToClose = number;
  } else {
    T += ThePrompt();
  }
  box_.Append(T);
  afterKey_ = AfterKey::EndOfOutput;
  s_.CmdLine = " ";
  ClosingSteps();
}

// One key answers, unechoed: Return or y closes the session, any other key
// leaves it open. The prompt follows either way.
void Terminal::AnswerCloseQuestion(int keyAscii, const std::string& ch) {
  const int number = std::exchange(w.SessionToClose, 0);
  box_.Locked = true;
  if (keyAscii == 13 || ch == "y" || ch == "Y") interpreter::DisconnectTelnetSession(s_, number);
  box_.Append(ThePrompt() + CRLF);
  afterKey_ = AfterKey::EndOfOutput;
  ClosingSteps();
}

void Terminal::ClosingSteps() {
  if (w.LoggedOut) {
    box_.Write(StartLine());
    afterKey_ = AfterKey::CaretToLineEnd;
    w.LoggedOut = false;
    AwaitStartReturn();
  }
  w.EscapePending = false;
  s_.CmdResponse.clear();
  s_.cmd.CmdKeywords.fill("");
  s_.cmd.Request = store::ConsoleRequest::None;
}

void Terminal::AwaitStartReturn() {
  s_.term.AwaitingReturn = true;
  s_.pos.Prompt = s_.pos.CurHostName + store::PromptOf(ConsoleMode::User);
}

void Terminal::HelpKey() {
  std::string line = LineBeingTyped(box_.Text());
  s_.CmdLine = AfterPrompt(line, s_.pos.CurHostName.size() + store::PromptOf(s_.pos.Mode).size());
  w.HistoryFwdPos = 0;
  w.HistoryBackPos = w.HistoryCount - 1;
  // The list is added after the text, which stays as it is: help costs what
  // it prints.
  if (s_.CmdLine.empty()) {
    std::string lead = BreakPending() ? CRLF : "";
    ClearBreakFlags();
    box_.Append(lead + interp_.ShowSupportedCommands(s_).text);
  } else {
    box_.Append(interp_.ShowContextHelp(s_).text);
  }
  // The "?" goes where the caret is; the line it went to is written again.
  if (s_.term.RepromptPending)
    afterKey_ = AfterKey::Reprompt;
  else if (s_.interp.HelpRetypePending)
    afterKey_ = AfterKey::RetypeHelpLine;
}

void Terminal::CtrlZKey() {
  if (!IsConfigMode(s_.pos.Mode)) {
    box_.Locked = true;
    return ClosingSteps();
  }
  // A paging left open would cut the next prompt as if it were the marker.
  if (s_.term.MorePaging) {
    s_.term.MorePaging = false;
    w.PageLastLine = 19;
    w.PageBreakPending = false;
  }
  s_.pos.CurSwitchPort.clear();
  s_.pos.Mode = ConsoleMode::Privileged;
  s_.pos.CurIntContext = store::kNillMarker;
  s_.pos.CurIntName.clear();
  s_.CmdResponse = commands::kConfiguredFromConsole;
  std::string T = s_.CmdResponse + CRLF + s_.pos.CurHostName + store::PromptOf(s_.pos.Mode);
  s_.CmdResponse = store::kNillMarker;
  box_.Append(T);
  afterKey_ = AfterKey::CaretToLineEnd;
  ClosingSteps();
}

void Terminal::BackspaceKey() {
  std::string line = LineBeingTyped(box_.Text());
  // While paging, the marker line is no typed text.
  bool onMarker = s_.term.MorePaging && line == "--MORE--";
  if (!onMarker && line.size() >= store::PromptOf(s_.pos.Mode).size() + s_.pos.CurHostName.size() + 1)
    return ClosingSteps();
  box_.Locked = true;
}

// Ctrl+^ then x: out of the session the console is in, back to the device
// it was typed on, in the mode that device was left in. The session stays
// open for resume, unless its login was not finished: a session is only
// resumed without a password once one was given. Without a session it
// changes nothing.
void Terminal::EndTelnetSession() {
  w.EscapePending = false;
  if (!s_.telnet.InSession()) {
    box_.Locked = true;
    return;
  }
  bool loggingIn = InPasswordEntry();
  ReturnFrom(loggingIn ? s_.telnet.CloseCurrent()
                       : s_.telnet.SuspendCurrent(s_.pos.Mode, store::ConfigContext::Of(s_.pos)));
  box_.Append(ThePrompt());
  afterKey_ = AfterKey::Reprompt;
}

void Terminal::ReturnFrom(const store::TelnetSession& session) {
  EndPasswordEntry();
  s_.term.MorePaging = false;
  w.PageLastLine = 19;
  w.PageBreakPending = false;
  store::PutConsoleOn(s_, session.fromColumn, session.fromMode);
}

}  // namespace console
