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

void ResetPathRecord(store::Session& s) {
  s.PathHops.assign(1, std::string());
  s.PathStarts.assign(1, 0);
  s.PathFirstIdx = s.PathLastIdx = 0;
}

long long PathCount(const store::Session& s) { return static_cast<long long>(s.PathStarts.size()) - 1; }

void RecordPath(store::Session& s, const std::vector<std::string>& walk) {
  s.PathSearchDone = true;
  std::vector<std::string> prefix;
  long long last = std::min<long long>(s.PathLastIdx, static_cast<long long>(s.PathHops.size()));
  for (long long i = std::max<long long>(s.PathFirstIdx, 0); i < last; ++i)
    if (s.PathHops[i] != s.PathDestIp) prefix.push_back(s.PathHops[i]);
  auto& c = s.PathCandidate;
  c = prefix;
  for (const auto& e : walk)
    if (!e.empty()) c.push_back(e);
  if (c.empty()) return;

  // Already recorded: the same run of addresses anywhere in the record.
  const auto& hops = s.PathHops;
  if (std::search(hops.begin(), hops.end(), c.begin(), c.end()) != hops.end()) return;
  // The prefix may not meet the new walk: that would be a loop.
  for (const auto& p : prefix)
    if (std::find(walk.begin(), walk.end(), p) != walk.end()) return;
  if (PathCount(s) >= kMaxPathsPerSeries) return;

  s.PathHops.insert(s.PathHops.end(), c.begin(), c.end());
  s.PathStarts.push_back(static_cast<long long>(s.PathHops.size()) - 1);
}

}  // namespace ModRoutSim
}  // namespace reach
