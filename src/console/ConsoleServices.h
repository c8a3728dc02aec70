// What the console calls in its neighbours beyond the interpreter: the line
// state of an interface it leaves, and the loader that reads a configuration
// file again when the device is reloaded.
#pragma once

#include <string>

#include "shell/Session.h"

namespace console {

class ConsoleServices {
 public:
  virtual ~ConsoleServices() = default;
  virtual void UpdateIsdnLineStatus(shell::Session& s);
  virtual void UpdateFrameLineStatus(shell::Session& s);
  // Reads the devices and routing parts of the file at `path` again into the
  // live tables, emptied just before. Raises, naming the file, the line and
  // the reason, on a file that cannot be read.
  virtual bool LoadConfigFromFile(shell::Session& s, const std::string& path);
};

// The services as built so far.
ConsoleServices& DefaultServices();

}  // namespace console
