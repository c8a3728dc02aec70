// Ping, traceroute and telnet, and the resume of a telnet session.
#include "interpreter/Executors.h"
#include "interpreter/actions/AreaActions.h"

namespace interpreter::actions {

using store::Session;

namespace {

// One driver for the three: it reads the command from the first keyword.
void Reach(Session& s) { ExecutorsOf(s).RunReachabilityCommand(s); }

void Resume(Session& s) { ExecutorsOf(s).ResumeTelnetSession(s); }

}  // namespace

void AddReachActions(ActionTable& t) {
  t["reach.ping"] = Reach;
  t["reach.traceroute"] = Reach;
  t["reach.telnet"] = Reach;
  t["telnet.resume"] = Resume;
}

}  // namespace interpreter::actions
