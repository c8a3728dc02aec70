// A model of the console's multi-line text box: its text (lines joined by
// CR LF), caret and selection, and the Locked property that refuses edits by
// keys. The console's handlers run against this model, so everything a user
// sees can be checked without a display; the window only shows it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Keys.h"

namespace console {

inline constexpr const char* CRLF = "\r\n";

// What a text box keeps of the point it can go back to.
struct TextMark {
  std::size_t size = 0, selStart = 0, selLength = 0;
  std::size_t firstChange = static_cast<std::size_t>(-1);  // where the text first changed after the mark
  bool copied = false;
  std::string text;  // the marked text, once copied
};

class TextBox {
 public:
  const std::string& Text() const { return text_; }
  // Caret and selection in bytes of the UTF-8 text. The caret never stands
  // inside a CR LF pair or inside a character.
  std::size_t SelStart() const { return selStart_; }
  std::size_t SelLength() const { return selLength_; }
  void SetSelStart(std::size_t pos);
  void SetSelLength(std::size_t len);
  // Replaces the selection; the caret ends after the new text.
  void SetSelText(const std::string& t);

  // The rewrite: select everything and replace it, so the caret ends at the
  // end of the new text.
  void Write(const std::string& t);
  // The same rewrite for a text that keeps the first `pos` bytes: only the
  // rest is replaced, so a rewrite costs what it changes.
  void ReplaceFrom(std::size_t pos, const std::string& t);
  void Append(const std::string& t) { ReplaceFrom(text_.size(), t); }

  // A point the text can go back to. It costs what changes after it: while
  // only text is added at the end it is the length, and the text is copied
  // only when something before that length changes.
  void Mark();
  void BackToMark();
  void DropMark();

  // Where the text first changed since the last call (its length when
  // nothing did): a view that showed the text then redraws only from there,
  // so what it costs is what changed.
  std::size_t TakeChangedFrom();

  // Refuses every change of the text by keys while true; the program's own
  // writes still go through, and the caret still moves.
  bool Locked = false;

  // The caret moves of the arrow and End keys, for the console's own
  // placing of the caret after it wrote.
  void MoveCaretUp() { MoveVertically(-1); }
  void MoveCaretDown() { MoveVertically(+1); }
  void MoveCaretToLineEnd() { SetSelStart(LineEnd(selStart_)); }

  // The box's own reaction to a key, after the handlers have seen it.
  void ApplyDefault(const Key& k);

  // Index of the line the caret stands on, and its column in characters.
  std::size_t CaretLine() const;
  std::size_t CaretColumn() const;

 private:
  void MoveVertically(int delta);
  std::size_t Normalize(std::size_t pos) const;
  std::size_t PrevPos(std::size_t pos) const;
  std::size_t NextPos(std::size_t pos) const;
  std::size_t LineStart(std::size_t pos) const;
  std::size_t LineEnd(std::size_t pos) const;
  void Erase(std::size_t from, std::size_t to);
  // Called before a change at `pos`: keeps the marked text when it is lost.
  void Touch(std::size_t pos);

  std::string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
  std::optional<TextMark> mark_;
  std::size_t changedFrom_ = 0;
};

// The line `fromEnd` lines before the last one (0: the last), read from the
// end of the text; empty when the text has fewer lines.
std::string_view LineFromEnd(const std::string& text, std::size_t fromEnd = 0);
// Where the last line begins.
std::size_t LastLineStart(const std::string& text);

// The text split at CR LF: "a\r\nb\r\n" gives "a", "b", "".
std::vector<std::string> SplitLines(const std::string& text);
// The text without its last line (and the CR LF before it).
std::string WithoutLastLine(const std::string& text);

}  // namespace console
