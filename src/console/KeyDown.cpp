// The key-down handler: arrows, history, Delete, and the program's own Up
// keys that finish a rewrite of the console.
#include "console/frmRoutSim.h"

namespace console {

namespace {

// Where the text without its last line ends (at the line break before it).
std::size_t LastLineCut(const std::string& text) {
  std::size_t at = text.rfind(CRLF);
  return at == std::string::npos ? 0 : at;
}

// Where the text without the prompt line and the empty line an Enter left
// after it ends.
std::size_t PromptLineCut(const std::string& text) {
  std::size_t end = text.ends_with(CRLF) ? text.size() - 2 : text.size();
  std::size_t at = end < 2 ? std::string::npos : text.rfind(CRLF, end - 2);
  return at == std::string::npos ? 0 : at;
}

}  // namespace

void frmRoutSim::tctConsole_KeyDown(int keyCode) {
  box_.Locked = false;
  // Over the start text the arrows only move the caret.
  if (s_.AwaitingReturn) {
    if (keyCode == 46) box_.Locked = true;
    return;
  }
  switch (keyCode) {
    case 37:  // Left
      if (s_.MorePaging) EndPagingByArrow();
      box_.Queue(KeyCode::End);
      return;
    case 39:  // Right
      if (s_.MorePaging) {
        EndPagingByArrow();
        box_.Queue(KeyCode::Backspace);
      } else if (box_.Text().find(CRLF, box_.SelStart()) != std::string::npos) {
        // Right steps onto the line below; Up and End bring the caret back.
        w.SkipUpAfterRight = true;
        box_.Queue(KeyCode::Up);
        box_.Queue(KeyCode::End);
      } else {
        box_.Queue(KeyCode::End);
      }
      return;
    case 40:  // Down
      if (w.SkipDownAfterUp) {
        w.SkipDownAfterUp = false;
        return;
      }
      if (s_.MorePaging) {
        EndPagingByArrow();
        box_.Queue(KeyCode::Backspace);
      } else if (InPasswordEntry()) {
        w.SkipUpAfterDown = true;
        box_.Queue(KeyCode::Up);
        box_.Queue(KeyCode::End);
      } else {
        NextHistoryEntry();
      }
      return;
    case 46:  // Delete
      box_.Locked = true;
      return;
    case 38:  // Up
      return UpKey();
    default:
      return;
  }
}

void frmRoutSim::UpKey() {
  if (w.SkipUpAfterDown) {
    w.SkipUpAfterDown = false;
    return;
  }
  if (w.SkipUpAfterRight) {
    w.SkipUpAfterRight = false;
    return;
  }
  if (s_.RepromptPending) {
    s_.RepromptPending = false;
    w.IgnoreNextUpKey = false;
    std::size_t cut = LastLineCut(box_.Text());
    w.RewriteBreakPending = true;
    std::string S;
    if (!s_.MorePaging) S += CRLF + ThePrompt();
    box_.ReplaceFrom(cut, S + CRLF);
    box_.Queue(KeyCode::End);
    return;
  }
  if (s_.interp.HelpRetypePending) {
    s_.interp.HelpRetypePending = false;
    std::size_t cut = LastLineCut(box_.Text());
    w.RewriteBreakPending = true;
    std::string W;
    for (int k = 0; k <= s_.interp.HelpWordIndex && k < static_cast<int>(s_.interp.HelpWords.size()); ++k)
      W += (k ? " " : "") + s_.interp.HelpWords[k];
    if (s_.interp.HelpTrailingBlank) {
      W += " ";
      s_.interp.HelpTrailingBlank = false;
    }
    w.IgnoreNextUpKey = false;
    box_.ReplaceFrom(cut, CRLF + ThePrompt() + W + CRLF);
    box_.Queue(KeyCode::End);
    return;
  }
  if (s_.PwdEchoPending) {
    s_.PwdEchoPending = false;
    box_.ReplaceFrom(LastLineCut(box_.Text()), std::string("*") + CRLF);
    box_.Queue(KeyCode::End);
    return;
  }
  if (s_.MorePaging && !w.IgnoreNextUpKey) {
    EndPagingByArrow();
    return UndoUpCaretMove();
  }
  if (w.RewriteBreakPending) {
    w.RewriteBreakPending = false;
    return UndoUpCaretMove();
  }
  if (w.IgnoreNextUpKey) {
    w.IgnoreNextUpKey = false;
    return;
  }
  // At a password prompt the history is not shown.
  if (InPasswordEntry()) return UndoUpCaretMove();
  PreviousHistoryEntry();
}

// The Down queued here only takes back the Up's own caret move; it steps no
// history.
void frmRoutSim::UndoUpCaretMove() {
  w.SkipDownAfterUp = true;
  box_.Queue(KeyCode::Down);
  box_.Queue(KeyCode::End);
}

void frmRoutSim::PreviousHistoryEntry() {
  w.HistoryFwdPos = 1;
  std::size_t cut = PromptLineCut(box_.Text());
  std::string S = CRLF + ThePrompt();
  if (w.HistoryBackPos >= 1 && w.HistoryBackPos < static_cast<long long>(s_.CmdHistory.size())) {
    S += s_.CmdHistory[w.HistoryBackPos];
    --w.HistoryBackPos;
  }
  box_.ReplaceFrom(cut, S + CRLF);
  box_.Queue(KeyCode::End);
}

void frmRoutSim::NextHistoryEntry() {
  if (w.HistoryCount > 1) w.HistoryBackPos = w.HistoryCount - 1;
  std::size_t cut = PromptLineCut(box_.Text());
  std::string S = CRLF + ThePrompt();
  if (w.HistoryCount > 1 && w.HistoryFwdPos <= w.HistoryCount - 1 &&
      w.HistoryFwdPos < static_cast<long long>(s_.CmdHistory.size())) {
    S += s_.CmdHistory[w.HistoryFwdPos];
    ++w.HistoryFwdPos;
  }
  box_.ReplaceFrom(cut, S + CRLF);
  w.SkipUpAfterDown = true;
  box_.Queue(KeyCode::Up);
  box_.Queue(KeyCode::End);
}

}  // namespace console
