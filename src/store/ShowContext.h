// What the show commands take from the program around them: the console's
// clock and the file of show templates.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace store {

struct ShowContext {
  // The console's clock (show clock, uptime), set by the console that owns
  // it; empty: the machine's local time.
  std::function<std::tm()> Clock;
  // The show template file; empty: the shipped one.
  std::string TemplateFile;
};

}  // namespace store
