// OSPF area commands of router configuration mode: stub and totally stubby
// areas, and virtual links through a transit area. Both answer the text
// the console prints for the command: a refusal, or empty text.
#pragma once

#include <optional>
#include <string>

#include "store/Session.h"

namespace commands::routing {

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

// The two ends of a virtual link the console's router asks for, when the
// link can stand: both routers in the transit area, the id the far
// router's, one of the two on the backbone.
struct VirtualLinkEnds {
  long long no = 0, farNo = 0, backbone = 0;  // routing numbers
  std::string far;                            // the far router's name
};
std::optional<VirtualLinkEnds> CheckVirtualLink(store::Session& s, long long area, const std::string& routerId);

// True when a router declared `area` stub or totally stubby.
bool IsStubTransitArea(store::Session& s, long long area);

// Both routers' virtual-link columns, and the areas beyond the link joined
// to the backbone; the console's router asked with `routerId`.
void PutVirtualLinkInForce(store::Session& s, long long area, const std::string& routerId, const VirtualLinkEnds& ends);

}  // namespace commands::routing
