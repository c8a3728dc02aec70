/*
 * Tests console::TextBox, which holds CR LF text with a byte-offset caret: Up and Down clamp the
 * column to shorter lines, the caret steps over whole UTF-8 characters and CR LF pairs, Locked
 * blocks edits but not movement, and Mark and BackToMark restore text and caret once. It also
 * tests LineFromEnd.
 */
#include <gtest/gtest.h>

#include <functional>

#include "console/TextBox.h"

using console::Key;
using console::KeyCode;
using console::TextBox;

namespace {

// Writes the text first and then places the caret, so SetSelStart's snapping to character
// boundaries applies to the given caret.
TextBox With(const std::string& text, std::size_t caret) {
  TextBox box;
  box.Write(text);
  box.SetSelStart(caret);
  return box;
}

}  // namespace

TEST(TextBox, UpAndDownKeepTheColumnAsFarAsTheLineAllows) {
  // The caret is at column 5 of "abcdef". "xy" clamps it to 2, and the next Down keeps 2 on
  // "longer line" instead of going back to 5.
  TextBox box = With("abcdef\r\nxy\r\nlonger line", 5);
  box.ApplyDefault(Key::Of(KeyCode::Down));
  EXPECT_EQ(box.CaretLine(), 1u);
  EXPECT_EQ(box.CaretColumn(), 2u);  // "xy" is shorter
  box.ApplyDefault(Key::Of(KeyCode::Down));
  EXPECT_EQ(box.CaretColumn(), 2u);
  box.ApplyDefault(Key::Of(KeyCode::Down));  // no line below: stays
  EXPECT_EQ(box.CaretLine(), 2u);
  box.ApplyDefault(Key::Of(KeyCode::End));
  EXPECT_EQ(box.SelStart(), box.Text().size());
  box.ApplyDefault(Key::Of(KeyCode::Up));
  box.ApplyDefault(Key::Of(KeyCode::Up));
  EXPECT_EQ(box.CaretLine(), 0u);
  EXPECT_EQ(box.CaretColumn(), 2u);
}

TEST(TextBox, LineBreaksAndCharactersAreSteppedOverWhole) {
  // "é" is two bytes; CR LF is one step for the caret and for Backspace.
  TextBox box = With("ab\r\n\xC3\xA9x", 0);
  // The byte layout is a=0, b=1, CR=2, LF=3, é=4–5, x=6, so Right moves 2→4→6. Backspace at 6
  // erases both bytes of é, and at 4 it erases CR LF.
  box.SetSelStart(5);  // inside the "é": moved to its start
  EXPECT_EQ(box.SelStart(), 4u);
  box.SetSelStart(3);  // between CR and LF: moved before the CR
  EXPECT_EQ(box.SelStart(), 2u);
  box.ApplyDefault(Key::Of(KeyCode::Right));
  EXPECT_EQ(box.SelStart(), 4u);
  box.ApplyDefault(Key::Of(KeyCode::Right));
  EXPECT_EQ(box.SelStart(), 6u);
  box.ApplyDefault(Key::Of(KeyCode::Backspace));
  EXPECT_EQ(box.Text(), "ab\r\nx");
  box.ApplyDefault(Key::Of(KeyCode::Backspace));
  EXPECT_EQ(box.Text(), "abx");
}

TEST(TextBox, LockedRefusesEditsButTheCaretStillMoves) {
  // The caret is at 3, the end of "R1>", so the refused edit keys would otherwise insert, break or
  // erase there.
  TextBox box = With("R1>\r\n", 3);
  box.Locked = true;
  for (auto k : {Key::Char("a"), Key::Of(KeyCode::Enter), Key::Of(KeyCode::Backspace), Key::Of(KeyCode::Delete)})
    box.ApplyDefault(k);
  EXPECT_EQ(box.Text(), "R1>\r\n");
  box.ApplyDefault(Key::Of(KeyCode::Down));
  EXPECT_EQ(box.CaretLine(), 1u);
  box.Locked = false;
  box.ApplyDefault(Key::Char("z"));
  box.ApplyDefault(Key::Of(KeyCode::Enter));
  EXPECT_EQ(box.Text(), "R1>\r\nz\r\n");
}

// Whatever changes follow the mark, going back to it gives the text and the
// caret as they were.
TEST(TextBox, BackToMarkUndoesEveryKindOfChange) {
  struct Case {
    const char* what;
    std::function<void(TextBox&)> change;
  } cases[] = {
      {"nothing", [](TextBox&) {}},
      {"text added", [](TextBox& b) { b.Append("more\r\nR1>"); }},
      {"the last line replaced", [](TextBox& b) { b.ReplaceFrom(b.Text().rfind("\r\n"), "\r\nR2#"); }},
      {"a rewrite", [](TextBox& b) { b.Write("other"); }},
      {"added, then cut before the mark",
       [](TextBox& b) {
         b.Append("x");
         // Byte 3 lies inside the 9 marked bytes, so BackToMark must restore text that was cut,
         // not only drop what was appended.
         b.ReplaceFrom(3, "y");
       }},
      {"a key that erases",
       [](TextBox& b) {
         // Offset 2 is before the CR, so Backspace erases 'b' inside the marked text.
         b.SetSelStart(2);
         b.ApplyDefault(Key::Of(KeyCode::Backspace));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextBox box = With("ab\r\nR1>sh", 7);
    box.Mark();
    c.change(box);
    box.BackToMark();
    EXPECT_EQ(box.Text(), "ab\r\nR1>sh");
    EXPECT_EQ(box.SelStart(), 7u);
    // The first BackToMark used up the mark, so this "!" survives the second one.
    box.Append("!");
    box.BackToMark();  // no mark left: nothing happens
    EXPECT_EQ(box.Text(), "ab\r\nR1>sh!");
  }
}

TEST(TextBox, LinesAreReadFromTheEnd) {
  // The count goes back from the last line. A text ending in CR LF has an empty last line, and a
  // count past the first line gives an empty string.
  EXPECT_EQ(console::LineFromEnd("a\r\nbc\r\n"), "");
  EXPECT_EQ(console::LineFromEnd("a\r\nbc\r\n", 1), "bc");
  EXPECT_EQ(console::LineFromEnd("a\r\nbc\r\n", 2), "a");
  EXPECT_EQ(console::LineFromEnd("a\r\nbc\r\n", 3), "");
  EXPECT_EQ(console::LineFromEnd("abc"), "abc");
  EXPECT_EQ(console::LineFromEnd("", 0), "");
}
