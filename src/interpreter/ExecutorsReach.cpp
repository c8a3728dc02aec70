// Dispatch targets: ping, traceroute and telnet, and the resume of a telnet session.
#include "interpreter/Executors.h"

namespace interpreter {

using store::Session;

// ReachabilityDriver.cpp and TelnetResume.cpp.
void RunReachabilityDriver(Session& s);
void ResumeTelnetSessionByNumber(Session& s);

void Executors::RunReachabilityCommand(Session& s) { RunReachabilityDriver(s); }
void Executors::ResumeTelnetSession(Session& s) { ResumeTelnetSessionByNumber(s); }

}  // namespace interpreter
