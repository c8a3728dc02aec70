// The switch's VLAN, VTP and MAC address table commands. Each reads the
// line's keywords and values (Args), works on the device it is handed (the
// line's), and answers through s.CmdResponse (or s.cmd.CmdFound when a value
// cannot stand); none of them throws for a device the tables do not know.
#pragma once

#include <string>

#include "commands/Args.h"
#include "commands/ConfigLine.h"
#include "store/Session.h"

namespace commands::switching {

inline constexpr const char* kVlanRefused = "switch should be either in server or transparent mode to configure vlan";

// --- VLANs and VTP
// False when the device is a VTP client or its VTP mode is unknown.
bool CanConfigVlan(store::Session& s, const std::string& device);
void ConfigVlan(store::Session& s, const Args& args);
void SetVtpMode(store::Session& s, const std::string& device, const Args& args);
// "switchport access vlan N" on a switch that may change its VLANs makes
// VLAN N when it does not exist yet, and says so.
void AccessVlanAfterWrite(ConfigLine& line);

// --- the switch's MAC address tables
void AddStaticMacEntry(store::Session& s, const std::string& device, const Args& args);
// "no mac-address-table static MAC vlan N interface FastEthernet PORT": the
// entry goes; one never made is none to take back.
void RemoveStaticMacEntry(store::Session& s, const std::string& device, const Args& args);
void AddStickyMacAddress(store::Session& s, const store::LineTarget& at, const Args& args);
// "no switchport port-security mac-address sticky MAC": the port forgets it.
void RemoveStickyMacAddress(store::Session& s, const store::LineTarget& at, const Args& args);

}  // namespace commands::switching
