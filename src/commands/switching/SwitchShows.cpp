// The switch's tables as its show commands list them: static and sticky
// MAC addresses, secured ports, and its interfaces' addresses and states.
#include <cctype>

#include "commands/show/LineStates.h"
#include "commands/show/ShowStep.h"
#include "commands/show/TemplateFields.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/SwitchInterfaces.h"
#include "net/tables/MacTableRows.h"
#include "net/tables/PortSecurityRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SwitchPorts.h"
#include "store/VlanInterfaces.h"

namespace commands::show {

using store::Session;

namespace {

std::string Upper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The state of a VLAN interface other than VLAN 1's, shown for its line and protocol.
std::string VlanState(const store::VlanInterface& f) { return f.shutdown ? "down" : "up"; }

// The port of the switch that a number kept in its tables names ("0/3", or
// "3" alone): the switch tables keep a port by its number, which is one
// port's on every model. Empty when the switch has no such port.
std::string PortNamed(Session& s, const std::string& device, const std::string& typed) {
  const std::string number = typed.find('/') == std::string::npos ? "0/" + typed : typed;
  for (const auto& port : store::SwitchPorts(s, device)) {
    auto digit = port.find_first_of("0123456789");
    if (digit != std::string::npos && port.substr(digit) == number) return port;
  }
  return {};
}

// A port kept by its number, as the MAC tables show it: Fa0/3, Et0/3.
std::string ShownPort(Session& s, const std::string& device, const std::string& typed) {
  const std::string port = PortNamed(s, device, typed);
  if (!port.empty()) return store::ShortPortName(port);
  return "Fa" + (typed.find('/') == std::string::npos ? "0/" + typed : typed);
}

bool Inactive(Session& s, const net::Interface& port) { return net::PortInactive(net::CurrentModel(s).network, port); }

// The mode the port works in, set or negotiated.
std::string OperationalMode(const net::Interface& port) { return port.trunk ? "trunk" : "access"; }

}  // namespace

std::map<std::string, std::string> SwitchPortValues(Session& s, const std::string& device, const std::string& port) {
  const net::Interface* f = ModelInterface(s, device, port);
  if (!f) return {};
  std::map<std::string, std::string> values{{"_trunk_opmode", OperationalMode(*f)}};
  if (Inactive(s, *f)) values.emplace("_vlan", std::to_string(f->vlan) + " (Inactive)");
  return values;
}

std::map<std::string, std::string> SwitchPortTableValues(Session& s, const std::string& device) {
  std::map<std::string, std::string> values;
  for (const auto& port : store::SwitchPorts(s, device)) {
    const net::Interface* f = ModelInterface(s, device, port);
    if (!f) continue;
    values.emplace(port + "_trunk_opmode", OperationalMode(*f));
    // A port shut is disabled, whatever its VLAN.
    if (f->up && Inactive(s, *f)) values.emplace(port + "_line", "inactive");
  }
  return values;
}

void MacAddressTable(Session& s, const std::string& device, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  out.push_back("          Mac Address Table");
  out.push_back("-------------------------------------------");
  out.push_back("Vlan    Mac Address       Type        Ports");
  out.push_back("----    -----------       --------    -----");
  for (const char* cpu : {"000b.be53.2c00", "0100.0ccc.cccc", "0100.0ccc.cccd"})
    out.push_back(" All    " + PadTo(cpu, 18) + "STATIC      CPU");
  for (const auto& r : net::tables::MacEntries(s.Tables()))
    out.push_back(PadTo(" " + (r.vlan ? std::to_string(*r.vlan) : std::string("unassigned")), 8) + PadTo(r.mac, 18) +
                  PadTo(Upper(r.type), 12) + ShownPort(s, device, r.port));
  // A sticky address belongs to the VLAN of its port.
  for (const auto& r : net::tables::StickyMacAddresses(s.Tables())) {
    const std::string port = PortNamed(s, device, r.port);
    std::string vlan = port.empty() ? "1" : vars.Get(port + "_vlan", device).value_or("1");
    out.push_back(PadTo(" " + vlan, 8) + PadTo(r.mac, 18) + PadTo("STICKY", 12) + ShownPort(s, device, r.port));
  }
}

void PortSecurity(Session& s, const std::string& device, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  auto sticky = net::tables::StickyMacAddresses(s.Tables());
  out.push_back("Secure Port  MaxSecureAddr  CurrentAddr  SecurityViolation  Security Action");
  out.push_back("                (Count)       (Count)          (Count)");
  out.push_back(std::string(75, '-'));
  std::vector<std::string> addresses;
  int total = 0;
  for (const auto& port : store::SwitchPorts(s, device)) {
    auto security = vars.Get(port + "_security", device);
    if (!security || !common::IEquals(*security, "enable")) continue;
    const std::string shown = store::ShortPortName(port);
    int current = 0;
    for (const auto& r : sticky) {
      if (PortNamed(s, device, r.port) != port) continue;
      ++current;
      addresses.push_back(PadTo("   " + vars.Get(port + "_vlan", device).value_or("1"), 8) + PadTo(r.mac, 18) +
                          PadTo("SecureSticky", 20) + shown);
    }
    total += current;
    std::string mode = Shown(vars.Get(port + "_secviolatmode", device).value_or("shutdown"));
    if (!mode.empty()) mode[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mode[0])));
    out.push_back(PadTo("   " + shown, 20) + PadTo(Shown(vars.Get(port + "_secmax", device).value_or("1")), 13) +
                  PadTo(std::to_string(current), 19) + PadTo("0", 10) + mode);
  }
  out.push_back(std::string(75, '-'));
  out.push_back("Total Addresses in System : " + std::to_string(total));
  if (addresses.empty()) return;
  out.push_back(" ");
  out.push_back("          Secure Mac Address Table");
  out.push_back("Vlan    Mac Address       Type                Ports");
  out.push_back("----    -----------       ----                -----");
  for (const auto& a : addresses) out.push_back(a);
}

