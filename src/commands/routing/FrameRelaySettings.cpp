/*
 * Handles the frame-relay lines of an interface's stored settings: the encapsulation, the LMI type
 * and taking encapsulation away again. Each BeforeWrite hook first refuses a line that is not on a
 * serial interface, then writes the line's own columns through `line.write`, and may also write
 * settings of the main interface through the interface-setting tables. `LeaveFrameRelay` clears
 * the frame-relay state of an interface that was frame relay, and `RemoveEncapsulationBeforeWrite`
 * calls it before choosing the columns that replace the encapsulation.
 */
#include "commands/routing/FrameRelaySettings.h"

#include "commands/CurrentInterface.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/Markers.h"

namespace commands {

namespace {

bool OnSerial(const ConfigLine& line) {
  return CurrentInterfaceKind(line.session, line.target) == net::InterfaceKind::Serial;
}

constexpr char kFrameRelay[] = "framerelay";

}  // namespace

bool FrameRelayEncapsulationBeforeWrite(ConfigLine& line) {
  if (!OnSerial(line)) {
    line.Refuse();
    return false;
  }
  // Any line without "ietf" gets cisco, including one that types "cisco" or no type at all.
  const std::string type = line.args.Has("ietf") ? "ietf" : "cisco";
  // Each column is written only when the line has it: the first takes the encapsulation and the
  // second the frame type.
  if (!line.names.empty()) line.write(0, kFrameRelay);
  if (line.names.size() > 1) line.write(1, type);
  // Typed on a sub-interface, the encapsulation is its line's: the main
  // interface carries it, as it does for a file saved when the labs had it
  // typed there.
  store::Session& s = line.session;
  // Only a sub-interface line touches the main interface's rows: they are written under `intName`
  // with this line's `interfaceIndex`.
  if (line.target.mode == store::ConsoleMode::SubInterface) {
    const std::string& main = line.target.intName;
    net::tables::WriteInterfaceSetting(s.Tables(), line.interfaceIndex, main, "encap_short", kFrameRelay);
    // A frame type the main interface already carries is kept, and only a not-set one takes this
    // line's type.
    if (net::tables::InterfaceSetting(s.Tables(), line.target.device, main, "frame_type") == store::kNotSetMarker)
      net::tables::WriteInterfaceSetting(s.Tables(), line.interfaceIndex, main, "frame_type", type);
  }
  // The answer is false in every case, while `LmiTypeBeforeWrite` answers true on a serial
  // interface.
  return false;
}

bool LmiTypeBeforeWrite(ConfigLine& line) {
  if (OnSerial(line)) return true;
  line.Refuse();
  return false;
}

void LeaveFrameRelay(store::Session& s, long long interfaceIndex, const std::string& device,
                     const std::string& intName) {
  // The check is on the stored encap_short, so an interface already on HDLC or PPP keeps its frame
  // and LMI settings.
  if (net::tables::InterfaceSetting(s.Tables(), device, intName, "encap_short") != kFrameRelay) return;
  for (const char* setting : {"frame_type", "lmi_type"})
    net::tables::WriteInterfaceSetting(s.Tables(), interfaceIndex, intName, setting, store::kNotSetMarker);
  // Frame-relay rows are dropped only when the frame-relay tables know the interface.
  if (auto frame = net::tables::FrameInterfaceIndex(s.Tables(), device, intName))
    net::tables::DropFrameRelayOfInterface(s.Tables(), *frame);
}

bool RemoveEncapsulationBeforeWrite(ConfigLine& line) {
  store::Session& s = line.session;
  const std::string main = line.target.intName;
  // The main interface is read as frame relay before `LeaveFrameRelay` runs, because the
  // sub-interface branch needs that to decide whether the main goes back to hdlc.
  const bool frameRelay =
      net::tables::InterfaceSetting(s.Tables(), line.target.device, main, "encap_short") == kFrameRelay;
  LeaveFrameRelay(s, line.interfaceIndex, line.target.device, main);
  if (line.target.mode == store::ConsoleMode::SubInterface) {
    if (frameRelay) net::tables::WriteInterfaceSetting(s.Tables(), line.interfaceIndex, main, "encap_short", "hdlc");
    // The sub-interface line's own columns become not set and not applicable, and it keeps no
    // encapsulation of its own.
    line.write(0, store::kNotSetMarker);
    if (line.names.size() > 1) line.write(1, store::kNotApplicableMarker);
  } else {
    line.write(0, "hdlc");
    if (line.names.size() > 1) line.write(1, store::kNotSetMarker);
  }
  return false;
}

}  // namespace commands
