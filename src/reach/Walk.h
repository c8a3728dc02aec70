// The working state of one call of the path search, shared by the walk and
// the two routines that continue it through a default gateway.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "commands/routing/OspfAreaRule.h"
#include "reach/NetView.h"
#include "store/Session.h"

namespace reach {

// Bounds of the search. Each keeps the work of one command proportional to
// the links walked: a walk visits every address at most once and a series
// keeps a bounded number of paths. Networks of thousands of routers stay far
// below every bound.
constexpr long long kMaxPathsPerSeries = 32;
constexpr long long kMaxWalkSteps = 1000000;
constexpr int kMaxGatewayChain = 64;

// OSPF area of one side of a link.
using AreaSide = commands::OspfArea;

struct WalkState {
  const NetView& v;
  explicit WalkState(const NetView& view) : v(view) {}

  std::vector<std::string> OwnAddresses;
  std::vector<std::string> VisitedList{std::string()};
  std::unordered_set<std::string> visited;  // keys of VisitedList, for the membership test
  std::vector<std::string> CurrentPath{std::string()};
  // The first place of each address on CurrentPath, so that cutting the path
  // costs what it removes rather than the length of the path.
  std::unordered_map<std::string, std::size_t> pathIndex;
  void ResetPath() {
    CurrentPath.assign(1, std::string());
    pathIndex.clear();
  }
  std::vector<std::string> CandidateStack;
  long long StackTop = -1;
  std::string StartDevice, NextDevice;
  // Area context while the search follows OSPF.
  AreaSide area, next;
  bool NextVirtualLink = false;
  long long steps = 0;

  bool Visited(const std::string& ip) const { return visited.count(Key(ip)) > 0; }
  void Visit(const std::string& ip) {
    VisitedList.push_back(ip);
    visited.insert(Key(ip));
  }
  // Writes into the last, empty entry instead of appending.
  void VisitInPlace(const std::string& ip) {
    VisitedList.back() = ip;
    visited.insert(Key(ip));
  }
  void AddToPath(const std::string& ip);
  void CutPathBefore(const std::string& ip);
};

namespace ModRoutSim {

// Records CurrentPath behind the prefix of the series; ends the call either way.
void RecordPath(PathSearch& p, const std::vector<std::string>& walk);

// Continue the walk from the default gateway `gateway` (owned by `gatewayDevice`)
// of the device w.NextDevice, which offers no exit. Either record a path
// (PathSearchDone) or leave new candidates on w.CandidateStack.
void BacktrackPath(store::Session& s, PathSearch& p, WalkState& w, const std::string& gateway,
                   const std::string& gatewayDevice);
void BacktrackPathOnDeadDevice(store::Session& s, PathSearch& p, WalkState& w, const std::string& gateway,
                               const std::string& gatewayDevice);

}  // namespace ModRoutSim
}  // namespace reach
