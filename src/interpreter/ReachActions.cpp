#include "interpreter/ReachActions.h"

namespace interpreter {

void AddReachActions(commands::ActionTable& t) {
  t["reach.ping"] = {.apply = RunReachabilityDriver};
  t["reach.traceroute"] = {.apply = RunReachabilityDriver};
  t["reach.telnet"] = {.apply = RunReachabilityDriver};
  t["telnet.resume"] = {.apply = ResumeTelnetSessionByNumber};
}

}  // namespace interpreter
