// What the console calls in its neighbours beyond the interpreter: the load
// that brings a loaded network back when the device is reloaded.
#pragma once

#include <string>

#include "store/Session.h"

namespace console {

class ConsoleServices {
 public:
  virtual ~ConsoleServices() = default;
  // Runs the last network load again (the default network when there was
  // none). Returns the console line that says why the network was kept, or
  // nothing when it was loaded again.
  virtual std::string ReloadNetwork(store::Session& s);
};

// The services as built so far.
ConsoleServices& DefaultServices();

}  // namespace console
