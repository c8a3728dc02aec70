// OSPF on the interfaces it runs on: the network type an interface's kind
// gives it, and on each broadcast network the routers that hear one another
// there with the designated router and its backup they sit under. Every
// priority is 1. Who holds a role is remembered between changes
// (OspfMemory.h); these are the roles the model was built with.
#pragma once

#include <optional>
#include <vector>

#include "net/Network.h"
#include "net/Routing.h"

namespace net {

enum class OspfNetworkType { Broadcast, PointToPoint, Loopback };

OspfNetworkType NetworkTypeOf(const Interface& f);

// A statement covers the interface and gives it an area.
bool OspfRunsOn(const Interface& f);

// The far ends of the interface's OSPF adjacencies, in the model's order.
std::vector<IfaceId> OspfNeighboursOn(const Routing& r, const Interface& f);

enum class OspfRole { DesignatedRouter, Backup, Other };

// One broadcast network's routers that hear one another: their interfaces
// on it (one subnet, one area, one stub flag), in id order.
struct OspfSegment {
  std::vector<IfaceId> members;
  std::optional<IfaceId> dr, bdr;
  bool Elected(IfaceId id) const { return id == dr || id == bdr; }
  OspfRole RoleOf(IfaceId id) const {
    return id == dr ? OspfRole::DesignatedRouter : id == bdr ? OspfRole::Backup : OspfRole::Other;
  }
};

class OspfSegments {
 public:
  OspfSegments() = default;
  explicit OspfSegments(std::size_t interfaces) : of_(interfaces, -1) {}

  // The broadcast network `f` takes part in; nullptr where it takes none
  // (OSPF not running there, the line down, a point-to-point link).
  const OspfSegment* Of(IfaceId f) const;
  const std::vector<OspfSegment>& All() const { return segments_; }

  // Whether two neighbours exchange their databases: always over a
  // point-to-point link; on a broadcast network only where one of them is
  // elected, as two others stop at two-way.
  bool FullyAdjacent(IfaceId local, IfaceId far) const;

  void Add(OspfSegment segment);

 private:
  std::vector<OspfSegment> segments_;
  std::vector<int> of_;  // per interface: its segment, -1 for none
};

}  // namespace net
