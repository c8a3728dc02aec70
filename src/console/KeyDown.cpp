// The key-down handler: arrows, history and Delete; and the rewrites that
// finish a key once the box has applied it.
#include "console/Terminal.h"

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

void Terminal::PressKey(int keyCode) {
  box_.Locked = false;
  // Over the start text the arrows only move the caret.
  if (s_.term.AwaitingReturn) {
    if (keyCode == 46) box_.Locked = true;
    return;
  }
  switch (keyCode) {
    case 37:  // Left
      if (s_.term.MorePaging) EndPagingByArrow();
      afterKey_ = AfterKey::CaretToLineEnd;
      return;
    case 39:  // Right
      if (s_.term.MorePaging)
        EndPagingByArrow();
      else if (box_.Text().find(CRLF, box_.SelStart()) != std::string::npos)
        afterKey_ = AfterKey::CaretToEndOfLineAbove;  // Right stepped onto the line below
      else
        afterKey_ = AfterKey::CaretToLineEnd;
      return;
    case 40:  // Down
      if (s_.term.MorePaging) {
        EndPagingByArrow();
      } else if (AwaitingAnswer()) {
        afterKey_ = AfterKey::CaretToEndOfLineAbove;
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

// An Up that shows no history takes back its own caret move.
void Terminal::UpKey() {
  if (s_.term.MorePaging) {
    EndPagingByArrow();
    afterKey_ = AfterKey::CaretToEndOfLineBelow;
    return;
  }
  if (w.RewriteBreakPending) {
    w.RewriteBreakPending = false;
    afterKey_ = AfterKey::CaretToEndOfLineBelow;
    return;
  }
  // At a password prompt or a question the history is not shown.
  if (AwaitingAnswer()) {
    afterKey_ = AfterKey::CaretToEndOfLineBelow;
    return;
  }
  PreviousHistoryEntry();
}

// The prompt again on a line of its own, in place of the line the key's
// character went to.
void Terminal::Reprompt() {
  s_.term.RepromptPending = false;
  std::size_t cut = LastLineCut(box_.Text());
  w.RewriteBreakPending = true;
  std::string S;
  if (!s_.term.MorePaging) S += CRLF + ThePrompt();
  box_.ReplaceFrom(cut, S + CRLF);
  box_.MoveCaretUp();
  box_.MoveCaretToLineEnd();
}

// After the help list, the words typed so far again after the prompt.
void Terminal::RetypeHelpLine() {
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
  box_.ReplaceFrom(cut, CRLF + ThePrompt() + W + CRLF);
  box_.MoveCaretUp();
  box_.MoveCaretToLineEnd();
}

void Terminal::EchoPasswordCharacter() {
  box_.ReplaceFrom(LastLineCut(box_.Text()), std::string("*") + CRLF);
  box_.MoveCaretUp();
  box_.MoveCaretToLineEnd();
}

void Terminal::PreviousHistoryEntry() {
  w.HistoryFwdPos = 0;
  std::size_t cut = PromptLineCut(box_.Text());
  std::string S = CRLF + ThePrompt();
  if (w.HistoryBackPos >= 0 && w.HistoryBackPos < static_cast<long long>(s_.term.CmdHistory.size())) {
    S += s_.term.CmdHistory[w.HistoryBackPos];
    --w.HistoryBackPos;
  }
  box_.ReplaceFrom(cut, S + CRLF);
  // The Up itself brings the caret to the entry's line.
  afterKey_ = AfterKey::CaretToLineEnd;
}

void Terminal::NextHistoryEntry() {
  if (w.HistoryCount > 0) w.HistoryBackPos = w.HistoryCount - 1;
  std::size_t cut = PromptLineCut(box_.Text());
  std::string S = CRLF + ThePrompt();
  if (w.HistoryCount > 0 && w.HistoryFwdPos <= w.HistoryCount - 1 &&
      w.HistoryFwdPos < static_cast<long long>(s_.term.CmdHistory.size())) {
    // The first Down after a line shows the empty line before the oldest entry.
    if (w.HistoryFwdPos >= 0) S += s_.term.CmdHistory[w.HistoryFwdPos];
    ++w.HistoryFwdPos;
  }
  box_.ReplaceFrom(cut, S + CRLF);
  afterKey_ = AfterKey::CaretToEndOfLineAbove;
}

Terminal::HistoryMark Terminal::AddToHistory(const std::string& line) {
  HistoryMark mark{s_.term.CmdHistory.size(), w.HistoryCount, w.HistoryBackPos, w.HistoryFwdPos};
  s_.term.CmdHistory.resize(static_cast<std::size_t>(w.HistoryCount) + 1);
  s_.term.CmdHistory[w.HistoryCount] = line;
  w.HistoryBackPos = w.HistoryCount;
  w.HistoryFwdPos = -1;
  ++w.HistoryCount;
  return mark;
}

void Terminal::ForgetSince(const HistoryMark& mark) {
  s_.term.CmdHistory.resize(mark.entries);
  w.HistoryCount = mark.count;
  w.HistoryBackPos = mark.back;
  w.HistoryFwdPos = mark.fwd;
}

}  // namespace console
