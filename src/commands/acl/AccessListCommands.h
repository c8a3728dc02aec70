// The access-list commands and the access groups of interfaces. Each reads
// the line's keywords and values (Args), works on the device it is handed
// (the line's; an access group, on the interface the line's place
// configures), and answers through s.CmdResponse.
#pragma once

#include <string>

#include "commands/Args.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands::acl {

inline constexpr const char* kAccessGroupTaken =
    "Another access list is applied on this interface\r\nPlease remove that list";

void AddAccessListEntry(store::Session& s, const std::string& device, const Args& args);
void DeleteAccessList(store::Session& s, const std::string& device, const Args& args);
void ApplyAccessGroup(store::Session& s, const store::LineTarget& at, const Args& args);
void RemoveAccessGroup(store::Session& s, const store::LineTarget& at, const Args& args);

}  // namespace commands::acl
