// A switch's VLANs, VTP mode and MAC address entries.
#include "commands/ActionTable.h"
#include "commands/switching/SwitchCommands.h"
#include "commands/switching/VlanInterfaceSteps.h"

namespace commands {

namespace {

// Configures the VLAN only when CanConfigVlan allows it for the line's device; otherwise the
// refusal text is the answer.
void ConfigureVlan(Context& c) {
  if (switching::CanConfigVlan(c.session, c.target.device))
    switching::ConfigVlan(c.session, c.args);
  else
    c.out = "switch should be either in server or transparent mode to configure vlan";
}

// These wrappers pass the line's device, while the sticky-address ones pass the whole target
// because the port comes from it.
void SetVtpMode(Context& c) { switching::SetVtpMode(c.session, c.target.device, c.args); }
void AddStaticMac(Context& c) { switching::AddStaticMacEntry(c.session, c.target.device, c.args); }
void RemoveStaticMac(Context& c) { switching::RemoveStaticMacEntry(c.session, c.target.device, c.args); }
void AddStickyMac(Context& c) { switching::AddStickyMacAddress(c.session, c.target, c.args); }
void RemoveStickyMac(Context& c) { switching::RemoveStickyMacAddress(c.session, c.target, c.args); }

}  // namespace

// Each action key maps to its apply function, and a later assignment to the same key replaces the
// earlier one.
void AddSwitchActions(ActionTable& t) {
  t["vlan.configure"] = {.apply = ConfigureVlan};
  t["vtp.mode"] = {.apply = SetVtpMode};
  t["switch.static-mac"] = {.apply = AddStaticMac};
  t["switch.remove-static-mac"] = {.apply = RemoveStaticMac};
  t["switch.sticky-mac"] = {.apply = AddStickyMac};
  // RemoveVlanInterface already takes the Context, so it needs no wrapper.
  t["interface.remove-vlan"] = {.apply = switching::RemoveVlanInterface};
  t["switch.remove-sticky-mac"] = {.apply = RemoveStickyMac};
  // Adds the MAC address table and port security show actions.
  AddSwitchShows(t);
}

}  // namespace commands
