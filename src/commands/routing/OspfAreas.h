// OSPF area commands of router configuration mode: stub and totally stubby
// areas, and virtual links through a transit area. Both answer the text
// the console prints for the command: a refusal, or empty text. What the
// statements do once kept (which interfaces are stub, which virtual links
// stand) the network model works out.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::routing {

inline constexpr const char* kBackboneNotStub = "Backbone area(Area 0) cannot be set as stub type";
inline constexpr const char* kStubNotTransit = "Stub areas cannot act as transit areas";

// "area <n> stub" ("S") or "area <n> stub no-summary" ("T"): refused for the
// backbone.
std::string ConfigStubArea(store::Session& s, const std::string& device, long long area);

// "area <n> virtual-link <router id>": refused through a stub area. The link
// is kept as a statement; the network model puts it in force once the far
// router names this one in turn (net/RoutingStatements.h).
std::string ConfigVirtualLink(store::Session& s, const std::string& device, long long area);

}  // namespace commands::routing
