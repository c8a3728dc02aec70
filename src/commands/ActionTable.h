// What a command-tree action does ("=> nat.pool" on a line of
// data/db/commandtree.txt), in two steps, run once the walk has accepted a
// complete command and handed over its variables:
//  - read: what the line means to the console: the mode, interface or
//    routing process it enters, or its refusal (s.cmd.CmdFound = false);
//  - apply: what the command changes on the device and the answer it prints.
//    It runs only on a line the read step left found.
// Reading a line without changing anything (the exam's line resolver) runs
// the read steps alone.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "store/Session.h"

namespace commands {

using ActionStep = void (*)(store::Session&);

struct Action {
  ActionStep read = nullptr;   // nullptr: the line means nothing more to the console
  ActionStep apply = nullptr;  // nullptr: the command changes nothing beyond its variables
};

using ActionTable = std::map<std::string, Action, std::less<>>;

// Each area adds its actions; the interpreter's registry calls them all.
void AddShowActions(ActionTable& t);        // show/ShowActions.cpp: shows, saving and erasing the configuration
void AddInterfaceActions(ActionTable& t);   // InterfaceActions.cpp: interface and line modes, addresses
void AddRoutingActions(ActionTable& t);     // routing/RoutingActions.cpp: routing processes, OSPF areas, frame relay
void AddSwitchActions(ActionTable& t);      // switching/SwitchActions.cpp: VLANs, VTP, MAC entries
void AddAccessListActions(ActionTable& t);  // acl/AccessListActions.cpp: access lists and access groups
void AddNatActions(ActionTable& t);         // nat/NatActions.cpp: NAT pools and translation rules

}  // namespace commands
