// A switch's trunk ports and VLANs, and a router's frame-relay maps,
// sub-interfaces and PVCs.
#include "commands/show/LineStates.h"
#include "commands/show/ShowOutputs.h"
#include "common/Text.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "net/tables/VlanRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SwitchPorts.h"

namespace commands::show {

using store::Session;

namespace {

// A port as the VLAN tables list it: fa0/3, et0/3.
std::string Port(const std::string& port) { return common::ToLower(store::ShortPortName(port)); }

// A trunk as the port works: set so, or negotiated with the far end; a
// port the network does not hold (no cable was ever drawn to it) as set.
bool IsTrunk(Session& s, store::RouterVariables& vars, const std::string& device, const std::string& port) {
  if (const net::Interface* f = ModelInterface(s, device, port)) return f->trunk;
  auto mode = vars.Get(port + "_trunk_opmode", device);
  return mode && *mode == "trunk";
}

// The access ports whose VLAN passes `test`, joined by commas. A trunk
// carries every VLAN and is listed under none.
template <typename Test>
std::string AccessPorts(Session& s, store::RouterVariables& vars, const std::string& device, Test test) {
  std::vector<std::string> ports;
  for (const auto& port : store::SwitchPorts(s, device)) {
    auto value = vars.Get(port + "_vlan", device);
    if (value && test(*value) && !IsTrunk(s, vars, device, port)) ports.push_back(Port(port));
  }
  return common::Join(ports, ",");
}

bool IsVlanOne(const std::string& v) {
  long long n = 0;
  return common::ParseInt(common::Trim(v), n) && n == 1;
}

// The encapsulation a map's frames carry: the one typed on the map, else
// the interface's own (encapsulation frame-relay [ietf]).
std::string MapEncapsulation(Session& s, const std::string& device, const net::tables::FrameMapRow& map) {
  std::string type = map.type ? *map.type : std::string();
  if (!common::IEquals(type, "cisco") && !common::IEquals(type, "ietf"))
    type = net::tables::InterfaceSetting(s.Tables(), device, map.interface, "frame_type").value_or("");
  return common::IEquals(type, "ietf") ? "IETF" : "CISCO";
}

// "1,10,20"; VLANs in a row as a range: "1-3,10".
std::string VlanList(const std::vector<int>& vlans) {
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < vlans.size();) {
    std::size_t j = i;
    while (j + 1 < vlans.size() && vlans[j + 1] == vlans[j] + 1) ++j;
    parts.push_back(std::to_string(vlans[i]) + (j > i ? "-" + std::to_string(vlans[j]) : ""));
    i = j + 1;
  }
  return common::Join(parts, ",");
}

}  // namespace

std::string TrunkPorts(Session& s, const std::string& device) {
  std::string modes = "Port   Mode   Enacpsulation   Status    Native vlan";
  std::string allowed = "Port   vlans allowed on trunk";
  std::string active = "Port   vlans allowed and active in management domain ";
  std::string forwarding = "Port   vlans in spanning tree forwarding state and not pruned";
  store::RouterVariables vars(*s.db, s.tables);
  // Every VLAN that exists crosses a trunk, as pings in it do.
  const std::string carried = VlanList(net::CurrentModel(s).network.vlans);
  // A trunk port trunks only while its line is up: one shut, or whose far
  // end is shut, is no trunk a switch lists.
  for (const auto& name : store::SwitchPorts(s, device)) {
    if (!IsTrunk(s, vars, device, name)) continue;
    const auto line = LineOf(s, device, name);
    if (!line || line->protocol != "up") continue;
    // A port left in its default mode trunks by negotiation, as a 2950's
    // default mode (dynamic desirable) does.
    const net::Interface* port = ModelInterface(s, device, name);
    const bool negotiated = port && port->portMode == net::PortMode::Dynamic;
    modes += CRLF + Port(name) + "  " + PadTo(negotiated ? "desirable" : "on", 12) + "802.1q           trunking      1";
    allowed += CRLF + Port(name) + "  1-4094";
    active += CRLF + Port(name) + "  " + carried;
    forwarding += CRLF + Port(name) + "  " + carried;
  }
  return modes + CRLF + CRLF + allowed + CRLF + CRLF + active + CRLF + CRLF + forwarding + CRLF;
}

std::string VlanTable(Session& s, const std::string& device) {
  store::RouterVariables vars(*s.db, s.tables);
  const std::string& dev = device;
  std::string text =
      "VLAN   NAME" + std::string(27, ' ') + "Status" + std::string(25, ' ') + "Ports" + CRLF + std::string(68, '-');
  std::string defaults = AccessPorts(s, vars, dev, IsVlanOne);
  text += CRLF + std::string("1       default") + std::string(30, ' ') + "active" + std::string(24, ' ') + defaults +
          CRLF + CRLF;
  for (const auto& vlan : net::tables::Vlans(s.Tables())) {
    const std::string number = std::to_string(vlan.number);
    std::string ports = AccessPorts(s, vars, dev, [&](const std::string& v) { return v == number; });
    text += CRLF + number + std::string(7, ' ') + vlan.name + std::string(24, ' ') + "active" + std::string(25, ' ') +
            ports + CRLF;
  }
  return text + CRLF;
}

