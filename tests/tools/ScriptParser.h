// The script syntax of kestrine-script: every character is a key, a line
// break is Enter, a line ending in a backslash has no Enter, and special
// keys stand in braces ("{UP}", "{CTRL+Z}", "{{}" for a brace). A line that
// holds only "{DEVICE NAME}" moves the console to the device of that host
// name and types nothing.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "console/Keys.h"

namespace script {

// The console moves to the device of this host name, as the network
// diagram's choice followed by Select & Exit does.
struct DeviceChoice {
  std::string hostName;
  std::size_t line = 0;
};

using Step = std::variant<console::Key, DeviceChoice>;

struct ParseResult {
  std::vector<Step> steps;
  std::string error;  // empty when the script is good; else "line N: reason"
};

ParseResult ParseScript(const std::string& text);

}  // namespace script
