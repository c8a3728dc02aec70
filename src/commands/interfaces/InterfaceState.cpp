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
  auto frameIndex = net::tables::FrameInterfaceIndex(s.Tables(), line.target.device, line.target.intName);
  if (!frameIndex) return;
  net::tables::WriteSubInterfaceEnabled(s.Tables(), *frameIndex, line.target.subIntNum, up);
  net::tables::WriteInterfaceStatus(s.Tables(), line.interfaceIndex, SubInterfaceName(s, line.target),
                                    up && routing::MainInterfaceUp(s, line.target));
}

}  // namespace

bool InterfaceStateBeforeWrite(ConfigLine& line) {
  if (line.target.mode == store::ConsoleMode::SubInterface) {
    SetSubInterfaceState(line);
    return false;
  }
  return true;
}

void InterfaceStateAfterWrite(ConfigLine& line) {
  store::Session& s = line.session;
  const bool up = Up(line);
  net::tables::WriteInterfaceStatus(s.Tables(), line.interfaceIndex, line.target.intName, up);
  routing::SubInterfacesFollowMain(s, line.target, up);
}

}  // namespace commands::interfaces
