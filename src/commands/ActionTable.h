// What a command-tree action does ("=> nat.pool" on a line of
// data/db/commandtree.txt), in two steps, run once the walk has accepted a
// complete command and handed over its variables:
//  - read: what the line means to the console: the mode, interface or
//    routing process it enters, or its refusal (s.cmd.CmdFound = false);
//  - apply: what the command changes on the device and the answer it prints.
//    It runs only on a line the read step left found.
// Reading a line without changing anything (the exam's line resolver) runs
// the read steps alone.
// A command that writes configuration variables may also act around that
// write, which the walk hands over before the steps above run:
//  - beforeWrite: its checks and changes ahead of the write; false ends the
//    command there with nothing written;
//  - afterWrite: what follows from the values written.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "store/Session.h"

namespace commands {

struct ConfigLine;

using ActionStep = void (*)(store::Session&);
using BeforeWriteStep = bool (*)(ConfigLine&);
using AfterWriteStep = void (*)(ConfigLine&);

struct Action {
  ActionStep read = nullptr;   // nullptr: the line means nothing more to the console
  ActionStep apply = nullptr;  // nullptr: the command changes nothing beyond its variables
  BeforeWriteStep beforeWrite = nullptr;
  AfterWriteStep afterWrite = nullptr;
};

using ActionTable = std::map<std::string, Action, std::less<>>;

// Each area adds its actions; the interpreter's registry calls them all.
void AddShowActions(ActionTable& t);         // show/ShowActions.cpp: shows, saving and erasing the configuration
void AddInterfaceActions(ActionTable& t);    // InterfaceActions.cpp: interface and line modes, addresses
void AddRoutingActions(ActionTable& t);      // routing/RoutingActions.cpp: routing processes, OSPF areas, frame relay
void AddSwitchActions(ActionTable& t);       // switching/SwitchActions.cpp: VLANs, VTP, MAC entries
void AddAccessListActions(ActionTable& t);   // acl/AccessListActions.cpp: access lists and access groups
void AddNatActions(ActionTable& t);          // nat/NatActions.cpp: NAT pools and translation rules
void AddConfigWriteActions(ActionTable& t);  // the checks and follow-ups around configuration variables:
                                             // interfaces/DeviceAddressSteps.cpp, interfaces/LoopbackSteps.cpp,
                                             // device/HostNameSteps.cpp, device/SessionSteps.cpp,
                                             // switching/PortSecuritySteps.cpp

}  // namespace commands
