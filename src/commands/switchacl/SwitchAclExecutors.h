// The executors of the NAT, access-list, VLAN, VTP and switch-port table
// commands. Each reads the typed line (s.CmdLine) and the matched keywords,
// works on the console's device, and answers through s.CmdResponse (or
// s.cmd.CmdFound when a value cannot stand); none of them throws for a
// device or interface the tables do not know.
#pragma once

#include <string>

#include "shell/Session.h"

namespace commands::ModRoutSim {

inline constexpr const char* kVlanRefused = "switch should be either in server or transparent mode to configure vlan";
inline constexpr const char* kAccessGroupTaken = "Another access list is applied on this interface\r\nPlease remove that list";

// --- NAT
// "(config)#": a static inside or outside translation (words 5 and 6);
// any other mode: marks the current interface as the inside or outside.
void ConfigNat(shell::Session& s, const std::string& direction);
// A pool's range ("ip nat pool NAME FIRST LAST netmask MASK") or its access
// list ("ip nat inside source list N pool NAME"); both fill the same row.
void ConfigNatPool(shell::Session& s, const std::string& kw2, const std::string& kw6);

// --- access lists; keywordString holds the command's keywords, ten blanks
// always, so field k is the keyword of word k.
void AddAccessListEntry(shell::Session& s, const std::string& keywordString);
void DeleteAccessList(shell::Session& s);
void ApplyAccessGroup(shell::Session& s, const std::string& keywordString);
void RemoveAccessGroup(shell::Session& s, const std::string& keywordString);

// --- VLANs and VTP
// False when the device is a VTP client or its VTP mode is unknown.
bool CanConfigVlan(shell::Session& s);
void ConfigVlan(shell::Session& s);
void SetVtpMode(shell::Session& s);

// --- the switch's MAC address tables
void AddStaticMacEntry(shell::Session& s);
void AddStickyMacAddress(shell::Session& s);

}  // namespace commands::ModRoutSim
