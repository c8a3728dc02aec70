/*
 * Reads each interface's broadcast-network view to decide adjacency state, which routers a DR's
 * network advertisement lists, and whether a router's link there is listed back. Of looks up the
 * view through the of_ index, StateWith builds on Of, Originates and TransitTo on the resulting
 * full adjacencies, and Attached and Advertised on those. Add fills the index, so the segments
 * must be sized for every interface first.
 */
#include "net/OspfSegments.h"

#include <algorithm>

#include "net/InterfaceProcesses.h"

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
  // Serial, Bri, Unknown and any kind the switch does not name all come out point-to-point.
  return OspfNetworkType::PointToPoint;
}

bool OspfRunsOn(const Interface& f) { return Covers(f, Protocol::Ospf); }

const OspfView* OspfSegments::Of(IfaceId f) const {
  const auto at = static_cast<std::size_t>(f);
  if (at >= of_.size() || of_[at] < 0) return nullptr;
  return &views_[static_cast<std::size_t>(of_[at])];
}

bool OspfSegments::Wants(IfaceId local, IfaceId far) const {
  const OspfView* v = Of(local);
  return v && (v->Elected(local) || v->Elected(far));
}

OspfAdjacency OspfSegments::StateWith(IfaceId local, IfaceId far) const {
  if (!Of(local)) return OspfAdjacency::Full;
  if (!Wants(local, far)) return OspfAdjacency::TwoWay;
  // Each side decides by its own view: if local takes far for DR but far's view elects neither,
  // the state stops at exstart.
  return Wants(far, local) ? OspfAdjacency::Full : OspfAdjacency::ExStart;
}

std::vector<IfaceId> OspfSegments::FullOn(IfaceId f) const {
  std::vector<IfaceId> out;
  if (const OspfView* v = Of(f))
    for (IfaceId far : v->twoWay)
      if (FullyAdjacent(f, far)) out.push_back(far);
  return out;
}

bool OspfSegments::Originates(IfaceId f) const {
  const OspfView* v = Of(f);
  if (!v || v->dr != f) return false;
  return std::any_of(v->twoWay.begin(), v->twoWay.end(), [&](IfaceId far) { return FullyAdjacent(f, far); });
}

std::optional<IfaceId> OspfSegments::TransitTo(IfaceId f) const {
  const OspfView* v = Of(f);
  if (!v || !v->dr) return std::nullopt;
  // A self-elected DR names its network only once some neighbour is fully adjacent.
  if (*v->dr == f) return Originates(f) ? v->dr : std::nullopt;
  if (std::find(v->twoWay.begin(), v->twoWay.end(), *v->dr) == v->twoWay.end() || !FullyAdjacent(f, *v->dr))
    return std::nullopt;
  return v->dr;
}

std::vector<IfaceId> OspfSegments::Attached(IfaceId dr) const {
  if (!Originates(dr)) return {};
  std::vector<IfaceId> out = FullOn(dr);
  // FullOn is in id order, so inserting at upper_bound keeps the list sorted for the binary search
  // in Advertised.
  out.insert(std::upper_bound(out.begin(), out.end(), dr), dr);
  return out;
}

bool OspfSegments::Advertised(IfaceId f) const {
  const auto dr = TransitTo(f);
  // A stub link needs no listing back, so it always counts.
  if (!dr) return true;
  const std::vector<IfaceId> listed = Attached(*dr);
  return std::binary_search(listed.begin(), listed.end(), f);
}

void OspfSegments::Add(IfaceId f, OspfView view) {
  // `f` must lie within the interface count given to the constructor.
  of_[static_cast<std::size_t>(f)] = static_cast<int>(views_.size());
  views_.push_back(std::move(view));
}

}  // namespace net
