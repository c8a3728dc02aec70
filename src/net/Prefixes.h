// The networks the routers know of and who gives each to its routing
// processes: the interfaces it is connected to, and per process the
// interfaces that advertise it. OSPF advertises a loopback as a host route
// (its address with mask 255.255.255.255) whatever mask it was given, and a
// stub area's border router a default route (0.0.0.0/0) into the area.
//
// RIP and EIGRP are classful: a subnet of a class A, B or C network travels
// as it is only over links of that network, and beyond it as the classful
// network itself. Such a network is known here as soon as one of its
// subnets is, with the interfaces that advertise any of its subnets.
#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "net/Network.h"
#include "net/WayGraph.h"

namespace net {

struct Prefix {
  Subnet subnet;
  std::vector<IfaceId> holders;  // the usable interfaces on it
  std::array<std::vector<IfaceId>, kProtocols> origins;
  bool stubDefault = false;  // 0.0.0.0/0, given by stub areas' border routers
  // A classful network: per process, the interfaces that advertise one of
  // its subnets (RIP and EIGRP summarise them to this network).
  std::array<std::vector<IfaceId>, kProtocols> within;
  bool Split(Protocol p) const { return !within[Index(p)].empty(); }
};

// Keyed by network and mask, in numeric order.
using PrefixKey = std::pair<Addr, Addr>;
using Prefixes = std::map<PrefixKey, Prefix>;

// The network OSPF advertises for an interface it covers.
Subnet OspfSubnet(const Interface& f);

// What one routing process holds at one router for one network: its metric
// and the equal-cost hops it forwards by, in interface order (none: the
// router holds the network itself).
struct Learned {
  long long metric = 0;
  bool interArea = false;  // OSPF: from another area, through a border router
  std::vector<Adjacency> hops;
  // EIGRP: the router's own summary of a classful network; what none of the
  // network's subnets covers is dropped.
  bool summary = false;
};

}  // namespace net
