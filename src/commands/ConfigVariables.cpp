// Commands whose only executor is the store of configuration variables:
// passwords, host name, banners, lines, switch ports, a switch's or PC's
// address and the loopback interface.
#include <iterator>

#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/DeviceRows.h"
#include "commands/ValueSlots.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/DeviceNumbers.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettings.h"
#include "net/tables/PortSecurityRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SegmentLists.h"

namespace commands::ModRoutSim {

namespace tables = net::tables;

namespace {

bool StartsWithWords(const std::string& text, const std::string& words) {
  return text.rfind(words, 0) == 0 && (text.size() == words.size() || text[words.size()] == ' ');
}

// Per-interface and per-line variables carry the context as a prefix. A
// switch keeps its management address and its description bare, and its
// VLAN 1 interface shares the management interface's keys.
std::vector<std::string> Keys(const store::Session& s, const std::vector<std::string>& names, const std::string& kw) {
  bool bare = s.CurDeviceKind == store::DeviceKind::Switch &&
              (kw == "ip address" || StartsWithWords(kw, "no ip address") || kw == "description");
  bool inContext = !s.CurIntContext.empty() && s.CurIntContext != store::kNillMarker && !bare;
  std::vector<std::string> keys;
  for (const auto& name : names) {
    std::string key = inContext ? s.CurIntContext + "_" + name : name;
    for (const char* part : {"line", "prot", "shutdown"})
      if (key == std::string("vlan1_") + part) key = std::string("FastEthernet1_") + part;
    keys.push_back(key);
  }
  return keys;
}

// Every cell of the hostname row counts, the variable's own name and the
// shipped names of the default network included, so a device's shipped name
// stays reserved after a rename. Case matters: R1 and r1 are two names.
bool HostNameTaken(store::RouterVariables& vars, const std::string& name) {
  auto row = vars.Row("hostname");
  if (row.empty()) return false;
  if (name == "hostname") return true;
  for (const auto& cell : row)
    if (cell.value == name) return true;
  return false;
}

// The switch or PC address command. False when the command ends here.
bool AssignDeviceAddress(store::Session& s, store::RouterVariables& vars, const std::string& address,
                         const std::string& mask) {
  if (!common::IsIpv4(address) || !common::IsIpv4(mask)) {
    s.cmd.CmdFound = false;
    return false;
  }
  if (auto refusal = AddressRefusal(s, address, mask, s.CurIntName)) {
    s.CmdResponse = *refusal;
    return false;
  }
  if (IsAddressAssigned(s, address)) {
    s.CmdResponse = kAddressTaken;
    return false;
  }
  std::string old;
  if (s.CurDeviceKind == store::DeviceKind::Pc) {
    long long no = tables::RoutingDeviceNumber(s, s.CurDeviceColumn).value_or(0);
    if (no == 0) {
      RefuseUnknownDevice(s);
      return false;
    }
    old = tables::InterfaceAddress(s, no, s.CurIntName).value_or("");
    if (!SetInterfaceAddress(s, address, mask)) {
      RefuseUnknownInterface(s, s.CurIntName);
      return false;
    }
  } else if (s.CurDeviceKind == store::DeviceKind::Switch) {
    old = vars.Get("FastEthernet1_ip_address", s.CurDeviceColumn).value_or("");
  }
  // The pairs of the replaced address go, or a ping to it would still succeed.
  if (common::IsIpv4(old)) s.db->Exec("DELETE FROM eth_iplist WHERE sub_ip = ?", {old});
  store::ModRoutSim::AddEthIpListEntries(s, address, mask);
  return true;
}

// "disconnect N": the session number N is forgotten wherever a device holds
// it. The shipped values of the default network are never rewritten.
void Disconnect(store::RouterVariables& vars, const std::vector<std::string>& keys, const std::string& number) {
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    for (const auto& cell : vars.Row(*key)) {
      if (!cell.pristine && cell.value == number) {
        vars.Set(*key, cell.device, store::kNillMarker);
        break;
      }
    }
  }
}

// A device has at most one loopback interface; a second "interface
// loopback" adds nothing.
void CreateLoopback(store::Session& s, long long index) {
  if (tables::HasLoopbackInterface(s, s.CurDeviceColumn)) return;
  std::string name = "loopback" + std::to_string(s.LoopbackNum);
  tables::InsertInterfaceSettings(s, index, name);
  tables::InsertInterfaceRows(s, index, name);
}

void Apply(store::Session& s, const std::vector<std::string>& names, const std::string& kw) {
  store::RouterVariables vars(*s.db, s.tables);
  const std::string& dev = s.CurDeviceColumn;
  if (!vars.HasDevice(dev)) return RefuseUnknownDevice(s);

  auto words = common::SplitWords(s.CmdLine);
  auto word = [&](std::size_t n) { return n >= 1 && n <= words.size() ? words[n - 1] : std::string(); };
  const auto& k = s.cmd.CmdKeywords;
  auto is = [&](const char* text) { return common::IEquals(kw, text); };

  // A PC's address commands, given and removed, address its one interface.
  bool pcAddress = (k[0] == "ip" && k[1] == "address") || (k[0] == "no" && k[1] == "ip" && k[2] == "address");
  if (pcAddress && s.CurDeviceKind == store::DeviceKind::Pc) s.CurIntContext = s.CurIntName = "ethernet0";
  auto keys = Keys(s, names, kw);
  auto setAll = [&](const std::string& value) {
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) vars.Set(*key, dev, value);
  };

