#include "commands/routing/FrameRelaySettings.h"

#include "commands/CurrentInterface.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/Markers.h"

namespace commands {

namespace {

bool OnSerial(const ConfigLine& line) {
  return CurrentInterfaceKind(line.session, line.device) == net::InterfaceKind::Serial;
}

}  // namespace

bool FrameRelayEncapsulationBeforeWrite(ConfigLine& line) {
  if (!OnSerial(line)) {
    line.Refuse();
    return false;
  }
  const std::string type = line.args.Has("ietf") ? "ietf" : "cisco";
  if (!line.names.empty()) line.write(0, "framerelay");
  if (line.names.size() > 1) line.write(1, type);
  // Typed on a sub-interface, the encapsulation is its line's: the main
  // interface carries it, as it does for a file saved when the labs had it
  // typed there.
  store::Session& s = line.session;
  if (s.pos.Mode == store::ConsoleMode::SubInterface) {
    net::tables::WriteInterfaceSetting(s.Tables(), line.interfaceIndex, s.pos.CurIntName, "encap_short", "framerelay");
    if (net::tables::InterfaceSetting(s.Tables(), line.device, s.pos.CurIntName, "frame_type") == store::kNotSetMarker)
      net::tables::WriteInterfaceSetting(s.Tables(), line.interfaceIndex, s.pos.CurIntName, "frame_type", type);
  }
  return false;
}

bool LmiTypeBeforeWrite(ConfigLine& line) {
  if (OnSerial(line)) return true;
  line.Refuse();
  return false;
}

}  // namespace commands
