/*
 * Maps a Key to the numeric codes that the key-down and key-press handlers compare with, and turns
 * a braced key name into a Key.
 */
#include "console/Keys.h"

namespace console {

int KeyDownCode(const Key& k) {
  switch (k.code) {
    case KeyCode::Backspace:
      return 8;
    case KeyCode::Enter:
      return 13;
    case KeyCode::End:
      return 35;
    case KeyCode::Left:
      return 37;
    case KeyCode::Up:
      return 38;
    case KeyCode::Right:
      return 39;
    case KeyCode::Down:
      return 40;
    case KeyCode::Delete:
      return 46;
    default:
      // Keys with no case here, characters and Ctrl+Z or Ctrl+^ among them, give 0.
      return 0;
  }
}

std::optional<int> KeyAscii(const Key& k) {
  switch (k.code) {
    case KeyCode::Backspace:
      return 8;
    case KeyCode::Enter:
      return 13;
    case KeyCode::CtrlZ:
      return 26;
    case KeyCode::CtrlCaret:
      return 30;
    case KeyCode::Character: {
      if (k.text.empty()) return std::nullopt;
      // Only the ASCII codes are compared with; any other character counts
      // as an ordinary one.
      unsigned char c = static_cast<unsigned char>(k.text[0]);
      // 'A' gives 65; a first byte of 0x80 or more gives 0x100, which is above every ASCII code,
      // so it equals none of the codes a handler tests.
      return c < 0x80 ? int(c) : 0x100;
    }
    default:
      // Up, Down, Left, Right, End and Delete give no key-press code.
      return std::nullopt;
  }
}

std::optional<Key> NamedKey(std::string_view name) {
  static const struct {
    const char* name;
    KeyCode code;
  } kNames[] = {
      {"{UP}", KeyCode::Up},
      {"{DOWN}", KeyCode::Down},
      {"{LEFT}", KeyCode::Left},
      {"{RIGHT}", KeyCode::Right},
      {"{END}", KeyCode::End},
      {"{DELETE}", KeyCode::Delete},
      {"{BACKSPACE}", KeyCode::Backspace},
      {"{CTRL+Z}", KeyCode::CtrlZ},
      {"{CTRL+^}", KeyCode::CtrlCaret},
  };
  // "{{}" is the brace character itself rather than a named key.
  if (name == "{{}") return Key::Char("{");
  for (const auto& n : kNames)
    if (name == n.name) return Key::Of(n.code);
  // Names are compared exactly, so "{up}" or "{ UP}" give nullopt.
  return std::nullopt;
}

}  // namespace console
