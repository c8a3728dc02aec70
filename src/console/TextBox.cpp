/*
 * Holds the console text as one UTF-8 string whose lines end in CRLF, with the caret and selection
 * kept as byte offsets. Every edit first calls Touch, which lowers the offset the window redraws
 * from and, while a mark is open, keeps what undoing needs. Caret moves step over a CRLF as one
 * character and over whole UTF-8 sequences, so the caret never stands between the two break bytes
 * or inside a character. ApplyDefault is the box's own answer to a key once the console has
 * handled it.
 */
#include "console/TextBox.h"

#include <algorithm>
#include <utility>

namespace console {

namespace {
// A byte of the form 10xxxxxx continues a UTF-8 character; stopping only at other bytes keeps
// positions on character starts.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

// Always returns at least one line: "" gives {""}, and "a\r\nb\r\n" gives {"a", "b", ""}, with an
// empty last line after a final break.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t b = 0;
  while (true) {
    std::size_t e = text.find(CRLF, b);
    if (e == std::string::npos) {
      out.push_back(text.substr(b));
      return out;
    }
    out.push_back(text.substr(b, e - b));
    b = e + 2;
  }
}

std::string WithoutLastLine(const std::string& text) {
  std::size_t e = text.rfind(CRLF);
  return e == std::string::npos ? std::string() : text.substr(0, e);
}

// Returns the line fromEnd lines back, 0 being the last; in "ab\r\ncd", 0 gives "cd" and 1 gives
// "ab", and a count past the first line gives an empty view. The view points into text, so text
// must not change while it is used.
std::string_view LineFromEnd(const std::string& text, std::size_t fromEnd) {
  std::size_t end = text.size();
  for (std::size_t k = 0;; ++k) {
    std::size_t at = end < 2 ? std::string::npos : text.rfind(CRLF, end - 2);
    std::size_t begin = at == std::string::npos ? 0 : at + 2;
    if (k == fromEnd) return std::string_view(text).substr(begin, end - begin);
    if (at == std::string::npos) return {};
    end = at;
  }
}

std::size_t LastLineStart(const std::string& text) {
  std::size_t at = text.rfind(CRLF);
  return at == std::string::npos ? 0 : at + 2;
}

void TextBox::Mark() {
  mark_.emplace();
  mark_->size = text_.size();
  mark_->selStart = selStart_;
  mark_->selLength = selLength_;
}

// When an edit reached below the marked size, the saved prefix replaces the whole text; otherwise
// only appends happened, and cutting back to the old size undoes them.
void TextBox::BackToMark() {
  if (!mark_) return;
  changedFrom_ = std::min(changedFrom_, std::min(mark_->firstChange, mark_->size));
  if (mark_->copied)
    text_ = std::move(mark_->text);
  else
    text_.resize(mark_->size);
  selStart_ = mark_->selStart;
  selLength_ = mark_->selLength;
  mark_.reset();
}

void TextBox::DropMark() { mark_.reset(); }

// The all-ones value means nothing changed; clamping it to the size then reports the end of the
// text.
std::size_t TextBox::TakeChangedFrom() {
  return std::min(std::exchange(changedFrom_, static_cast<std::size_t>(-1)), text_.size());
}

// Copies the marked prefix only at the first edit below its end: with a mark at size 100, an
// append at 100 copies nothing, while a ReplaceFrom(90) saves the first 100 bytes once.
void TextBox::Touch(std::size_t pos) {
  changedFrom_ = std::min(changedFrom_, pos);
  if (!mark_) return;
  mark_->firstChange = std::min(mark_->firstChange, pos);
  if (mark_->copied || pos >= mark_->size) return;
  mark_->text = text_.substr(0, mark_->size);
  mark_->copied = true;
}

void TextBox::ReplaceFrom(std::size_t pos, const std::string& t) {
  pos = std::min(pos, text_.size());
  Touch(pos);
  text_.replace(pos, std::string::npos, t);
  selStart_ = text_.size();
  selLength_ = 0;
}

std::size_t TextBox::Normalize(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  if (pos > 0 && pos < text_.size() && text_[pos - 1] == '\r' && text_[pos] == '\n') --pos;
  while (pos > 0 && pos < text_.size() && IsContinuation(text_[pos])) --pos;
  return pos;
}

// A CRLF just before pos is one step of two bytes back.
std::size_t TextBox::PrevPos(std::size_t pos) const {
  if (pos == 0) return 0;
  if (pos >= 2 && text_.compare(pos - 2, 2, CRLF) == 0) return pos - 2;
  --pos;
  while (pos > 0 && IsContinuation(text_[pos])) --pos;
  return pos;
}

std::size_t TextBox::NextPos(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  if (text_.compare(pos, 2, CRLF) == 0) return pos + 2;
  ++pos;
  while (pos < text_.size() && IsContinuation(text_[pos])) ++pos;
  return pos;
}

// Searching from pos - 2 finds only a break that ends at or before pos, so a pos just after a
// break is its own line start.
std::size_t TextBox::LineStart(std::size_t pos) const {
  if (pos < 2) return 0;
  std::size_t b = text_.rfind(CRLF, pos - 2);
  return b == std::string::npos ? 0 : b + 2;
}

std::size_t TextBox::LineEnd(std::size_t pos) const {
  std::size_t e = text_.find(CRLF, pos);
  return e == std::string::npos ? text_.size() : e;
}

void TextBox::SetSelStart(std::size_t pos) {
  selStart_ = Normalize(pos);
  selLength_ = 0;
}

void TextBox::SetSelLength(std::size_t len) { selLength_ = std::min(len, text_.size() - selStart_); }

void TextBox::SetSelText(const std::string& t) {
  Touch(selStart_);
  text_.replace(selStart_, selLength_, t);
  selStart_ += t.size();
  selLength_ = 0;
}

// With "R1>sh" shown and "R1>show" written, same is 5 and only "ow" is appended, so the redraw
// starts at 5.
void TextBox::Write(const std::string& t) {
  // Only what differs from the text shown is replaced.
  std::size_t same = std::mismatch(text_.begin(), text_.end(), t.begin(), t.end()).first - text_.begin();
  Touch(same);
  text_.replace(same, std::string::npos, t, same);
  selStart_ = text_.size();
  selLength_ = 0;
}

// A zero-based line index, counted by the '\n' bytes before the caret.
std::size_t TextBox::CaretLine() const {
  return static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + selStart_, '\n'));
}

