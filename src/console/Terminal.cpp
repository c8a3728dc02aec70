#include "console/Terminal.h"

#include <algorithm>
#include <utility>

#include "common/Db.h"
#include "common/Paths.h"
#include "console/StartText.h"
#include "store/Markers.h"
#include "store/NetworkReset.h"

namespace console {

namespace {
const SystemClock kSystemClock;
}  // namespace

Terminal::Terminal(store::Session& s, CommandPort* interpreter, ConsoleServices* services, const Clock* clock)
    : s_(s),
      interp_(interpreter ? *interpreter : Interpreter()),
      services_(services ? *services : DefaultServices()),
      clock_(clock ? *clock : kSystemClock) {}

void Terminal::Open() {
  s_.tables = store::TableSet::Default;
  s_.NetDiagramPicture = (common::DataDir() / "marbeck-fig.gif").string();
  s_.term.PwdCharCount = 0;
  w = WindowVariables{};
  LocalTime now = clock_.Now();
  s_.StartMinute = now.minute;
  s_.StartHour = now.hour;
  w.ClockTime = now;
  w.ClockDate = now;
  RefreshLabel();
  // show clock and the uptime read the time this console shows.
  s_.show.Clock = [clock = &clock_] {
    LocalTime t = clock->Now();
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    return tm;
  };

  store::NetworkReset::PutDefaultNetwork(s_);
  s_.pos.Mode = store::ConsoleMode::User;
  s_.pos.Prompt = s_.pos.CurHostName + store::PromptOf(s_.pos.Mode);

  box_ = TextBox{};
  box_.SetSelText(StartText());

  s_.term.AwaitingReturn = true;
  s_.term.EnablePwdEntry = false;
  s_.term.ConsolePwdEntry = false;
  w.NetworkLoadsSeen = s_.NetworkLoadCount;
  s_.term.PagedOutput.clear();
  s_.CmdResponse = store::kNillMarker;
  s_.term.MorePaging = false;
  // Flags that describe how the old text ended mean nothing for a fresh one.
  s_.term.PagedOutputReady = s_.term.NewLinePending = s_.term.RepromptPending = false;
  s_.interp.HelpRetypePending = s_.term.VtyPwdPending = s_.term.ConsolePwdCheck = false;
  s_.TelnetSessionCount = "0";
  s_.telnet.Clear();
  s_.NetDescription = DefaultNetDescription();

  box_.MoveCaretToLineEnd();
}

void Terminal::Close() {
  store::NetworkReset::EmptyLiveNetwork(s_);
  s_.SwitchOnlyMode = false;
  s_.RouterOnlyMode = false;
  s_.LabsFromConsole = false;
}

void Terminal::TickClock() {
  w.ClockTime = clock_.Now();
  RefreshLabel();
}

// The date stays the one of the load; only the time is refreshed.
void Terminal::RefreshLabel() { label2_ = ShortTime(w.ClockTime) + "     " + ShortDate(w.ClockDate); }

Terminal::ButtonStates Terminal::Buttons() const {
  bool net = s_.FileButtonsEnabled;
  return {net, net, net, net, net, true, true};
}

void Terminal::Click() {
  box_.SetSelStart(box_.Text().empty() ? 0 : box_.Text().size() - 1);
  Type(Key::Of(KeyCode::End));
}

// The caret goes to the end of the line being typed and any selection is
// dropped. (A Backspace sent here would delete the line break after the
// prompt line or a typed character, so none is sent.)
void Terminal::DoubleClick() { Click(); }

bool Terminal::OpensMenuOnPress(int button) { return button == 2; }

void Terminal::Type(const Key& k) {
  CatchUpWithLoads();
  Process(k);
  // A load the key ran itself (the reload) is not news at the next key.
  w.NetworkLoadsSeen = s_.NetworkLoadCount;
}

// A load between two keys started the console afresh on the network's first
// device: an Up it had queued itself before is no longer awaited, and the
// next line is typed at that device's prompt. That holds over the start text
// too: the learner who loads a lab and types its first line must not see that
// line spent on starting the console.
bool Terminal::CatchUpWithLoads() {
  if (s_.NetworkLoadCount == w.NetworkLoadsSeen) return false;
  w.NetworkLoadsSeen = s_.NetworkLoadCount;
  s_.telnet.Clear();
  s_.pos.Prompt = ThePrompt();
  DeviceSelected();
  return true;
}

void Terminal::DeviceSelected() {
  box_.Locked = false;
  s_.telnet.Clear();
  box_.Append(CRLF + s_.pos.Prompt);
  s_.term.NewLinePending = true;
  s_.term.PagedOutput.clear();
  EndPasswordEntry();
  s_.term.MorePaging = false;
  w.PageLastLine = 19;
  w.PageBreakPending = false;
  w.SessionToClose = 0;
  s_.CmdResponse = store::kNillMarker;
  s_.term.AwaitingReturn = false;
  CatchUpWithLoads();
  box_.MoveCaretToLineEnd();
  w.NetworkLoadsSeen = s_.NetworkLoadCount;
}

void Terminal::Process(const Key& k) {
  afterKey_ = AfterKey::Nothing;
  PressKey(KeyDownCode(k));
  if (auto ascii = KeyAscii(k)) GuardedKeyPress(k, *ascii);
  box_.ApplyDefault(k);
  FinishKey();
}

void Terminal::FinishKey() {
  switch (std::exchange(afterKey_, AfterKey::Nothing)) {
    case AfterKey::Nothing:
      return;
    case AfterKey::CaretToLineEnd:
      return box_.MoveCaretToLineEnd();
    case AfterKey::CaretToEndOfLineAbove:
      box_.MoveCaretUp();
      return box_.MoveCaretToLineEnd();
    case AfterKey::CaretToEndOfLineBelow:
      box_.MoveCaretDown();
      return box_.MoveCaretToLineEnd();
    case AfterKey::EndOfOutput:
      // The output ends the rewrite it followed.
      w.RewriteBreakPending = false;
      box_.MoveCaretUp();
      return box_.MoveCaretToLineEnd();
    case AfterKey::Reprompt:
      return Reprompt();
    case AfterKey::RetypeHelpLine:
      return RetypeHelpLine();
    case AfterKey::EchoPasswordCharacter:
      return EchoPasswordCharacter();
  }
}

// Each key runs as one unit of work. Should a statement fail, the key's
// changes to the tables and to the console state are undone and the
// console reports the fault on one line and stays usable.
void Terminal::GuardedKeyPress(const Key& k, int keyAscii) {
  // Only these keys reach the tables or the interpreter; the others edit the
  // line, page or enter a password, and cannot fail.
  bool mayFail = keyAscii == 13 || keyAscii == '?' || keyAscii == 26 || (keyAscii == 'x' && w.EscapePending) ||
                 w.SessionToClose != 0;
  if (!mayFail) return PressCharacter(keyAscii, k.text);
  // The rollback point costs what the key may change, not what the console
  // holds: the history, which only grows at its end, is kept by its length
  // (and the few entries a reopened console overwrites), the text by the
  // box's mark.
  std::vector<std::string> history = std::move(s_.term.CmdHistory);
  store::Session sessionBefore = s_;
  s_.term.CmdHistory = std::move(history);
  const std::size_t historyKept =
      std::min(s_.term.CmdHistory.size(), static_cast<std::size_t>(std::max<long long>(w.HistoryCount, 0)));
  const std::vector<std::string> historyTail(s_.term.CmdHistory.begin() + static_cast<std::ptrdiff_t>(historyKept),
                                             s_.term.CmdHistory.end());
  WindowVariables windowBefore = w;
  const AfterKey afterKeyBefore = afterKey_;
  box_.Mark();
  try {
    common::Transaction tx(*s_.db);
    PressCharacter(keyAscii, k.text);
    tx.Commit();
    box_.DropMark();
  } catch (const std::exception& e) {
    history = std::move(s_.term.CmdHistory);
    s_ = std::move(sessionBefore);
    history.resize(historyKept);
    history.insert(history.end(), historyTail.begin(), historyTail.end());
    s_.term.CmdHistory = std::move(history);
    w = windowBefore;
    afterKey_ = afterKeyBefore;
    box_.BackToMark();
    ReportInternalError(e.what());
  }
}

void Terminal::ReportInternalError(const std::string& what) {
  std::string T;
  if (!box_.Text().ends_with(CRLF)) T += CRLF;
  T += "% Internal error: " + what + CRLF + ThePrompt() + CRLF;
  ClearBreakFlags();
  box_.Append(T);
  box_.Locked = true;  // the key itself is not applied
  afterKey_ = AfterKey::EndOfOutput;
  s_.CmdLine = " ";
  ClosingSteps();
}

}  // namespace console
