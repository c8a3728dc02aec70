/*
 * Write steps that store something other than the typed words. Each either writes the line's
 * variables itself and returns false to skip the ordinary write, or returns true to let it go on.
 */
#include "commands/interfaces/SettingSteps.h"

#include "commands/CurrentInterface.h"
#include "commands/routing/FrameRelaySettings.h"
#include "store/Markers.h"

namespace commands::interfaces {

bool CdpBeforeWrite(ConfigLine& line) {
  line.WriteAll(line.args.Has("no") ? "disabled" : "enabled");
  return false;
}

bool ClearSettingBeforeWrite(ConfigLine& line) {
  line.WriteAll(store::kNotSetMarker);
  return false;
}

bool EncapsulationBeforeWrite(ConfigLine& line) {
  LeaveFrameRelay(line.session, line.interfaceIndex, line.target.device, line.target.intName);
  // Every variable after the line's first reads not set again.
  for (std::size_t i = 1; i < line.names.size(); ++i) line.write(i, store::kNotSetMarker);
  return true;
}

bool ClearIsdnBeforeWrite(ConfigLine& line) {
  // The BRI check runs first, so on any other interface the line is refused and nothing is
  // cleared.
  if (!IsdnBeforeWrite(line)) return false;
  return ClearSettingBeforeWrite(line);
}

bool IsdnBeforeWrite(ConfigLine& line) {
  if (CurrentInterfaceKind(line.session, line.target) == net::InterfaceKind::Bri) return true;
  line.Refuse();
  return false;
}

}  // namespace commands::interfaces
