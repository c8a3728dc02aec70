// Ping, traceroute and telnet typed at the console.
#pragma once

#include "reach/PathSearch.h"
#include "store/Session.h"

namespace interpreter {

// One driver for the three commands: it reads the command from
// s.cmd.CmdKeywords[0] and the target from s.CmdLine, and leaves the answer
// in s.CmdResponse. Runs the command on the line with a path search of its own.
void RunReachabilityDriver(store::Session& s);
// Runs it in `search`, which a caller may read afterwards; it should be fresh.
void RunReachabilityDriver(store::Session& s, reach::PathSearch& search);

}  // namespace interpreter
