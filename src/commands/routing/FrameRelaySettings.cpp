#include "commands/routing/FrameRelaySettings.h"

#include "commands/CurrentInterface.h"

namespace commands {

namespace {

bool OnSerial(const ConfigLine& line) { return CurrentInterfaceKind(line.session) == net::InterfaceKind::Serial; }

}  // namespace

bool FrameRelayEncapsulationBeforeWrite(ConfigLine& line) {
  if (!OnSerial(line)) {
    line.Refuse();
    return false;
  }
  if (!line.names.empty()) line.write(0, "framerelay");
  if (line.names.size() > 1) line.write(1, line.args.Has("ietf") ? "ietf" : "cisco");
  return false;
}

bool LmiTypeBeforeWrite(ConfigLine& line) {
  if (OnSerial(line)) return true;
  line.Refuse();
  return false;
}

}  // namespace commands
