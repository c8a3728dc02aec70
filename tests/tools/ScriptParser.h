// The script syntax of kestrine-script: every character is a key, a line
// break is Enter, a line ending in a backslash has no Enter, and special
// keys stand in braces ("{UP}", "{CTRL+Z}", "{{}" for a brace).
#pragma once

#include <string>
#include <vector>

#include "console/Keys.h"

namespace script {

struct ParseResult {
  std::vector<console::Key> keys;
  std::string error;  // empty when the script is good; else "line N: reason"
};

ParseResult ParseScript(const std::string& text);

}  // namespace script
