// Which interfaces hear each other: a cable joins its two ends, a switch
// joins its ports of one VLAN, and a trunk carries every VLAN to the switch
// at its far end.
#pragma once

#include "net/Network.h"

namespace net {

// Fills n.segments and every interface's segment.
void BuildSegments(Network& n);

}  // namespace net
