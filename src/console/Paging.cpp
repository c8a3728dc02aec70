// "--MORE--" paging of output longer than a page.
#include "console/Terminal.h"

namespace console {

namespace {
const char* const kMarker = "--MORE--";
}  // namespace

std::vector<std::string> OutputLines(const std::string& output) {
  auto lines = SplitLines(output);
  // Output that ends with a line break has no empty line after it.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

// Where the text without the marker and the line break next to it (10
// characters) ends.
std::size_t Terminal::MarkerCut() const {
  const std::string& t = box_.Text();
  return t.size() >= 10 ? t.size() - 10 : 0;
}

std::string Terminal::FirstPage() {
  s_.term.MoreLines = OutputLines(s_.term.PagedOutput);
  std::string page;
  for (int i = 0; i < kPageLines && i < static_cast<int>(s_.term.MoreLines.size()); ++i)
    page += s_.term.MoreLines[i] + CRLF;
  return page + kMarker;
}

void Terminal::NextPagedLine() {
  const std::size_t cut = MarkerCut();
  std::string S;
  const int last = static_cast<int>(s_.term.MoreLines.size()) - 1;
  ++w.PageLastLine;
  std::string P = (w.PageLastLine <= last ? s_.term.MoreLines[w.PageLastLine] : std::string()) + CRLF;
  if (w.PageLastLine < last) {
    P += kMarker;
  } else {
    P += ThePrompt();
    s_.term.MorePaging = false;
    w.PageLastLine = 19;
  }
  if (w.PageBreakPending) {
    S += CRLF + P;
    w.PageBreakPending = false;
  } else {
    S += P;
  }
  s_.term.PagedOutput.clear();
  box_.ReplaceFrom(cut, S);
  afterKey_ = AfterKey::EndOfOutput;
}

void Terminal::NextPage() {
  const std::size_t cut = MarkerCut();
  std::string S;
  if (w.PageBreakPending) {
    S += CRLF;
    w.PageBreakPending = false;
  }
  const int last = static_cast<int>(s_.term.MoreLines.size()) - 1;
  ++w.PageLastLine;
  for (int i = w.PageLastLine; i <= w.PageLastLine + kPageLines - 1; ++i) {
    if (i > last) {
      s_.term.MorePaging = false;
      break;
    }
    s_.term.PagedOutput += s_.term.MoreLines[i] + CRLF;
  }
  if (s_.term.MorePaging) {
    s_.term.PagedOutput += kMarker;
    S += s_.term.PagedOutput;
    s_.term.PagedOutput.clear();
    w.PageLastLine += kPageLines - 1;
    // The marker now ends the text without a line break after it.
    w.PageBreakPending = true;
  } else {
    S += s_.term.PagedOutput + ThePrompt();
    w.PageLastLine = 19;
    s_.term.PagedOutput.clear();
    w.HistoryFwdPos = 0;
    w.HistoryBackPos = w.HistoryCount - 1;
  }
  // The user's next Up is a history step; the prompt written without a line
  // break keeps the next output off the prompt line.
  box_.ReplaceFrom(cut, S);
  box_.Locked = true;  // the Space is no typed text
  ClosingSteps();
}

void Terminal::EndPagingByArrow() {
  s_.term.MorePaging = false;
  w.PageLastLine = 19;
  w.PageBreakPending = false;
  box_.ReplaceFrom(MarkerCut(), CRLF + ThePrompt());
}

void Terminal::EndPagingByKeyPress() {
  EndPagingByArrow();
  box_.Locked = true;  // the key only ends the paging
}

}  // namespace console
