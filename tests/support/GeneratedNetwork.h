// Networks of many routers generated in the live tables, for the path
// search's scale tests and benchmarks: chains, rings and grids of serial
// links, every interface up, running OSPF in area 0.
#pragma once

#include <string>
#include <vector>

#include "store/Session.h"

namespace testsupport {

enum class Topology { Chain, Ring, Grid };

struct GeneratedNetwork {
  // On a chain the last router's address towards the one before it; on a
  // ring the address of the router opposite R0 towards the one before it;
  // on a grid the far end of the last link made.
  std::string target;
  // Router i's neighbours, to measure the shortest way independently.
  std::vector<std::vector<int>> neighbours;
  // The router whose interface holds `target`.
  int targetRouter = 0;
};

// Routers R0 to R(n-1) replace the live network; the console is left on R0
// in privileged mode.
GeneratedNetwork Generate(store::Session& s, Topology topology, int n);

// The fewest links between routers a and b.
int LinksBetween(const GeneratedNetwork& net, int a, int b);

}  // namespace testsupport
