#include "net/OspfSegments.h"

#include "net/RoutingStatements.h"

namespace net {

OspfNetworkType NetworkTypeOf(const Interface& f) {
  switch (f.kind) {
    case InterfaceKind::Ethernet:
    case InterfaceKind::FastEthernet:
    case InterfaceKind::Vlan:
      return OspfNetworkType::Broadcast;
    case InterfaceKind::Loopback:
      return OspfNetworkType::Loopback;
    case InterfaceKind::Serial:
    case InterfaceKind::Bri:
    case InterfaceKind::Unknown:
      break;
  }
  return OspfNetworkType::PointToPoint;
}

bool OspfRunsOn(const Interface& f) { return Covers(f, Protocol::Ospf); }

std::vector<IfaceId> OspfNeighboursOn(const Routing& r, const Interface& f) {
  std::vector<IfaceId> out;
  for (const Adjacency& a : r.Neighbours(f.device, Protocol::Ospf))
    if (a.local == f.id) out.push_back(a.remote);
  return out;
}

const OspfSegment* OspfSegments::Of(IfaceId f) const {
  const auto at = static_cast<std::size_t>(f);
  if (at >= of_.size() || of_[at] < 0) return nullptr;
  return &segments_[static_cast<std::size_t>(of_[at])];
}

bool OspfSegments::FullyAdjacent(IfaceId local, IfaceId far) const {
  const OspfSegment* s = Of(local);
  return !s || s->Elected(local) || s->Elected(far);
}

void OspfSegments::Add(OspfSegment segment) {
  for (IfaceId id : segment.members) of_[static_cast<std::size_t>(id)] = static_cast<int>(segments_.size());
  segments_.push_back(std::move(segment));
}

}  // namespace net
