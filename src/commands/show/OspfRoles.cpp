/*
 * Works out, for the OSPF shows, how each interface takes part in OSPF. The interface's kind gives
 * its network type, and its adjacencies in the model's routing give its neighbours. On a broadcast
 * segment, the interface and its neighbours are ranked to pick a designated router and a backup.
 * The resulting Election then gives the role and the neighbour state that are printed.
 */
#include "commands/show/OspfRoles.h"

#include <algorithm>
#include <tuple>

#include "common/Ipv4.h"

namespace commands::show {

OspfNetworkType NetworkTypeOf(const net::Interface& f) {
  switch (f.kind) {
    case net::InterfaceKind::Ethernet:
    case net::InterfaceKind::FastEthernet:
    case net::InterfaceKind::Vlan:
      return OspfNetworkType::Broadcast;
    case net::InterfaceKind::Loopback:
      return OspfNetworkType::Loopback;
    case net::InterfaceKind::Serial:
    case net::InterfaceKind::Bri:
    case net::InterfaceKind::Unknown:
      break;
  }
  // Serial, Bri and Unknown all land here, as does any kind outside the listed cases.
  return OspfNetworkType::PointToPoint;
}

std::string NetworkTypeName(OspfNetworkType type) {
  switch (type) {
    case OspfNetworkType::Broadcast:
      return "BROADCAST";
    case OspfNetworkType::Loopback:
      return "LOOPBACK";
    case OspfNetworkType::PointToPoint:
      break;
  }
  return "POINT_TO_POINT";
}

// Both conditions are needed: coverage by the OSPF statement alone, without an area, does not
// count.
bool OspfRunsOn(const net::Interface& f) { return f.covered[net::Index(net::Protocol::Ospf)] && f.area.has_value(); }

std::vector<net::IfaceId> OspfNeighboursOn(const net::Model& m, const net::Interface& f) {
  std::vector<net::IfaceId> out;
  for (const net::Adjacency& a : m.routing.Neighbours(f.device, net::Protocol::Ospf))
    if (a.local == f.id) out.push_back(a.remote);
  return out;
}

Election ElectionOn(const net::Model& m, const net::Interface& f) {
  const net::Network& n = m.network;
  // An empty Election has neither dr nor bdr, so every RoleOn against it answers "DROTHER".
  if (!OspfRunsOn(f) || !n.Usable(f)) return {};
  std::vector<net::IfaceId> members = OspfNeighboursOn(m, f);
  members.push_back(f.id);
  // Router ids rank as numbers; two routers that share one (a slip of the
  // learner's) are told apart by their addresses on the segment.
  auto rank = [&](net::IfaceId id) {
    const net::Interface& g = n.iface(id);
    return std::tuple(common::ParseIpv4(n.device(g.device).routerId).value_or(0), g.address.value_or(0), id);
  };
  std::sort(members.begin(), members.end(), [&](net::IfaceId a, net::IfaceId b) { return rank(a) > rank(b); });
  Election e;
  // `members` holds at least `f` itself, so this is never out of range. A lone router is DR with
  // no backup.
  e.dr = members[0];
  if (members.size() > 1) e.bdr = members[1];
  return e;
}

std::string RoleOn(const Election& e, net::IfaceId member) {
  if (member == e.dr) return "DR";
  if (member == e.bdr) return "BDR";
  return "DROTHER";
}

std::string NeighbourState(const net::Model& m, const net::Interface& local, const net::Interface& far) {
  if (NetworkTypeOf(local) != OspfNetworkType::Broadcast) return "FULL/  -";
  const Election e = ElectionOn(m, local);
  // Two routers that are neither elected stop at two-way: each exchanges
  // its database with the elected pair alone.
  const bool full = e.Elected(local.id) || e.Elected(far.id);
  // When `local` takes no part, the election is empty, so the result is "2WAY/DROTHER".
  return std::string(full ? "FULL/" : "2WAY/") + RoleOn(e, far.id);
}

}  // namespace commands::show
