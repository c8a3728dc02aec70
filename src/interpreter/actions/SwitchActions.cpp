// A switch's VLANs, VTP mode and MAC address entries.
#include "interpreter/Executors.h"
#include "interpreter/actions/AreaActions.h"

namespace interpreter::actions {

using store::Session;

namespace {

// A VLAN is configured only when the executors' CanConfigVlan allows it. Otherwise nothing is
// written, and the console shows the message about the VTP mode instead.
void ConfigureVlan(Session& s) {
  Executors& x = ExecutorsOf(s);
  if (x.CanConfigVlan(s))
    x.ConfigVlan(s);
  else
    s.CmdResponse = "switch should be either in server or transparent mode to configure vlan";
}

void SetVtpMode(Session& s) { ExecutorsOf(s).SetVtpMode(s); }
void AddStaticMac(Session& s) { ExecutorsOf(s).AddStaticMacEntry(s); }
void AddStickyMac(Session& s) { ExecutorsOf(s).AddStickyMacAddress(s); }

}  // namespace

// Each key names the action that a command tree row calls. The last three entries hand the session
// straight to the executors.
void AddSwitchActions(ActionTable& t) {
  t["vlan.configure"] = ConfigureVlan;
  t["vtp.mode"] = SetVtpMode;
  t["switch.static-mac"] = AddStaticMac;
  t["switch.sticky-mac"] = AddStickyMac;
}

}  // namespace interpreter::actions
