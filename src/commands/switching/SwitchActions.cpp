// A switch's VLANs, VTP mode and MAC address entries.
#include "commands/ActionTable.h"
#include "commands/switching/SwitchCommands.h"

namespace commands {

using store::Session;

namespace {

void ConfigureVlan(Session& s) {
  if (ModRoutSim::CanConfigVlan(s))
    ModRoutSim::ConfigVlan(s);
  else
    s.CmdResponse = "switch should be either in server or transparent mode to configure vlan";
}

void SetVtpMode(Session& s) { ModRoutSim::SetVtpMode(s); }
void AddStaticMac(Session& s) { ModRoutSim::AddStaticMacEntry(s); }
void AddStickyMac(Session& s) { ModRoutSim::AddStickyMacAddress(s); }

}  // namespace

void AddSwitchActions(ActionTable& t) {
  t["vlan.configure"] = {.apply = ConfigureVlan};
  t["vtp.mode"] = {.apply = SetVtpMode};
  t["switch.static-mac"] = {.apply = AddStaticMac};
  t["switch.sticky-mac"] = {.apply = AddStickyMac};
}

}  // namespace commands
