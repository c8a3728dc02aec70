// The switch's VLAN, VTP and MAC address table commands. Each reads the
// typed line (s.CmdLine) and the matched keywords, works on the console's
// device, and answers through s.CmdResponse (or s.cmd.CmdFound when a value
// cannot stand); none of them throws for a device the tables do not know.
#pragma once

#include <string>

#include "shell/Session.h"

namespace commands::ModRoutSim {

inline constexpr const char* kVlanRefused = "switch should be either in server or transparent mode to configure vlan";

// --- VLANs and VTP
// False when the device is a VTP client or its VTP mode is unknown.
bool CanConfigVlan(shell::Session& s);
void ConfigVlan(shell::Session& s);
void SetVtpMode(shell::Session& s);

// --- the switch's MAC address tables
void AddStaticMacEntry(shell::Session& s);
void AddStickyMacAddress(shell::Session& s);

}  // namespace commands::ModRoutSim
