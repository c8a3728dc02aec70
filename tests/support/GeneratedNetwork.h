// Networks of many routers generated in the live tables, for the path
// search's scale tests and benchmarks: chains, rings and grids of serial
// links, every interface up, running OSPF in area 0 (or RIP, which reaches
// no farther than 15 hops).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/Session.h"

namespace testsupport {

enum class Topology { Chain, Ring, Grid };
enum class Process { Ospf, Rip };

struct GeneratedNetwork {
  // On a chain the last router's address towards the one before it; on a
  // ring the address of the router opposite R0 towards the one before it;
  // on a grid the far end of the last link made.
  std::string target;
  // Router i's neighbours, to measure the shortest way independently.
  std::vector<std::vector<int>> neighbours;
  // The router whose interface holds `target`.
  int targetRouter = 0;
  // Each link's two routers, in the order made.
  std::vector<std::pair<int, int>> links;
};

// Routers R0 to R(n-1) replace the live network; the console is left on R0
// in privileged mode.
GeneratedNetwork Generate(store::Session& s, Topology topology, int n, Process process = Process::Ospf);

// The address of link `link`'s second end (the links are numbered as made).
std::string LinkTarget(int link);

// The fewest links between routers a and b.
int LinksBetween(const GeneratedNetwork& net, int a, int b);

}  // namespace testsupport
