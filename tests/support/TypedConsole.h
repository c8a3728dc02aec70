// Lines typed into the real console core as a user types them, for tests
// that check what a command leaves in the tables or prints.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/Keys.h"
#include "console/Terminal.h"
#include "store/SelectConsoleDevice.h"
#include "support/TestDb.h"

namespace testsupport {

// The real console over a fresh copy of the shipped database, on a fixed clock.
class ConsoleOverShippedDb : public ::testing::Test {
 protected:
  common::Db db = ShippedDb();
  store::Session s{db};
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
};

// Each line's characters, then Enter; a line that is only a key's name in
// braces ("{CTRL+Z}") is that key alone.
template <typename Lines>
void TypeLines(console::Terminal& con, const Lines& lines) {
  for (std::string_view line : lines) {
    if (line.size() > 2 && line.front() == '{' && line.back() == '}')
      if (auto key = console::NamedKey(line)) {
        con.Type(*key);
        continue;
      }
    for (char c : line) con.Type(console::Key::Char(std::string(1, c)));
    con.Type(console::Key::Of(console::KeyCode::Enter));
  }
}
inline void TypeLines(console::Terminal& con, std::initializer_list<std::string_view> lines) {
  TypeLines<std::initializer_list<std::string_view>>(con, lines);
}

// Moves the console to another device, as the diagram window does.
inline void MoveConsoleTo(store::Session& s, console::Terminal& con, const std::string& device) {
  ASSERT_TRUE(store::SelectConsoleDevice(s, store::DeviceBy::Column, device, store::HomeRule::SetToNew,
                                         store::PromptRule::KindPrompt));
  con.DeviceSelected();
}

// The console's text with plain line breaks.
inline std::string Screen(const console::Terminal& con) {
  std::string out;
  for (char c : con.tctConsole().Text())
    if (c != '\r') out += c;
  return out;
}

// The last line with text: the prompt the console waits at.
inline std::string LastPrompt(const console::Terminal& con) {
  std::string t = Screen(con);
  while (t.ends_with("\n")) t.pop_back();
  return t.substr(t.rfind('\n') + 1);
}

// How often the console has printed `text` so far.
inline int CountPrinted(const console::Terminal& con, const std::string& text) {
  const std::string& all = con.tctConsole().Text();
  int n = 0;
  for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
  return n;
}

}  // namespace testsupport
