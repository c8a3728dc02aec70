// EIGRP's routes to one network. Each router takes the least composite
// metric its neighbours offer (the slowest bandwidth and the summed delays
// of the way, each link counted at the interface that takes the route in)
// and passes its own best on: a distance vector, so every router's route
// to a network is worked out at once, from the routers that advertise it.
#pragma once

#include <optional>
#include <vector>

#include "net/Network.h"
#include "net/Prefixes.h"

namespace net {

// `adjacent`: each router's EIGRP adjacencies, in interface order;
// `origins`: the interfaces on the network that EIGRP covers.
std::vector<std::optional<Learned>> EigrpToward(const Network& n, const std::vector<std::vector<Adjacency>>& adjacent,
                                                const std::vector<IfaceId>& origins);

}  // namespace net
