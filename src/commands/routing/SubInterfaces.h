// Point-to-point frame-relay sub-interfaces of a router's serial interface
// (serial0.1): one frame_map row each, and one row in each routing table so
// that routing knows them as interfaces of their own. A main interface with
// an address or a map of its own has no sub-interfaces, and one with
// sub-interfaces takes no address of its own. Each operation acts at the
// place it is handed, the line's: its device, the main interface its mode
// configures (intName) and the sub-interface (subIntNum).
#pragma once

#include <string>

#include "commands/ActionTable.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands::routing {

// True when the main interface of `at` has sub-interfaces.
bool HasSubInterfaces(store::Session& s, const store::LineTarget& at);

// True when the main interface of `at` has neither an address nor a map of
// its own, so a sub-interface of it may be entered (existing ones may be
// entered again).
bool CanCreateSubInterface(store::Session& s, const store::LineTarget& at);

// True when the sub-interface of `at` exists.
bool SubInterfaceExists(store::Session& s, const store::LineTarget& at);

// Makes the rows of the sub-interface the line enters unless they exist.
// When the tables do not know the interface, the console is put back to
// "(config)#" with the reason instead.
void CreateSubInterface(Context& c);

// A sub-interface carries traffic only while its main interface is up and
// its own "shutdown" lets it: sets the routing rows of every sub-interface
// of the main interface of `at` after it went up (`mainUp`) or down.
void SubInterfacesFollowMain(store::Session& s, const store::LineTarget& at, bool mainUp);

// True when the main interface of `at` is up.
bool MainInterfaceUp(store::Session& s, const store::LineTarget& at);

// True when a routing-table interface, a switch's management address or
// another sub-interface holds `address`.
bool IsSubintAddressAssigned(store::Session& s, const store::LineTarget& at, const std::string& address);

// The rows of "ip address" on the sub-interface of `at`, once the address
// passed the checks every interface address passes
// (interfaces/AddressAssignment.h): its frame_map row and its routing rows.
void SetSubIntIpAddress(store::Session& s, const store::LineTarget& at, const std::string& address,
                        const std::string& mask);

// "no ip address" on the sub-interface of `at`: its address leaves the map
// row and its routing rows; the sub-interface, its DLCI and its link stay.
void RemoveSubIntIpAddress(store::Session& s, const store::LineTarget& at);

// "no interface serial 0.1": the sub-interface the line names goes from the
// configuration with all it holds (address, DLCI, map, settings, its rows in
// the routing tables), so its main interface may be addressed again once it
// has none left. One that does not exist is refused with the reason. The
// console configures no sub-interface afterwards. A circuit drawn to it
// across a frame relay cloud is the cloud's: made again, it rejoins it.
void RemoveSubInterface(Context& c);

}  // namespace commands::routing
