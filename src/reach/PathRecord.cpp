// The recorded paths of a search series: appended one after another, never
// twice, and never when the prefix a traceroute re-run continues crosses the
// new walk.
#include <algorithm>

#include "reach/ModRoutSim.h"
#include "reach/Walk.h"

namespace reach {

void WalkState::AddToPath(const std::string& ip) {
  if (CurrentPath.empty() || !CurrentPath.back().empty())
    CurrentPath.push_back(ip);
  else
    CurrentPath.back() = ip;
  pathIndex.emplace(ip, CurrentPath.size() - 1);
}

void WalkState::CutPathBefore(const std::string& ip) {
  auto at = pathIndex.find(ip);
  if (at == pathIndex.end()) return;
  const std::size_t cut = at->second;
  for (std::size_t i = cut; i < CurrentPath.size(); ++i) {
    auto entry = pathIndex.find(CurrentPath[i]);
    if (entry != pathIndex.end() && entry->second >= cut) pathIndex.erase(entry);
  }
  CurrentPath.resize(cut);
}

namespace ModRoutSim {

void ResetPathRecord(PathSearch& p) {
  p.PathHops.assign(1, std::string());
  p.PathStarts.assign(1, 0);
  p.PathFirstIdx = p.PathLastIdx = 0;
}

long long PathCount(const PathSearch& p) { return static_cast<long long>(p.PathStarts.size()) - 1; }

void RecordPath(PathSearch& p, const std::vector<std::string>& walk) {
  p.PathSearchDone = true;
  std::vector<std::string> prefix;
  long long last = std::min<long long>(p.PathLastIdx, static_cast<long long>(p.PathHops.size()));
  for (long long i = std::max<long long>(p.PathFirstIdx, 0); i < last; ++i)
    if (p.PathHops[i] != p.PathDestIp) prefix.push_back(p.PathHops[i]);
  auto& c = p.PathCandidate;
  c = prefix;
  for (const auto& e : walk)
    if (!e.empty()) c.push_back(e);
  if (c.empty()) return;

  // Already recorded: the same run of addresses anywhere in the record.
  const auto& hops = p.PathHops;
  if (std::search(hops.begin(), hops.end(), c.begin(), c.end()) != hops.end()) return;
  // The prefix may not meet the new walk: that would be a loop.
  for (const auto& hop : prefix)
    if (std::find(walk.begin(), walk.end(), hop) != walk.end()) return;
  if (PathCount(p) >= kMaxPathsPerSeries) return;

  p.PathHops.insert(p.PathHops.end(), c.begin(), c.end());
  p.PathStarts.push_back(static_cast<long long>(p.PathHops.size()) - 1);
}

}  // namespace ModRoutSim
}  // namespace reach
