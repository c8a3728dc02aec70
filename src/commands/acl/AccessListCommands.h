// The access-list commands and the access groups of interfaces. Each reads
// the typed line (s.CmdLine) and the matched keywords, works on the console's
// device, and answers through s.CmdResponse.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::ModRoutSim {

inline constexpr const char* kAccessGroupTaken =
    "Another access list is applied on this interface\r\nPlease remove that list";

// keywordString holds the command's keywords, ten blanks
// always, so field k is the keyword of word k.
void AddAccessListEntry(store::Session& s, const std::string& keywordString);
void DeleteAccessList(store::Session& s);
void ApplyAccessGroup(store::Session& s, const std::string& keywordString);
void RemoveAccessGroup(store::Session& s, const std::string& keywordString);

}  // namespace commands::ModRoutSim
