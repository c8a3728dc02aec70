/*
 * The default Executors methods forward to the configuration executors, and ExecutorsOf hands out
 * a session's own implementation when it has one.
 */
#include "interpreter/Executors.h"

#include "commands/ConfigExecutors.h"

namespace interpreter {

using store::Session;

void Executors::SetConfigVariables(Session& s, const std::vector<std::string>& names, const std::string& keywords) {
  commands::ModRoutSim::SetConfigVariables(s, names, keywords);
}
void Executors::ExecInterfaceCmd(Session& s, const std::vector<std::string>& names) {
  commands::ModRoutSim::ExecInterfaceCmd(s, names);
}

// Overwrites whatever interface the session named, so the removal runs on ethernet0.
void Executors::RemoveIpAddress(Session& s) {
  s.CurIntName = "ethernet0";  // a PC's one interface
  commands::ModRoutSim::RemoveIpAddress(s);
}

Executors& ExecutorsOf(Session& s) {
  // One default object, shared by every session without s.executors.
  static Executors defaults;
  return s.executors ? *s.executors : defaults;
}

}  // namespace interpreter
