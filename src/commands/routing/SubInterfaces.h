// Point-to-point frame-relay sub-interfaces of a router's serial interface
// (serial0.1): one frame_map row each, and one row in each routing table so
// that routing knows them as interfaces of their own. A main interface with
// an address or a map of its own has no sub-interfaces, and one with
// sub-interfaces takes no address of its own. Each operation acts on the
// device it is handed, the one the line was typed on.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::routing {

// True when the interface CurIntName of `device` has sub-interfaces.
bool HasSubInterfaces(store::Session& s, const std::string& device);

// True when CurIntName has neither an address nor a map of its own, so a
// sub-interface of it may be entered (existing ones may be entered again).
bool CanCreateSubInterface(store::Session& s, const std::string& device);

// True when sub-interface CurSubIntNum of CurIntName exists on `device`.
bool SubInterfaceExists(store::Session& s, const std::string& device);

// Makes the rows of sub-interface CurSubIntNum of CurIntName unless they
// exist. When the tables do not know the interface, the console is put
// back to "(config)#" with the reason instead.
void CreateSubInterface(store::Session& s, const std::string& device);

// A sub-interface carries traffic only while its main interface is up and
// its own "shutdown" lets it: sets the routing rows of every sub-interface
// of CurIntName after the main interface went up (`mainUp`) or down.
void SubInterfacesFollowMain(store::Session& s, const std::string& device, bool mainUp);

// True when the main interface CurIntName of `device` is up.
bool MainInterfaceUp(store::Session& s, const std::string& device);

// True when a routing-table interface, a switch's management address or
// another sub-interface holds `address`.
bool IsSubintAddressAssigned(store::Session& s, const std::string& device, const std::string& address);

// The rows of "ip address" on the current sub-interface, once the address
// passed the checks every interface address passes
// (interfaces/AddressAssignment.h): its frame_map row and its routing rows.
void SetSubIntIpAddress(store::Session& s, const std::string& device, const std::string& address,
                        const std::string& mask);

// "no ip address" on the current sub-interface: its address leaves the map
// row and its routing rows; the sub-interface, its DLCI and its link stay.
void RemoveSubIntIpAddress(store::Session& s, const std::string& device);

// "no interface serial 0.1": sub-interface CurSubIntNum of CurIntName goes
// from the configuration with all it holds (address, DLCI, map, settings,
// its rows in the routing tables), so its main interface may be addressed
// again once it has none left. One that does not exist is refused with the
// reason.
void RemoveSubInterface(store::Session& s, const std::string& device);

}  // namespace commands::routing
