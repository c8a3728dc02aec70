// Traceroute: the path search, then the cheapest way to the destination,
// and the path of the lowest summed metric shown hop by hop.
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "reach/HopChecks.h"
#include "reach/SearchSetup.h"
#include "reach/Walk.h"

namespace reach::ModRoutSim {

namespace {

constexpr const char* CRLF = "\r\n";

long long PathMetric(const store::Session& s, const NetView& v, long long first, long long last) {
  long long sum = 0;
  for (long long i = first; i <= last; i += 2) sum += ExitMetric(s, v, s.PathHops[i]);
  return sum;
}

}  // namespace

long long GetBestPathIndex(store::Session& s) {
  ViewScope scope(s);
  const NetView& v = scope.view();
  s.BestPathEnd = 0;
  if (s.PathHops.size() <= 1) return 0;
  long long best = s.PathStarts[0] + 1;
  s.BestPathEnd = s.PathStarts[1];
  long long lowest = PathMetric(s, v, best, s.BestPathEnd);
  for (long long k = 2; k <= PathCount(s); ++k) {
    long long a = s.PathStarts[k - 1] + 1, b = s.PathStarts[k];
    long long m = PathMetric(s, v, a, b);
    if (m < lowest) {
      best = a;
      s.BestPathEnd = b;
      lowest = m;
    }
  }
  return best;
}

bool TraceRoute(store::Session& s, const std::string& address, const std::string& userTarget) {
  ViewScope scope(s);
  s.PathFirstIdx = s.PathLastIdx = 0;
  s.PathDestIp = address;
  if (IsOwnUpAddress(s, address)) {
    s.TraceViaSwitch = true;
    s.CmdResponse = EchoBlock(userTarget) + CRLF;
    return true;
  }
  // The walk tells whether the destination is reached, as for a ping; the
  // cheapest way joins it as a second path, which wins only when cheaper.
  StartSearch(s);
  std::vector<std::string> cheapest;
  if (PathCount(s) > 0 && FindCheapestPath(s, cheapest)) RecordPath(s, cheapest);
  s.PrevHopIp.clear();
  s.PrevHopDevice.clear();
  s.CmdResponse.clear();

  long long start = GetBestPathIndex(s);
  if (s.BestPathEnd <= 0) return false;
  bool result = false;
  for (long long k = start; k <= s.BestPathEnd; ++k) {
    s.CmdResponse += EchoBlock(s.PathHops[k]) + CRLF;
    result = true;
  }
  if (result && s.PathHops[s.BestPathEnd] != address) s.CmdResponse += EchoBlock(address) + CRLF;
  if (userTarget != address) s.CmdResponse += EchoBlock(userTarget);
  return result;
}

}  // namespace reach::ModRoutSim
