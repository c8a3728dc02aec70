// Static MAC address entries and the sticky addresses of port security.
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

}  // namespace

// "mac-address-table static MAC vlan N interface FastEthernet PORT": the
// address, the VLAN and the port as typed. A repeated entry is stored again.
void AddStaticMacEntry(store::Session& s, const std::string& device, const Args& args) {
  auto vlan = args.Number(0);
  auto mac = args.Word(0), port = args.Word(1);
  if (!vlan || !mac || !port) {
    s.cmd.CmdFound = false;
    return;
  }
  if (!KnownDevice(s, device)) return;
  net::tables::AddStaticMacEntry(s.Tables(), *vlan, *mac, *port);
}

// The port is the one being configured; the port's maximum is not checked.
void AddStickyMacAddress(store::Session& s, const std::string& device, const Args& args) {
  if (!KnownDevice(s, device)) return;
  net::tables::AddStickyMacAddress(s.Tables(), s.pos.CurSwitchPort, args.Word(0).value_or(""));
}

void RemoveStickyMacAddress(store::Session& s, const std::string& device, const Args& args) {
  if (!KnownDevice(s, device)) return;
  net::tables::DeleteStickyMacAddress(s.Tables(), s.pos.CurSwitchPort, args.Word(0).value_or(""));
}

}  // namespace commands::switching
