#include "interpreter/ReachActions.h"

#include "commands/device/SessionSteps.h"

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
void Disconnect(commands::Context& c) {
  if (auto number = c.args.Number(0)) DisconnectTelnetSession(c.session, *number);
}

}  // namespace

void AddReachActions(commands::ActionTable& t) {
  t["reach.ping"] = {.apply = Ping};
  t["reach.traceroute"] = {.apply = Traceroute};
  t["reach.telnet"] = {.apply = Telnet};
  t["telnet.resume"] = {.apply = Resume};
  // The line's variable names the number the devices hold; its write only
  // forgets that number, then the console's session closes.
  t["telnet.disconnect"] = {.apply = Disconnect, .beforeWrite = commands::device::ForgetSessionBeforeWrite};
}

}  // namespace interpreter
