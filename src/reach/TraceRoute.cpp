// Traceroute: the path search, then again from every hop of every path found
// to collect the alternatives, and the path of the lowest summed metric shown
// hop by hop.
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "reach/SearchSetup.h"
#include "reach/Walk.h"

namespace reach::ModRoutSim {

namespace {

constexpr const char* CRLF = "\r\n";

long long PathMetric(const shell::Session& s, long long first, long long last, const RouteTable* t) {
  long long sum = 0;
  for (long long i = first; i <= last; i += 2)
    if (const Iface* f = t ? t->Find(s.PathHops[i]) : nullptr) sum += f->metric;
  return sum;
}

// Searches again from each exit of each recorded path, leaving out the exit
// and the entry the path used there; paths found are recorded behind the
// part of the path that led to that device.
void CollectAlternatives(shell::Session& s, const NetView& v) {
  long long searches = 0;
  for (long long j = 1; j <= PathCount(s) && searches < kMaxSearchesPerTrace; ++j) {
    const long long a = s.PathStarts[j - 1] + 1, b = s.PathStarts[j];
    for (long long i = b - 1; i >= a && searches < kMaxSearchesPerTrace; i -= 2) {
      s.PrevHopIp.clear();
      s.PathFirstIdx = a;
      if (s.PathHops[i] == s.PathDestIp) continue;
      s.PrevHopDevice = s.PathHops[i];
      s.PathLastIdx = i;
      const std::string peer = s.PathHops[i + 1];
      if (i > a && s.PathHops[i - 1] != s.PathDestIp) s.PrevHopIp = s.PathHops[i - 1];
      if (const Iface* f = v.rip.Find(peer)) s.PathSrcDevice = f->nhDev;
      FindPath(s);
      ++searches;
    }
  }
}

}  // namespace

long long GetBestPathIndex(shell::Session& s) {
  ViewScope scope(s);
  const NetView& v = scope.view();
  s.BestPathEnd = 0;
  if (s.PathHops.size() <= 1) return 0;
  long long best = s.PathStarts[0] + 1;
  s.BestPathEnd = s.PathStarts[1];
  long long lowest = PathMetric(s, best, s.BestPathEnd, &v.rip);
  const RouteTable* table = v.Table(s.PathProtocolTable);
  for (long long k = 2; k <= PathCount(s); ++k) {
    long long a = s.PathStarts[k - 1] + 1, b = s.PathStarts[k];
    long long m = PathMetric(s, a, b, table);
    if (m < lowest) {
      best = a;
      s.BestPathEnd = b;
      lowest = m;
    }
  }
  return best;
}

bool TraceRoute(shell::Session& s, const std::string& address, const std::string& userTarget) {
  ViewScope scope(s);
  s.PathFirstIdx = s.PathLastIdx = 0;
  s.PathDestIp = address;
  if (IsOwnUpAddress(s, address)) {
    s.TraceViaSwitch = true;
    s.CmdResponse = EchoBlock(userTarget) + CRLF;
    return true;
  }
  StartSearch(s);
  CollectAlternatives(s, scope.view());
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
