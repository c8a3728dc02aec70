#include "commands/interfaces/InterfaceState.h"

#include "commands/routing/FrameInterface.h"
#include "commands/routing/SubInterfaces.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceRows.h"

namespace commands::interfaces {

namespace {

bool Up(const ConfigLine& line) { return line.args.Has("no"); }

// Its own setting is kept apart from its line: "no shutdown" under a shut
// main interface leaves it down until the main interface comes up.
void SetSubInterfaceState(ConfigLine& line) {
  store::Session& s = line.session;
  const bool up = Up(line);
  auto frameIndex = net::tables::FrameInterfaceIndex(s.Tables(), line.device, s.pos.CurIntName);
  if (!frameIndex) return;
  net::tables::WriteSubInterfaceEnabled(s.Tables(), *frameIndex, s.pos.CurSubIntNum, up);
  net::tables::WriteInterfaceStatus(s.Tables(), line.interfaceIndex, SubInterfaceName(s, line.device),
                                    up && routing::MainInterfaceUp(s, line.device));
}

}  // namespace

bool InterfaceStateBeforeWrite(ConfigLine& line) {
  store::Session& s = line.session;
  if (s.pos.Mode == store::ConsoleMode::SubInterface) {
    SetSubInterfaceState(line);
    return false;
  }
  return true;
}

void InterfaceStateAfterWrite(ConfigLine& line) {
  store::Session& s = line.session;
  const bool up = Up(line);
  net::tables::WriteInterfaceStatus(s.Tables(), line.interfaceIndex, s.pos.CurIntName, up);
  routing::SubInterfacesFollowMain(s, line.device, up);
}

}  // namespace commands::interfaces
