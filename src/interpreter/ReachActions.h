// Ping, traceroute and telnet, and the resume of a telnet session: their
// drivers sit in the interpreter, beside the search they start.
#pragma once

#include "commands/ActionTable.h"
#include "store/Session.h"

namespace interpreter {

void AddReachActions(commands::ActionTable& t);

// One driver for the three commands (ReachabilityDriver.cpp): it reads the
// command from s.cmd.CmdKeywords[0] and the target from s.CmdLine, and
// leaves the answer in s.CmdResponse.
void RunReachabilityDriver(store::Session& s);

// "resume <n>" (TelnetResume.cpp): back to the device of telnet session n.
void ResumeTelnetSessionByNumber(store::Session& s);

}  // namespace interpreter