  if (is("ip address") && !AssignDeviceAddress(s, vars, word(3), word(4))) return;
  if (is("disconnect")) {
    // Only forgotten: the number must not pass on to the console's device,
    // or a later "resume" of it would come back to this device.
    Disconnect(vars, keys, word(2));
    return;
  }
  if (is("no ip address") && s.CurIntContext == "loopback") vars.Set("loopback_int", dev, "disable");

  // The value a command implies ("ip routing": enable) is given by its line
  // of the command tree; the commands below do more than write it.
  const std::string& implied = s.cmd.ImpliedValue;
  if (is("no switchport port-security")) {
    DisablePortSecurity(s, keys, dev);
  } else if (!implied.empty()) {
    long long index = 0;
    if (is("interface loopback") && (index = tables::InterfaceDeviceIndex(s, s.CurDeviceColumn).value_or(0)) == 0)
      return RefuseUnknownDevice(s);
    // The pairs of the removed address go, or a ping to it would still succeed.
    if (is("no ip address") && s.CurDeviceKind != store::DeviceKind::Router) {
      std::string old = vars.Get("FastEthernet1_ip_address", dev).value_or("");
      if (common::IsIpv4(old)) s.db->Exec("DELETE FROM eth_iplist WHERE sub_ip = ?", {old});
    }
    setAll(implied);
    if (index != 0) CreateLoopback(s, index);
  } else {
    if (is("hostname") && HostNameTaken(vars, word(2))) {
      s.CmdResponse = kHostNameTaken;
      return;
    }
    WriteFromSlots(s.cmd, keys, 0,
                   [&](const std::string& key, const std::string& value) { vars.Set(key, dev, value); });
    if (is("hostname"))
      if (auto name = vars.Get("hostname", dev)) s.CurHostName = *name;
  }
}

}  // namespace

void SetConfigVariables(store::Session& s, const std::vector<std::string>& names, const std::string& keywords) {
  common::Transaction unit(*s.db);
  Apply(s, names, common::Trim(keywords));
  // A PC has no interface mode: after its address command the next command
  // is global again (left in the interface's context, the gateway typed next
  // went to a key that does not exist and was lost).
  if (s.CurDeviceKind == store::DeviceKind::Pc) s.CurIntContext = store::kNillMarker;
  unit.Commit();
}

void DisablePortSecurity(store::Session& s, const std::vector<std::string>& keys, const std::string& column) {
  store::RouterVariables vars(*s.db, s.tables);
  for (const auto& key : keys) {
    auto pos = key.find('_');
    if (pos == std::string::npos) continue;
    std::string rest;
    for (char c : key.substr(pos + 1))
      if (c != '_') rest += c;
    if (rest == "security")
      vars.Set(key, column, "disable");
    else if (rest == "secmax")
      vars.Set(key, column, "1");
    else if (rest == "secviolatmode")
      vars.Set(key, column, "shutdown");
  }
  tables::DeletePortSecurityOfPort(s, s.CurSwitchPort);
}

}  // namespace commands::ModRoutSim
