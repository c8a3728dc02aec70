// When OSPF carries traffic from one area into another inside a router. The
// path search walks by this rule and the routing table lists by it, so a
// route is shown exactly where a ping can follow it.
#pragma once

#include <string>

namespace commands {

// One side of the crossing: the area's number, its type ("N" normal, "S"
// stub, "T" totally stubby) and whether it reaches the backbone.
struct OspfArea {
  long long num = 0;
  std::string type;
  bool toBackbone = false;
};

// From area `here` into area `next` at a router whose virtual link flag is
// `virtualLink`: within one area always; between two areas joined to the
// backbone when neither side is totally stubby (a totally stubby `next` may
// be entered, not left); otherwise only over a virtual link, when one of the
// two areas is not joined to the backbone.
bool OspfAreasJoin(const OspfArea& here, const OspfArea& next, bool virtualLink);

}  // namespace commands
