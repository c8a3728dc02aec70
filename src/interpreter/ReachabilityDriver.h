// Ping, traceroute and telnet typed at the console.
#pragma once

#include <string>

#include "reach/Probe.h"
#include "store/Session.h"

namespace interpreter {

// One driver for the three commands: it sends `probe` from the console's
// device toward `target` as typed (an address or a host name), and leaves
// the answer in s.CmdResponse. Returns the echo that was answered, or the
// last one sent when none was.
reach::Outcome RunReachabilityDriver(store::Session& s, reach::Probe probe, const std::string& target);

}  // namespace interpreter
