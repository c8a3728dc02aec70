// show cdp neighbors and show sessions: the devices at the far end of the
// console device's links, and the telnet connections it has open.
#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Current.h"
#include "net/tables/InterfaceRows.h"
#include "store/ManagementAddress.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace commands::show {

using store::Session;

namespace {

// The first address a device answers on.
std::string FirstAddress(Session& s, const std::string& device) {
  auto ip = net::tables::FirstInterfaceAddress(s.Tables(), device);
  if (ip && common::IsIpv4(*ip)) return *ip;
  store::RouterVariables vars(*s.db, s.tables);
  auto mgmt = store::ManagementAddress(vars, device);
  return mgmt && common::IsIpv4(*mgmt) ? *mgmt : std::string();
}

}  // namespace

void CdpNeighbors(Session& s, const std::string& device, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  if (vars.Get("cdp_run", device).value_or("enable") == "disable") {
    out.push_back("% CDP is not enabled");
    return;
  }
  out.push_back("Capability Codes: R - Router, T - Trans Bridge, B - Source Route Bridge");
  out.push_back("                  S - Switch, H - Host, I - IGMP, r - Repeater");
  out.push_back(" ");
  out.push_back("Device ID        Local Intrfce     Holdtme    Capability  Platform  Port ID");
  // A link carries CDP while the line protocol is up at both ends, as the
  // model works it out; a workstation sends none.
  const net::Network& n = net::CurrentModel(s).network;
  const net::Device* own = n.FindDevice(device);
  if (!own || own->kind == store::DeviceKind::Pc) return;
  for (net::IfaceId id : own->interfaces) {
    const net::Interface& f = n.iface(id);
    if (!f.peer || !n.Usable(f)) continue;
    const net::Interface& far = n.iface(*f.peer);
    const net::Device& peer = n.device(far.device);
    if (peer.kind == store::DeviceKind::Pc || !n.Usable(far)) continue;
    store::DeviceKind kind = store::DeviceKind::None;
    std::string model;
    if (!store::ReadDeviceKind(s, peer.name, kind, model)) continue;
    std::string holdtime = vars.Get("cdp_holdtime", peer.name).value_or("180");
    if (holdtime == store::kNillMarker) holdtime = "180";
    out.push_back(PadTo(vars.Get("hostname", peer.name).value_or(peer.name), 17) + PadTo(f.name, 18) +
                  PadTo(holdtime, 11) + PadTo(kind == store::DeviceKind::Router ? "R" : "S I", 12) + PadTo(model, 10) +
                  far.name);
  }
}

// The sessions typed on the line the console is on: a session closed since
// is gone, one stepped out of with Ctrl+^ x stays until it is closed.
void Sessions(Session& s, const std::string&, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  std::vector<std::string> lines;
  for (const auto& session : s.telnet.OfCurrentLine()) {
    const std::string& device = session.toColumn;
    std::string host = vars.Get("hostname", device).value_or(device);
    // The address the session was opened to, as typed; a host name stands
    // for the device's address.
    bool dotted = common::Split(session.address, '.').size() == 4;
    std::string address = dotted ? session.address : FirstAddress(s, device);
    lines.push_back(PadTo("   " + std::to_string(session.number), 5) + PadTo(host, 20) + PadTo(address, 20) +
                    "   0     0 " + host);
  }
  if (lines.empty()) {
    out.push_back("% No connections open");
    return;
  }
  out.push_back("Conn Host                Address             Byte  Idle Conn Name");
  for (const auto& l : lines) out.push_back(l);
}

}  // namespace commands::show
