// Ping, traceroute and telnet, and the resume of a telnet session: their
// drivers sit in the interpreter, beside the search they start.
#pragma once

#include <string>

#include "commands/ActionTable.h"
#include "interpreter/ReachabilityDriver.h"
#include "store/Session.h"

namespace interpreter {

void AddReachActions(commands::ActionTable& t);

// "telnet <target>" (TelnetResume.cpp): the driver's try, then the far
// device's vty login and the session it opens. `target` as typed.
void TelnetFromConsole(store::Session& s, const std::string& target);
// "resume <n>": back into session n of the line the console is on, in the
// mode it was left in.
void ResumeTelnetSessionByNumber(store::Session& s, long long number);
// "disconnect <n>" answered yes: closes session n of that line, and the
// device variables forget its number, so that neither "resume" nor
// "disconnect" takes it again.
void DisconnectTelnetSession(store::Session& s, long long number);

}  // namespace interpreter
