// Ping, traceroute and telnet, and the resume of a telnet session: their
// drivers sit in the interpreter, beside the search they start.
#pragma once

#include "commands/ActionTable.h"
#include "interpreter/ReachabilityDriver.h"
#include "store/Session.h"

namespace interpreter {

void AddReachActions(commands::ActionTable& t);

// "resume <n>" (TelnetResume.cpp): back to the device of telnet session n.
void ResumeTelnetSessionByNumber(store::Session& s);

}  // namespace interpreter
