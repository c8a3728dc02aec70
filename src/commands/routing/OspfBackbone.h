// Whether an OSPF area reaches the backbone (area 0). Areas are numbered
// network-wide, so an area once joined to the backbone is joined on every
// router that has it, and on the far side of every link into it.
#pragma once

#include "store/Session.h"

namespace commands {

// Sets con_to_backbone on every OSPF interface row in `area` and
// nxt_con_to_backbone on every row whose link peer is in it. Flags are
// only ever set here.
void MarkAreaJoined(store::Session& s, long long area);

}  // namespace commands
