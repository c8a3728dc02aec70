// Ping: an own address or a translated address of the source answers at
// once; any other address is left to the path search.
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "reach/SearchSetup.h"
#include "store/Markers.h"

namespace reach::ModRoutSim {

namespace {
constexpr const char* CRLF = "\r\n";
}

std::string EchoBlock(const std::string& address) {
  return std::string(CRLF) + "Type escape sequence to abort." + CRLF + "Sending 5,100-byte ICMP Echos to " + " " +
         address + " ," + CRLF + "Timeout is 2 seconds:" + CRLF + " !!!!! " + CRLF +
         "Success rate is 100 percent (5/5), round-trip min/avg/max = 6/6/6 ms";
}

bool IsOwnUpAddress(store::Session& s, PathSearch& p, const std::string& address) {
  ViewScope v(s, p);
  for (const Iface& f : v.view().rip.rows)
    if (f.ip == address && f.dev == p.PingFromDevice && f.ip != store::kUnassignedMarker && f.up) return true;
  return false;
}

void StartSearch(store::Session& s, PathSearch& p) {
  ViewScope v(s, p);
  // A source without addresses has none: nothing of an earlier search stays.
  p.SrcAddrList.clear();
  for (const Iface* f : v.view().rip.OfDevice(p.PathSrcDevice))
    if (f->dev == p.PathSrcDevice && f->ip != store::kUnassignedMarker && !f->ip.empty())
      p.SrcAddrList.push_back(f->ip);
  ResetPathRecord(p);
  FindActiveProtocol(s, p);
  FindPath(s, p);
}

bool PingAddress(store::Session& s, PathSearch& p, const std::string& address) {
  ViewScope v(s, p);
  p.PathDestIp = address;
  p.PathFirstIdx = p.PathLastIdx = 0;
  if (IsOwnUpAddress(s, p, address) || IsInsideGlobalAddress(s, p)) {
    s.CmdResponse = EchoBlock(address);
    return true;
  }
  StartSearch(s, p);
  bool found = p.PathHops.size() > 1;
  p.PrevHopIp.clear();
  p.PrevHopDevice.clear();
  return found;
}

}  // namespace reach::ModRoutSim
