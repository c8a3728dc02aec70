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
#include "store/VlanInterfaces.h"

namespace commands::show {

using store::Session;

namespace {

constexpr int kPorts = 12;

std::string Upper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The state of a VLAN interface other than VLAN 1's, shown for its line and protocol.
std::string VlanState(const store::VlanInterface& f) { return f.shutdown ? "down" : "up"; }

std::string PortVariable(int n, const char* name) { return "FastEthernet0/" + std::to_string(n) + "_" + name; }

// "0/3" as typed for a port, or its number alone, shown as Fa0/3.
std::string PortName(const std::string& typed) {
  return "Fa" + (typed.find('/') == std::string::npos ? "0/" + typed : typed);
}

// The port number of a typed port ("0/3" gives 3); 0 for anything else.
int PortNumber(const std::string& typed) {
  auto slash = typed.rfind('/');
  long long n = 0;
  return common::ParseInt(slash == std::string::npos ? typed : typed.substr(slash + 1), n) ? static_cast<int>(n) : 0;
}

const net::Interface* PortOf(Session& s, const std::string& device, int n) {
  return ModelInterface(s, device, "FastEthernet0/" + std::to_string(n));
}

bool Inactive(Session& s, const net::Interface& port) { return net::PortInactive(net::CurrentModel(s).network, port); }

// The mode the port works in, set or negotiated.
std::string OperationalMode(const net::Interface& port) { return port.trunk ? "trunk" : "access"; }

}  // namespace

std::map<std::string, std::string> SwitchPortValues(Session& s, const std::string& device, const std::string& port) {
  const net::Interface* f = PortOf(s, device, PortNumber(port));
  if (!f) return {};
  std::map<std::string, std::string> values{{"_trunk_opmode", OperationalMode(*f)}};
  if (Inactive(s, *f)) values.emplace("_vlan", std::to_string(f->vlan) + " (Inactive)");
  return values;
}

std::map<std::string, std::string> SwitchPortTableValues(Session& s, const std::string& device) {
  std::map<std::string, std::string> values;
  for (int n = 1; n <= kPorts; ++n) {
    const net::Interface* f = PortOf(s, device, n);
    if (!f) continue;
    values.emplace(PortVariable(n, "trunk_opmode"), OperationalMode(*f));
    // A port shut is disabled, whatever its VLAN.
    if (f->up && Inactive(s, *f)) values.emplace(PortVariable(n, "line"), "inactive");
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
                  PadTo(Upper(r.type), 12) + PortName(r.port));
  // A sticky address belongs to the VLAN of its port.
  for (const auto& r : net::tables::StickyMacAddresses(s.Tables())) {
    int port = PortNumber(r.port);
    std::string vlan = port > 0 ? vars.Get(PortVariable(port, "vlan"), device).value_or("1") : "1";
    out.push_back(PadTo(" " + vlan, 8) + PadTo(r.mac, 18) + PadTo("STICKY", 12) + PortName(r.port));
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
  for (int n = 1; n <= kPorts; ++n) {
    auto security = vars.Get(PortVariable(n, "security"), device);
    if (!security || !common::IEquals(*security, "enable")) continue;
    int current = 0;
    for (const auto& r : sticky) {
      if (PortNumber(r.port) != n) continue;
      ++current;
      addresses.push_back(PadTo("   " + vars.Get(PortVariable(n, "vlan"), device).value_or("1"), 8) + PadTo(r.mac, 18) +
                          PadTo("SecureSticky", 20) + "Fa0/" + std::to_string(n));
    }
    total += current;
    std::string mode = Shown(vars.Get(PortVariable(n, "secviolatmode"), device).value_or("shutdown"));
    if (!mode.empty()) mode[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mode[0])));
    out.push_back(PadTo("   Fa0/" + std::to_string(n), 20) +
                  PadTo(Shown(vars.Get(PortVariable(n, "secmax"), device).value_or("1")), 13) +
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
  for (int n = 1; n <= kPorts; ++n) {
    const std::string name = "FastEthernet0/" + std::to_string(n);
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