void SwitchIpInterfaceBrief(Session& s, const std::string& device, Scratch& out) {
  store::RouterVariables vars(*s.db, s.tables);
  // Each value starts under its heading, whatever its length.
  auto line = [](const std::string& name, const std::string& ip, const std::string& method, const std::string& status,
                 const std::string& protocol) {
    return PadTo(name, 23) + PadTo(ip, 16) + "YES " + PadTo(method, 7) + PadTo(status, 22) + protocol;
  };
  out.push_back("Interface              IP-Address      OK? Method Status                Protocol");
  // The worked-out line, as ping sees it; what the model does not know
  // carries nothing.
  auto lineOf = [&](const std::string& name) { return LineOf(s, device, name).value_or(ShownLine{"down", "down"}); };
  for (const auto& f : store::VlanInterfaces(vars, device)) {
    bool addressed = !f.address.empty();
    const std::string name = "Vlan" + std::to_string(f.vlan);
    auto vlan = lineOf(name);
    out.push_back(
        line(name, addressed ? f.address : "unassigned", addressed ? "manual" : "unset", vlan.status, vlan.protocol));
  }
  for (const auto& name : store::SwitchPorts(s, device)) {
    auto port = lineOf(name);
    out.push_back(line(name, "unassigned", "unset", port.status, port.protocol));
  }
}

std::map<std::string, std::string> SwitchConfigValues(Session& s, const std::string& device) {
  store::RouterVariables vars(*s.db, s.tables);
  std::string sections;
  for (const auto& f : store::VlanInterfaces(vars, device)) {
    sections += "interface VLAN" + std::to_string(f.vlan) + CRLF;
    sections += f.address.empty() ? std::string(" no ip address") + CRLF
                                  : std::string(" ip address") + CRLF + f.address + CRLF + f.mask + CRLF;
    if (f.shutdown) sections += std::string(" shutdown") + CRLF;
    sections += "!";
    sections += CRLF;
  }
  if (sections.ends_with(CRLF)) sections.resize(sections.size() - 2);
  return {{"vlan_interface_sections", sections}};
}

bool ShowVlanInterface(Session& s, const std::string& device, int vlan) {
  store::RouterVariables vars(*s.db, s.tables);
  auto f = store::FindVlanInterface(vars, device, vlan);
  if (!f) return false;
  auto get = [&](const char* name) { return Shown(vars.Get(name, device).value_or("")); };
  // The heading gives the interface's own setting; its line is the one the
  // model works out, as ping sees it.
  const bool first = vlan == 1;
  const std::string name = "Vlan" + std::to_string(vlan);
  const ShownLine shown = LineOf(s, device, name).value_or(ShownLine{"down", "down"});
  ShowTemplate(
      s, device, kSwitchVlanInterface,
      {.values = {{"vlan_heading", name + " status: " + (first ? get("FastEthernet1_shutdown") : VlanState(*f))},
                  {"vlan_line", shown.status},
                  {"vlan_protocol", shown.protocol},
                  {"vlan_address", f->address.empty() ? "unassigned" : f->address},
                  {"vlan_mask", f->mask.empty() ? "unassigned" : f->mask}}});
  return true;
}

}  // namespace commands::show

namespace commands {

void AddSwitchShows(ActionTable& t) {
  t["show.mac-address-table"] = show::LayoutAction<show::MacAddressTable>();
  t["show.port-security"] = show::LayoutAction<show::PortSecurity>();
}

}  // namespace commands
