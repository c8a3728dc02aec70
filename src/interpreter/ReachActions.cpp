#include "interpreter/ReachActions.h"

namespace interpreter {

void AddReachActions(commands::ActionTable& t) {
  t["reach.ping"] = {.apply = RunReachabilityDriver};
  t["reach.traceroute"] = {.apply = RunReachabilityDriver};
  t["reach.telnet"] = {.apply = TelnetFromConsole};
  t["telnet.resume"] = {.apply = ResumeTelnetSessionByNumber};
  t["telnet.disconnect"] = {.apply = DisconnectTelnetSession};
}

}  // namespace interpreter
