// Which interfaces hear each other: a cable joins its two ends, a switch
// joins its ports of one VLAN, and a trunk carries every VLAN that exists to
// the switch at its far end. A port whose VLAN does not exist joins nothing.
#pragma once

#include "net/Network.h"

namespace net {

// Fills n.segments and every interface's segment.
void BuildSegments(Network& n);

}  // namespace net
