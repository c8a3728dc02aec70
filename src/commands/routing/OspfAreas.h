// OSPF area commands of router configuration mode: stub and totally stubby
// areas, and virtual links through a transit area. Both answer the text
// the console prints for the command: a refusal, or empty text.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::ModRoutSim {

inline constexpr const char* kBackboneNotStub = "Backbone area(Area 0) cannot be set as stub type";
inline constexpr const char* kStubNotTransit = "Stub areas cannot act as transit areas";

// "area <n> stub" ("S") or "area <n> stub no-summary" ("T"): the type of
// the console router's interfaces in the area, as their link peers see it
// too. Each router declares it for its own interfaces.
std::string ConfigStubArea(store::Session& s, long long area, const std::string& type);

// "area <n> virtual-link <router id>": the first end's request waits in
// VirtualLinkList; the far end's matching request puts the link in force
// on both routers and joins the areas beyond it to the backbone. A request
// that cannot stand (no interface in the area, an id that is not the far
// router's, no backbone router in the pair) is dropped without a word.
std::string ConfigVirtualLink(store::Session& s, long long area, const std::string& routerId);

}  // namespace commands::ModRoutSim
