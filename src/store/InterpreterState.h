// What the command interpreter keeps between the steps of a line and from
// one "?" to the console's Up key that follows it.
#pragma once

#include <string>
#include <vector>

namespace store {

struct InterpreterState {
  // Help state, served by the console's Up-key handler after a "?".
  std::vector<std::string> HelpWords;  // the typed text split at every single blank
  int HelpWordIndex = 0;               // last word to type again
  bool HelpTrailingBlank = false;      // add one blank after the retyped words
  bool HelpRetypePending = false;      // the console writes the typed words again after the help
  // The placeholders of tblevalsyntax, read once: the shipped list never changes.
  std::vector<std::string> KnownPlaceholders;
  bool KnownPlaceholdersRead = false;
};

}  // namespace store
