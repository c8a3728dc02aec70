// Static MAC address entries and the sticky addresses of port security.
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/switching/SwitchCommands.h"
#include "net/tables/MacTableRows.h"
#include "net/tables/PortSecurityRows.h"
#include "store/RouterVariables.h"

namespace commands::ModRoutSim {

using commands::TypedWords;

namespace {

// The switch tables name no device, but a command typed on a device the
// tables do not know is refused all the same.
bool KnownDevice(store::Session& s) {
  if (store::RouterVariables(*s.db, s.tables).HasDevice(s.CurDeviceColumn)) return true;
  RefuseUnknownDevice(s);
  return false;
}

}  // namespace

// "mac-address-table static MAC vlan N interface FastEthernet PORT": the
// address, the VLAN and the port as typed. A repeated entry is stored again.
void AddStaticMacEntry(store::Session& s) {
  TypedWords w(s);
  auto vlan = w.Number(4);
  if (w.size() < 8 || !vlan) {
    s.cmd.CmdFound = false;
    return;
  }
  if (!KnownDevice(s)) return;
  net::tables::AddStaticMacEntry(s, *vlan, w[2], w[7]);
}

// The port is the one being configured; the port's maximum is not checked.
void AddStickyMacAddress(store::Session& s) {
  if (!KnownDevice(s)) return;
  net::tables::AddStickyMacAddress(s, s.CurSwitchPort, TypedWords(s)[4]);
}

}  // namespace commands::ModRoutSim
