#include "interpreter/Interpreter.h"
#include "store/Markers.h"

namespace interpreter {

namespace {

bool Taken(const store::CommandResult& c) { return c.CmdFound && c.CmdEnabled && !c.CmdIncomplete && !c.CmdAmbiguous; }

void RunInGlobalConfiguration(store::Session& s, const Changes& changes) {
  const store::ConsoleMode subMode = s.Mode;
  const store::ConfigContext context = store::ConfigContext::Of(s);
  const store::CommandResult notFound = s.cmd;
  const std::string response = s.CmdResponse;
  s.Mode = store::ConsoleMode::Config;
  s.CurIntContext = store::kNillMarker;
  s.CurIntName.clear();
  s.CurSwitchPort.clear();
  s.CurRouterProtocol.reset();
  s.CmdResponse.clear();
  ExecuteCommand(s, changes);
  if (Taken(s.cmd)) return;
  s.Mode = subMode;
  context.RestoreTo(s);
  s.cmd = notFound;
  s.CmdResponse = response;
}

}  // namespace

void ExecuteConsoleLine(store::Session& s, const Changes& changes) {
  ExecuteCommand(s, changes);
  if (!s.cmd.CmdFound && store::IsConfigSubMode(s.Mode)) RunInGlobalConfiguration(s, changes);
}

}  // namespace interpreter
