/*
 * Same area always joins. Otherwise a backbone-joined stub or normal area enters any
 * backbone-joined area, and only unjoined pairs fall back to `virtualLink`.
 */
#include "commands/routing/OspfAreaRule.h"

namespace commands {

bool OspfAreasJoin(const OspfArea& here, const OspfArea& next, bool virtualLink) {
  if (here.num == next.num) return true;
  auto stubOrNormal = [](const std::string& t) { return t == "S" || t == "N"; };
  const bool joined = here.toBackbone && next.toBackbone;
  // Leaving a totally stubby `here` fails here, and because both sides are joined, no virtual link
  // rescues it.
  if (joined && stubOrNormal(here.type) && (stubOrNormal(next.type) || next.type == "T")) return true;
  return !joined && virtualLink;
}

}  // namespace commands
