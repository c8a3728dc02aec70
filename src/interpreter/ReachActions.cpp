#include "interpreter/ReachActions.h"

namespace interpreter {

void AddReachActions(commands::ActionTable& t) {
  // The drivers read the target and the session number themselves; bench
  // and tests call them on a session alone.
  t["reach.ping"] = {.apply = [](commands::Context& c) { RunReachabilityDriver(c.session); }};
  t["reach.traceroute"] = {.apply = [](commands::Context& c) { RunReachabilityDriver(c.session); }};
  t["reach.telnet"] = {.apply = [](commands::Context& c) { TelnetFromConsole(c.session); }};
  t["telnet.resume"] = {.apply = [](commands::Context& c) { ResumeTelnetSessionByNumber(c.session); }};
  t["telnet.disconnect"] = {.apply = [](commands::Context& c) { DisconnectTelnetSession(c.session); }};
}

}  // namespace interpreter