std::size_t TextBox::CaretColumn() const {
  std::size_t b = LineStart(selStart_);
  std::size_t col = 0;
  for (std::size_t i = b; i < selStart_; ++i)
    if (!IsContinuation(text_[i])) ++col;
  return col;
}

// Keeps the caret's column in characters; on a shorter target line the caret stops at that line's
// end. Up on the first line and Down on the last leave it where it is.
void TextBox::MoveVertically(int delta) {
  std::size_t col = CaretColumn();
  std::size_t start = LineStart(selStart_);
  std::size_t target;
  if (delta < 0) {
    if (start == 0) return;
    target = LineStart(start - 2);
  } else {
    std::size_t end = LineEnd(selStart_);
    if (end == text_.size()) return;
    target = end + 2;
  }
  std::size_t end = LineEnd(target);
  std::size_t pos = target;
  for (std::size_t c = 0; c < col && pos < end; ++c) pos = NextPos(pos);
  selStart_ = pos;
  selLength_ = 0;
}

void TextBox::Erase(std::size_t from, std::size_t to) {
  Touch(from);
  text_.erase(from, to - from);
  selStart_ = from;
  selLength_ = 0;
}

// The moves work even when Locked; Locked blocks only the edits below, which is how the console
// keeps a key it has already handled out of the text.
void TextBox::ApplyDefault(const Key& k) {
  switch (k.code) {
    case KeyCode::Up:
      MoveVertically(-1);
      return;
    case KeyCode::Down:
      MoveVertically(+1);
      return;
    case KeyCode::Left:
      SetSelStart(PrevPos(selStart_));
      return;
    case KeyCode::Right:
      SetSelStart(NextPos(selStart_ + selLength_));
      return;
    case KeyCode::End:
      MoveCaretToLineEnd();
      return;
    default:
      break;
  }
  if (Locked) return;
  switch (k.code) {
    case KeyCode::Character:
      // Control characters (Ctrl+Z, Ctrl+^ typed as text) are not shown.
      if (!k.text.empty() && static_cast<unsigned char>(k.text[0]) >= 0x20) SetSelText(k.text);
      return;
    case KeyCode::Enter:
      SetSelText(CRLF);
      return;
    case KeyCode::Backspace:
      if (selLength_ > 0) return Erase(selStart_, selStart_ + selLength_);
      return Erase(PrevPos(selStart_), selStart_);
    case KeyCode::Delete:
      if (selLength_ > 0) return Erase(selStart_, selStart_ + selLength_);
      return Erase(selStart_, NextPos(selStart_));
    default:
      return;  // Ctrl+Z and Ctrl+^ change nothing in the box
  }
}

}  // namespace console
