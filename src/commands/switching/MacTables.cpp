// Static MAC address entries and the sticky addresses of port security.
#include <optional>
#include <string>

#include "commands/DeviceRows.h"
#include "commands/switching/SwitchCommands.h"
#include "net/tables/MacTableRows.h"
#include "net/tables/PortSecurityRows.h"
#include "store/RouterVariables.h"

namespace commands::switching {

namespace {

// The switch tables name no device, but a command typed on a device the
// tables do not know is refused all the same.
bool KnownDevice(store::Session& s, const std::string& device) {
  if (store::RouterVariables(*s.db, s.tables).HasDevice(device)) return true;
  RefuseUnknownDevice(s, device);
  return false;
}

struct StaticEntry {
  long long vlan = 0;
  std::string mac, port;
};

// The entry the line names, as typed; none when the line cannot stand or
// the device is unknown (the line is refused).
std::optional<StaticEntry> EntryOf(store::Session& s, const std::string& device, const Args& args) {
  auto vlan = args.Number(0);
  auto mac = args.Word(0), port = args.Word(1);
  if (!vlan || !mac || !port) {
    s.cmd.CmdFound = false;
    return std::nullopt;
  }
  if (!KnownDevice(s, device)) return std::nullopt;
  return StaticEntry{*vlan, *mac, *port};
}

}  // namespace

// "mac-address-table static MAC vlan N interface FastEthernet PORT": the
// address, the VLAN and the port as typed. A repeated entry is stored again.
void AddStaticMacEntry(store::Session& s, const std::string& device, const Args& args) {
  if (auto e = EntryOf(s, device, args)) net::tables::AddStaticMacEntry(s.Tables(), e->vlan, e->mac, e->port);
}

void RemoveStaticMacEntry(store::Session& s, const std::string& device, const Args& args) {
  if (auto e = EntryOf(s, device, args)) net::tables::DeleteStaticMacEntry(s.Tables(), e->vlan, e->mac, e->port);
}

// The port is the one being configured; the port's maximum is not checked.
void AddStickyMacAddress(store::Session& s, const store::LineTarget& at, const Args& args) {
  if (!KnownDevice(s, at.device)) return;
  net::tables::AddStickyMacAddress(s.Tables(), at.switchPort, args.Word(0).value_or(""));
}

void RemoveStickyMacAddress(store::Session& s, const store::LineTarget& at, const Args& args) {
  if (!KnownDevice(s, at.device)) return;
  net::tables::DeleteStickyMacAddress(s.Tables(), at.switchPort, args.Word(0).value_or(""));
}

}  // namespace commands::switching
