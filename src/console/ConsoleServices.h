// What the console calls in its neighbours beyond the interpreter: the line
// state of an interface it leaves, and the loader that reads a configuration
// file again when the device is reloaded. The file loader installs its own
// implementation; until then a reload has no file to read.
#pragma once

#include <string>

#include "shell/Session.h"

namespace console {

class ConsoleServices {
 public:
  virtual ~ConsoleServices() = default;
  virtual void UpdateIsdnLineStatus(shell::Session& s);
  virtual void UpdateFrameLineStatus(shell::Session& s);
  // Reads the configuration file at `path` into the tables in force (the
  // live set, emptied just before) and makes its first device current.
  // Returns false when no loader is installed; raises on a bad file.
  virtual bool LoadConfigFromFile(shell::Session& s, const std::string& path);
};

// The services as built so far.
ConsoleServices& DefaultServices();

}  // namespace console
