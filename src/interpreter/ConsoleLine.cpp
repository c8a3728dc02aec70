#include "interpreter/Interpreter.h"
#include "net/Current.h"
#include "store/Markers.h"

namespace interpreter {

namespace {

bool Taken(const store::CommandResult& c) { return c.CmdFound && c.CmdEnabled && !c.CmdIncomplete && !c.CmdAmbiguous; }

void RunInGlobalConfiguration(store::Session& s, const Changes& changes) {
  const store::ConsoleMode subMode = s.pos.Mode;
  const store::ConfigContext context = store::ConfigContext::Of(s.pos);
  const store::CommandResult notFound = s.cmd;
  const std::string response = s.CmdResponse;
  s.pos.Mode = store::ConsoleMode::Config;
  s.pos.CurIntContext = store::kNillMarker;
  s.pos.CurIntName.clear();
  s.pos.CurSwitchPort.clear();
  s.pos.CurRouterProtocol.reset();
  s.CmdResponse.clear();
  ExecuteCommand(s, changes);
  if (Taken(s.cmd)) return;
  s.pos.Mode = subMode;
  context.RestoreTo(s.pos);
  s.cmd = notFound;
  s.CmdResponse = response;
}

void RunConsoleLine(store::Session& s, const Changes& changes) {
  const store::ConsoleMode mode = s.pos.Mode;
  const store::ConfigContext context = store::ConfigContext::Of(s.pos);
  ExecuteCommand(s, changes);
  if (Taken(s.cmd)) return;
  // A line the console does not take leaves it where it was: the words read
  // on the way (an interface or sub-interface number, the mode the first
  // word leads to) are no context of the next line.
  s.pos.Mode = mode;
  context.RestoreTo(s.pos);
  if (!s.cmd.CmdFound && store::IsConfigSubMode(s.pos.Mode)) RunInGlobalConfiguration(s, changes);
}

// What the line did to the OSPF process of the router it was typed on: the
// console standing in the process once the line has run has started it
// (`router ospf 1`, or any line typed under it); `no router ospf 1` taken
// removes it, and so does `no ip routing`, which takes every process.
net::OspfProcessLine OspfProcessLineOf(const store::Session& s) {
  const auto& words = s.cmd.CmdKeywords;
  if (Taken(s.cmd) && words[0] == "no" &&
      ((words[1] == "router" && words[2] == "ospf") || (words[1] == "ip" && words[2] == "routing")))
    return net::OspfProcessLine::Removed;
  if (s.pos.Mode == store::ConsoleMode::RouterConfig && s.pos.CurRouterProtocol == store::Protocol::Ospf)
    return net::OspfProcessLine::Entered;
  return net::OspfProcessLine::None;
}

}  // namespace

void ExecuteConsoleLine(store::Session& s, const Changes& changes) {
  RunConsoleLine(s, changes);
  net::SettleAfterLine(s, OspfProcessLineOf(s));
}

}  // namespace interpreter
