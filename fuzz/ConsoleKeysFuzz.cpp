// Bytes typed as keys into the console over a fresh copy of the shipped
// database. The mapping keeps a seed readable as a script: a printable
// character is that key, a line break is Enter, and a few control bytes
// are the keys that move the caret, edit the line or leave a mode.
// Besides crashes, an exception out of the interpreter or the console's
// services is a find: nothing typed may make them fail (the console would
// undo the key and report an internal error, which hides it).
#include <exception>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "console/CommandPort.h"
#include "console/ConsoleServices.h"
#include "console/Terminal.h"

namespace {

using console::Key;
using console::KeyCode;

// The key of one byte; nullopt for bytes that no keyboard sends to the
// window (other control bytes, the C1 range).
std::optional<Key> KeyOf(unsigned char b) {
  switch (b) {
    case '\n':
      return Key::Of(KeyCode::Enter);
    case 0x01:
      return Key::Of(KeyCode::Up);
    case 0x02:
      return Key::Of(KeyCode::Down);
    case 0x03:
      return Key::Of(KeyCode::Left);
    case 0x04:
      return Key::Of(KeyCode::Right);
    case 0x05:
      return Key::Of(KeyCode::End);
    case 0x7f:
      return Key::Of(KeyCode::Delete);
    case 0x08:
      return Key::Of(KeyCode::Backspace);
    case 0x1a:
      return Key::Of(KeyCode::CtrlZ);
    case 0x1e:
      return Key::Of(KeyCode::CtrlCaret);
    default:
      break;
  }
  if (b >= 0x20 && b < 0x7f) return Key::Char(std::string(1, static_cast<char>(b)));
  // Latin-1 letters as an input method commits them, one UTF-8 character.
  if (b >= 0xa0)
    return Key::Char(std::string{static_cast<char>(0xc0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3f))});
  return std::nullopt;
}

// Runs one call into the real code; an exception out of it stops the run.
template <class Call>
auto Watched(const char* what, Call call) {
  try {
    return call();
  } catch (const std::exception& e) {
    fuzz::Fail(std::string(what) + " threw: " + e.what());
  }
}

// The real interpreter, watched.
class WatchedInterpreter : public console::CommandPort {
 public:
  void ExecuteCommand(store::Session& s) override {
    Watched("ExecuteCommand", [&] { CommandPort::ExecuteCommand(s); });
  }
  std::string TrimExtraSpaces(std::string_view text) override {
    return Watched("TrimExtraSpaces", [&] { return CommandPort::TrimExtraSpaces(text); });
  }
  interpreter::ConsoleAddition ShowContextHelp(store::Session& s) override {
    return Watched("ShowContextHelp", [&] { return CommandPort::ShowContextHelp(s); });
  }
  interpreter::ConsoleAddition ShowSupportedCommands(store::Session& s) override {
    return Watched("ShowSupportedCommands", [&] { return CommandPort::ShowSupportedCommands(s); });
  }
};

// The console the keys are typed into, opened once.
struct OpenedConsole {
  common::Db db = fuzz::ShippedDb();
  store::Session s{db};
  fuzz::RotatingUi ui;
  console::FixedClock clock{10, 0};
  WatchedInterpreter interpreter;
  // No file is ever loaded here, so the services are the plain ones.
  console::ConsoleServices services;
  console::Terminal con{s, &interpreter, &services, &clock};
  store::Session opened{db};  // the session as opened
  OpenedConsole() {
    s.ui = &ui;
    con.Open();
    opened = s;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static OpenedConsole c;
  fuzz::Savepoint input(c.db, "fuzz_input");  // never kept
  c.s = c.opened;
  c.ui.Reset();
  // The terminal as opened, on the console's session.
  console::Terminal con = c.con;
  for (std::size_t i = 0; i < size; ++i)
    if (auto key = KeyOf(data[i])) con.Type(*key);
  return 0;
}
