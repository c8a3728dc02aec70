// "no ip route NETWORK MASK NEXT-HOP": the route goes when the router holds
// that route; another one stays, and the router says it found none to
// delete.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::routing {

inline constexpr const char* kNoMatchingRoute = "%No matching route to delete";

bool StaticRouteRemovalBeforeWrite(ConfigLine& line);

}  // namespace commands::routing
