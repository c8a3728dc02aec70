// What OSPF makes of each interface it runs on, for the shows that print it:
// the network type its kind gives, and on a broadcast segment the routers
// elected designated router and backup. Every priority is 1 here, so the
// highest router id among the routers adjacent on the segment wins and the
// next highest backs it up. The adjacencies are the model's, the same that
// routes follow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Current.h"

namespace commands::show {

enum class OspfNetworkType { Broadcast, PointToPoint, Loopback };

OspfNetworkType NetworkTypeOf(const net::Interface& f);
// "BROADCAST", "POINT_TO_POINT", "LOOPBACK".
std::string NetworkTypeName(OspfNetworkType type);

// Whether OSPF runs on the interface: a statement covers it and gives it an area.
bool OspfRunsOn(const net::Interface& f);

// The far ends of the interface's OSPF adjacencies, in the model's order.
std::vector<net::IfaceId> OspfNeighboursOn(const net::Model& m, const net::Interface& f);

// The designated router and its backup on the segment of `f`, by the
// interfaces they hold there; none while `f` itself takes no part.
struct Election {
  std::optional<net::IfaceId> dr, bdr;
  bool Elected(net::IfaceId id) const { return id == dr || id == bdr; }
};
Election ElectionOn(const net::Model& m, const net::Interface& f);

// The role `member` plays on the segment: "DR", "BDR" or "DROTHER".
std::string RoleOn(const Election& e, net::IfaceId member);

// The state of the neighbour at `far` as seen from `local`: "FULL/DR",
// "FULL/BDR", "FULL/DROTHER" with the designated router or its backup,
// "2WAY/DROTHER" between two others, "FULL/  -" on a point-to-point link.
std::string NeighbourState(const net::Model& m, const net::Interface& local, const net::Interface& far);

}  // namespace commands::show
