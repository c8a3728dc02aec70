#include "interpreter/ReachActions.h"

namespace interpreter {

namespace {

// The target of "ping", "traceroute" or "telnet" as typed: the line's one
// value, an address or a host name.
std::string Target(const commands::Args& args) {
  return args.Values().empty() ? std::string() : args.Values().front().text;
}

void Ping(commands::Context& c) { RunReachabilityDriver(c.session, reach::Probe::Ping, Target(c.args)); }
void Traceroute(commands::Context& c) { RunReachabilityDriver(c.session, reach::Probe::Traceroute, Target(c.args)); }
void Telnet(commands::Context& c) { TelnetFromConsole(c.session, Target(c.args)); }

void Resume(commands::Context& c) {
  if (auto number = c.args.Number(0)) ResumeTelnetSessionByNumber(c.session, *number);
}
// Only a session of the line the console is on can be closed from it.
void ReadDisconnect(commands::Context& c) {
  auto number = c.args.Number(0);
  if (!number || !c.session.telnet.OpenOnCurrentLine(static_cast<int>(*number))) c.Refuse();
}
// A router asks before it closes a connection: the console asks, and closes
// it (DisconnectTelnetSession) when the answer is yes.
void Disconnect(commands::Context& c) {
  c.session.cmd.Request = store::ConsoleRequest::ConfirmDisconnect;
  c.session.cmd.RequestedSession = static_cast<int>(c.args.Number(0).value_or(0));
}

}  // namespace

void AddReachActions(commands::ActionTable& t) {
  t["reach.ping"] = {.apply = Ping};
  t["reach.traceroute"] = {.apply = Traceroute};
  t["reach.telnet"] = {.apply = Telnet};
  t["telnet.resume"] = {.apply = Resume};
  t["telnet.disconnect"] = {.read = ReadDisconnect, .apply = Disconnect};
}

}  // namespace interpreter
