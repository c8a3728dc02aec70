// The election of a broadcast network's designated router and its backup as
// each router holds it: from its own view and what the routers it is two-way
// with declare in their hellos, never from routers it does not hear. Every
// priority is 1, so the rank decides. The election is not pre-emptive: a
// router that declares itself DR (or backup) keeps the role against a
// higher rank; a role nobody declares goes to the highest ranked, and the
// DR's to the backup first. Where every router hears every other, they all
// hold one view; where a list parts a pair, each side may hold its own, and
// a router that hears no DR takes the role itself, unless it hears a backup
// (whose DR it does not hear): it takes that backup for both roles.
#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "net/Network.h"

namespace net {

// The higher router id wins, then the higher address on the network. Router
// ids rank as numbers; two routers that share one (a slip of the learner's)
// are told apart by their addresses.
struct ElectionRank {
  Addr routerId = 0, address = 0;
  auto operator<=>(const ElectionRank&) const = default;
};

// One router's interface on a broadcast network, by its place in the list
// of electors.
struct Elector {
  ElectionRank rank;
  std::vector<int> hears;      // the electors it is two-way with, in order
  std::optional<int> dr, bdr;  // its view; both empty for a newcomer
};

// Brings every elector's view to rest. Each round every router elects again
// from what the others declared in the round before, as hellos carry it,
// until no view changes; a router alone takes the DR role without a backup.
// Equal ranks go to the first elector in the list.
void SettleElection(std::vector<Elector>& electors);

}  // namespace net
