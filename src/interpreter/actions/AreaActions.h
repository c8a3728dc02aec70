// Each area adds its actions to the registry (ActionRegistry.cpp calls them
// all); the handlers sit in the area's file beside one another.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "interpreter/ActionRegistry.h"

namespace interpreter::actions {

using ActionTable = std::map<std::string, ActionHandler, std::less<>>;

void AddShowActions(ActionTable& t);        // ShowActions.cpp: shows, saving and erasing the configuration
void AddReachActions(ActionTable& t);       // ReachActions.cpp: ping, traceroute, telnet, resume
void AddInterfaceActions(ActionTable& t);   // InterfaceActions.cpp: interface and line modes, addresses
void AddRoutingActions(ActionTable& t);     // RoutingActions.cpp: routing processes, OSPF areas, frame relay
void AddSwitchActions(ActionTable& t);      // SwitchActions.cpp: VLANs, VTP, MAC entries
void AddAccessListActions(ActionTable& t);  // AccessListActions.cpp: access lists and access groups
void AddNatActions(ActionTable& t);         // NatActions.cpp: NAT pools and translation rules

}  // namespace interpreter::actions
