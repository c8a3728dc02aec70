// Ping, traceroute and telnet typed at the console.
#pragma once

#include <string>

#include "reach/PathSearch.h"
#include "reach/Probe.h"
#include "store/Session.h"

namespace interpreter {

// One driver for the three commands: it sends `probe` from the console's
// device toward `target` as typed (an address or a host name), and leaves
// the answer in s.CmdResponse. Runs with a path search of its own.
void RunReachabilityDriver(store::Session& s, reach::Probe probe, const std::string& target);
// Runs it in `search`, which a caller may read afterwards; it should be fresh.
void RunReachabilityDriver(store::Session& s, reach::Probe probe, const std::string& target, reach::PathSearch& search);

}  // namespace interpreter
