// Dispatch targets: ping, traceroute and telnet, and the resume of a telnet session.
// Harmless defaults until their executors exist.
#include "interpreter/Executors.h"

namespace interpreter {

using shell::Session;

void Executors::RunReachabilityCommand(Session&) {}
void Executors::ResumeTelnetSession(Session&) {}

}  // namespace interpreter
