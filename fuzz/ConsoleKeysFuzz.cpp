// Bytes typed as keys into the console over a fresh copy of the shipped
// database. The mapping keeps a seed readable as a script: a printable
// character is that key, a line break is Enter, and a few control bytes
// are the keys that move the caret, edit the line or leave a mode.
// Besides crashes, a key that makes the console report an internal error
// (a statement or step that failed and was undone) is a find.
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "console/frmRoutSim.h"

namespace {

using console::Key;
using console::KeyCode;

// The key of one byte; nullopt for bytes that no keyboard sends to the
// window (other control bytes, the C1 range).
std::optional<Key> KeyOf(unsigned char b) {
  switch (b) {
    case '\n': return Key::Of(KeyCode::Enter);
    case 0x01: return Key::Of(KeyCode::Up);
    case 0x02: return Key::Of(KeyCode::Down);
    case 0x03: return Key::Of(KeyCode::Left);
    case 0x04: return Key::Of(KeyCode::Right);
    case 0x05: return Key::Of(KeyCode::End);
    case 0x7f: return Key::Of(KeyCode::Delete);
    case 0x08: return Key::Of(KeyCode::Backspace);
    case 0x1a: return Key::Of(KeyCode::CtrlZ);
    case 0x1e: return Key::Of(KeyCode::CtrlCaret);
    default: break;
  }
  if (b >= 0x20 && b < 0x7f) return Key::Char(std::string(1, static_cast<char>(b)));
  // Latin-1 letters as an input method commits them, one UTF-8 character.
  if (b >= 0xa0) return Key::Char(std::string{static_cast<char>(0xc0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3f))});
  return std::nullopt;
}

int InternalErrors(const console::frmRoutSim& con) {
  static const std::string kReport = "% Internal error: ";
  const std::string& text = con.tctConsole().Text();
  int n = 0;
  for (auto at = text.find(kReport); at != std::string::npos; at = text.find(kReport, at + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  common::Db db = fuzz::ShippedDb();
  shell::Session s(db);
  fuzz::RotatingUi ui;
  s.ui = &ui;
  console::FixedClock clock(10, 0);
  console::frmRoutSim con(s, nullptr, nullptr, &clock);
  con.Form_Load();
  int reported = InternalErrors(con);
  for (std::size_t i = 0; i < size; ++i) {
    auto key = KeyOf(data[i]);
    if (!key) continue;
    con.Type(*key);
    // A printable key only echoes; the report can come from the others.
    if (key->code == KeyCode::Character && key->text != "?" && key->text != "x") continue;
    int now = InternalErrors(con);
    if (now > reported) {
      const std::string& text = con.tctConsole().Text();
      fuzz::Fail("the console reported an internal error:\n" + text.substr(text.rfind("% Internal error: ")));
    }
    reported = now;
  }
  return 0;
}
