// Static frame-relay maps of a router's serial interface (several per main
// interface, one per sub-interface) and the DLCI of a sub-interface.
#pragma once

#include "commands/Args.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands::routing {

inline constexpr const char* kDlciTaken = "This DLCI number has been assigned,Please choose another DLCI number";
inline constexpr const char* kCreateSubInterface = "Please create the Sub Interface";
inline constexpr const char* kCreateSubInterfaceFirst = "Please create the suninterface fiirst";

// "frame-relay map <protocol> <address> <dlci> [broadcast] [encapsulation]":
// adds a map to the main interface of `at`, the line's place (refused when
// the interface already carries the DLCI) or replaces the map of its
// sub-interface.
void SetFrameRelayMap(store::Session& s, const store::LineTarget& at, const Args& args);

// "no frame-relay map ..." with the words of the map: removes the main
// interface's map that matches in every word, or takes the matching map
// off the sub-interface of `at`.
void RemoveFrameRelayMap(store::Session& s, const store::LineTarget& at, const Args& args);

// "frame-relay interface-dlci <dlci>" on the sub-interface of `at`.
void SetIntDlciNum(store::Session& s, const store::LineTarget& at, long long dlci);
// "no frame-relay interface-dlci <dlci>": the sub-interface gives up that
// DLCI (another one it carries stays).
void RemoveIntDlciNum(store::Session& s, const store::LineTarget& at, long long dlci);

}  // namespace commands::routing
