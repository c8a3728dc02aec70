// Traceroute: the path search, then the cheapest way to the destination,
// and the path of the lowest summed metric shown hop by hop.
#include "reach/HopChecks.h"
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "reach/SearchSetup.h"
#include "reach/Walk.h"

namespace reach::ModRoutSim {

namespace {

constexpr const char* CRLF = "\r\n";

long long PathMetric(const PathSearch& p, const NetView& v, long long first, long long last) {
  long long sum = 0;
  for (long long i = first; i <= last; i += 2) sum += ExitMetric(p, v, p.PathHops[i]);
  return sum;
}

}  // namespace

long long GetBestPathIndex(store::Session& s, PathSearch& p) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  p.BestPathEnd = 0;
  if (p.PathHops.size() <= 1) return 0;
  long long best = p.PathStarts[0] + 1;
  p.BestPathEnd = p.PathStarts[1];
  long long lowest = PathMetric(p, v, best, p.BestPathEnd);
  for (long long k = 2; k <= PathCount(p); ++k) {
    long long a = p.PathStarts[k - 1] + 1, b = p.PathStarts[k];
    long long m = PathMetric(p, v, a, b);
    if (m < lowest) {
      best = a;
      p.BestPathEnd = b;
      lowest = m;
    }
  }
  return best;
}

bool TraceRoute(store::Session& s, PathSearch& p, const std::string& address, const std::string& userTarget) {
  ViewScope scope(s, p);
  p.PathFirstIdx = p.PathLastIdx = 0;
  p.PathDestIp = address;
  if (IsOwnUpAddress(s, p, address)) {
    p.TraceViaSwitch = true;
    s.CmdResponse = EchoBlock(userTarget) + CRLF;
    return true;
  }
  // The walk tells whether the destination is reached, as for a ping; the
  // cheapest way joins it as a second path, which wins only when cheaper.
  StartSearch(s, p);
  std::vector<std::string> cheapest;
  if (PathCount(p) > 0 && FindCheapestPath(s, p, cheapest)) RecordPath(p, cheapest);
  p.PrevHopIp.clear();
  p.PrevHopDevice.clear();
  s.CmdResponse.clear();

  long long start = GetBestPathIndex(s, p);
  if (p.BestPathEnd <= 0) return false;
  bool result = false;
  for (long long k = start; k <= p.BestPathEnd; ++k) {
    s.CmdResponse += EchoBlock(p.PathHops[k]) + CRLF;
    result = true;
  }
  if (result && p.PathHops[p.BestPathEnd] != address) s.CmdResponse += EchoBlock(address) + CRLF;
  if (userTarget != address) s.CmdResponse += EchoBlock(userTarget);
  return result;
}

}  // namespace reach::ModRoutSim
