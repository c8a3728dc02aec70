// The place a typed line acts on: the device it was typed on, the mode the
// console is in there and what that mode configures. The interpreter reads it
// from the console's position for each line and hands it to the line's steps
// and shows (commands::Context::target), which act on it and never read the
// position. A line that moves the console (enters or leaves a mode, takes up
// an interface, a process or a line) writes the move back with MoveConsole,
// so the position and the place the line acts on never part.
#pragma once

#include <string>

#include "store/ConfigContext.h"
#include "store/ConsoleMode.h"
#include "store/DeviceKind.h"
#include "store/Position.h"

namespace store {

struct Session;

struct LineTarget : ConfigContext {
  std::string device;    // the device's column in the store
  std::string hostName;  // its name as the prompt shows it
  DeviceKind kind = DeviceKind::None;
  ConsoleMode mode = ConsoleMode::None;

  static LineTarget Of(const Position& at);
  friend bool operator==(const LineTarget&, const LineTarget&) = default;
};

// The console moves from `from` to `to`: each field of its position in which
// they differ takes `to`'s value, and no other field is written, so what
// moved the console meanwhile (a telnet, the choice of a device) stays.
void MoveConsole(Session& s, const LineTarget& from, const LineTarget& to);

}  // namespace store
