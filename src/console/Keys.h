// The keys the console text box receives, typed or queued by the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

enum class KeyCode { Character, Enter, Backspace, Up, Down, Left, Right, End, Delete, CtrlZ, CtrlCaret };

struct Key {
  KeyCode code = KeyCode::Character;
  std::string text;  // the character typed (one UTF-8 sequence), for Character only

  static Key Char(std::string c) { return Key{KeyCode::Character, std::move(c)}; }
  static Key Of(KeyCode c) { return Key{c, {}}; }
  bool operator==(const Key&) const = default;
};

// The key-down code the legacy handlers test (Backspace 8, Enter 13, End 35,
// Left 37, Up 38, Right 39, Down 40, Delete 46); 0 for a character key.
int KeyDownCode(const Key& k);

// The key-press code of a key that produces one (a character's code point,
// Backspace 8, Enter 13, Ctrl+Z 26, Ctrl+^ 30); nullopt for the keys that
// only move the caret or delete forward.
std::optional<int> KeyAscii(const Key& k);

// "{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "{END}", "{DELETE}", "{BACKSPACE}",
// "{CTRL+Z}", "{CTRL+^}", "{{}"; nullopt for any other name.
std::optional<Key> NamedKey(std::string_view name);

}  // namespace console