// One line per VLAN with its access ports: the default VLAN, the VLANs typed
// on the switch, then the four reserved ones, which hold no port.
void VlanBrief(Session& s, const std::string& device, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  const std::string& dev = device;
  auto line = [&](const std::string& number, const std::string& name, const std::string& ports) {
    std::string text = PadTo(number, 5) + PadTo(name, 33) + PadTo("active", 10) + ports;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.push_back(text);
  };
  out.push_back("VLAN Name                             Status    Ports");
  out.push_back("---- -------------------------------- --------- -------------------------------");
  line("1", "default", AccessPorts(s, vars, dev, IsVlanOne));
  for (const auto& vlan : net::tables::Vlans(s.Tables())) {
    const std::string number = std::to_string(vlan.number);
    line(number, vlan.name, AccessPorts(s, vars, dev, [&](const std::string& v) { return v == number; }));
  }
  for (const char* reserved :
       {"1002 fddi-default", "1003 token-ring-default", "1004 fddinet-default", "1005 trnet-default"}) {
    std::string r = reserved;
    line(r.substr(0, 4), r.substr(5), "");
  }
}

// A map typed on a main interface is static; it is active while the cloud
// reports its circuit so (LineStates.h). A point-to-point sub-interface is listed by
// its own DLCI. Both as a router lists them, the status on a line below.
void FrameRelayMaps(Session& s, const std::string& device, Scratch& out) {
  for (const auto& map : net::tables::FrameMaps(s.Tables(), device)) {
    if (map.subInterface) {
      const long long dlci = map.interfaceDlci != 0 ? map.interfaceDlci : map.dlci;
      if (dlci == 0) continue;  // no circuit yet
      const std::string name = map.interface + "." + std::to_string(*map.subInterface);
      auto line = LineOf(s, device, name);
      out.push_back(name + " (" + (line ? line->status : std::string("down")) + "): point-to-point dlci, dlci " +
                    std::to_string(dlci) + ", broadcast");
      out.push_back(std::string(10, ' ') + "status defined, " +
                    (CircuitEndActive(s, device, name) ? "active" : "inactive"));
      continue;
    }
    auto line = LineOf(s, device, map.interface);
    out.push_back(map.interface + " (" + (line ? line->status : std::string("down")) + "): ip " + map.destination +
                  " dlci " + std::to_string(map.dlci) + ", static,");
    const std::string indent(14, ' ');
    if (map.broadcast) out.push_back(indent + "broadcast,");
    const bool active = CircuitEndActive(s, device, map.interface);
    out.push_back(indent + MapEncapsulation(s, device, map) + ", status defined, " + (active ? "active" : "inactive"));
  }
}

std::string SubInterfaceListing(Session& s, const std::string& device, const std::string& intName) {
  std::vector<net::tables::FrameMapRow> rows;
  for (auto& map : net::tables::FrameMaps(s.Tables(), device))
    if (map.subInterface && common::IEquals(map.interface, intName)) rows.push_back(std::move(map));
  if (rows.empty()) return {};
  // The interface as the router spells it, whatever letters the command took.
  const std::string name = rows.front().interface;
  // The configuration part says what was typed on each interface: a
  // sub-interface keeps its own "no shut" under a shut main interface. Its
  // line, which the main interface takes down with it, follows the listing.
  auto typed = [&](const std::string& intName) {
    const net::Interface* f = ModelInterface(s, device, intName);
    return f && f->up ? "no shut" : "shutdown";
  };
  // An interface taken back to HDLC keeps its sub-interfaces, without
  // their circuits.
  const net::Interface* main = ModelInterface(s, device, name);
  const std::string encapsulation = !main || main->frameRelay ? std::string("encapsulation frame-relay") + CRLF : "";
  std::string text = "interface " + name + CRLF + "no ip address" + CRLF + encapsulation + typed(name) + CRLF + "!";
  std::string lines;
  for (const auto& r : rows) {
    const std::string sub = name + "." + std::to_string(*r.subInterface);
    // The DLCI that frame-relay interface-dlci gave the sub-interface, else the one of its map.
    long long dlci = r.interfaceDlci != 0 ? r.interfaceDlci : r.dlci;
    // What was never given is left out, as a router's configuration leaves it.
    text += std::string(CRLF) + "interface " + sub + " Point-to-Point";
    if (r.description && !common::IEquals(*r.description, store::kNotSetMarker))
      text += std::string(CRLF) + "description " + *r.description;
    text += std::string(CRLF) +
            (r.subAddress && r.subMask ? "ip address " + *r.subAddress + " " + *r.subMask : "no ip address");
    if (dlci != 0) text += std::string(CRLF) + " frame-relay interface-dlci " + std::to_string(dlci);
    text += std::string(CRLF) + typed(sub) + CRLF + "!";
    const ShownLine line = LineOf(s, device, sub).value_or(ShownLine{"down", "down"});
    lines += std::string(CRLF) + sub + " is " + line.status + ", line protocol is " + line.protocol;
  }
  return text + lines + CRLF;
}

std::vector<Pvc> Pvcs(Session& s, const std::string& device, long long dlci) {
  std::vector<Pvc> out;
  for (const auto& r : net::tables::FrameMaps(s.Tables(), device)) {
    // A sub-interface's circuit is the DLCI frame-relay interface-dlci gave it,
    // else the one of its map; a map row without either is no circuit.
    long long number = r.interfaceDlci != 0 ? r.interfaceDlci : r.dlci;
    if (number == 0 || (dlci != 0 && number != dlci)) continue;
    const std::string end = r.subInterface ? r.interface + "." + std::to_string(*r.subInterface) : r.interface;
    out.push_back({r.interface, number, CircuitEndActive(s, device, end)});
  }
  return out;
}

}  // namespace commands::show
