// OSPF on the interfaces it runs on: the network type an interface's kind
// gives it, and on each broadcast network what each router's interface
// there holds of it: the routers it is two-way with (those whose hellos it
// takes in, which take in its own), who it takes for designated router and
// backup (OspfElection.h), and with whom it exchanges its database. Who holds
// a role is remembered between changes (OspfMemory.h); these are the views
// the model was built with. Where every router hears every other they all
// hold one view; an inbound list that parts a pair may leave each side its
// own, and a network with two routers that take themselves for DR.
#pragma once

#include <optional>
#include <vector>

#include "net/Network.h"

namespace net {

enum class OspfNetworkType { Broadcast, PointToPoint, Loopback };

OspfNetworkType NetworkTypeOf(const Interface& f);

// A statement covers the interface and gives it an area.
bool OspfRunsOn(const Interface& f);

enum class OspfRole { DesignatedRouter, Backup, Other };

// A broadcast network as one router's interface on it takes part.
struct OspfView {
  std::vector<IfaceId> twoWay;  // the far ends it is two-way with, in id order
  std::optional<IfaceId> dr, bdr;
  bool Elected(IfaceId id) const { return id == dr || id == bdr; }
  OspfRole RoleOf(IfaceId id) const {
    return id == dr ? OspfRole::DesignatedRouter : id == bdr ? OspfRole::Backup : OspfRole::Other;
  }
};

// How far a router has gone with a neighbour it is two-way with: the
// database exchanged (full), offered and never taken up, as the neighbour
// wants no adjacency (exstart), or neither wants one (two-way).
enum class OspfAdjacency { TwoWay, ExStart, Full };

class OspfSegments {
 public:
  OspfSegments() = default;
  explicit OspfSegments(std::size_t interfaces) : of_(interfaces, -1) {}

  // The view of the broadcast network `f` takes part in; nullptr where it
  // takes none (OSPF not running there, the line down, a point-to-point
  // link, a router without an id).
  const OspfView* Of(IfaceId f) const;

  // Where the router of `local` stands with the one of `far`: on a
  // broadcast network each side wants an adjacency where it is elected or
  // takes the other for elected, and two others stop at two-way; a
  // point-to-point link is always full.
  OspfAdjacency StateWith(IfaceId local, IfaceId far) const;
  bool FullyAdjacent(IfaceId local, IfaceId far) const { return StateWith(local, far) == OspfAdjacency::Full; }
  // The far ends `f` exchanges its database with, in id order.
  std::vector<IfaceId> FullOn(IfaceId f) const;

  // The router advertises the network of `f`: it takes itself for DR there
  // and is fully adjacent to at least one router.
  bool Originates(IfaceId f) const;
  // The network advertisement the router's link on `f` names, by the DR's
  // interface: where it takes part as DR, or is fully adjacent to the DR it
  // takes; none where its link is a stub one.
  std::optional<IfaceId> TransitTo(IfaceId f) const;
  // The routers the network advertisement of `dr` lists: the DR and those
  // fully adjacent to it, in id order; none where it advertises none.
  std::vector<IfaceId> Attached(IfaceId dr) const;
  // What the router advertises on `f` leads somewhere: a stub link, or a
  // transit link whose network lists it back.
  bool Advertised(IfaceId f) const;

  void Add(IfaceId f, OspfView view);

 private:
  std::vector<OspfView> views_;
  std::vector<int> of_;  // per interface: its view, -1 for none
  bool Wants(IfaceId local, IfaceId far) const;
};

}  // namespace net
