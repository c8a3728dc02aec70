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

bool IsOwnUpAddress(store::Session& s, const std::string& address) {
  ViewScope v(s);
  for (const Iface& f : v.view().rip.rows)
    if (f.ip == address && f.dev == s.PingFromDevice && f.ip != store::kUnassignedMarker && f.up) return true;
  return false;
}

void StartSearch(store::Session& s) {
  ViewScope v(s);
  // A source without addresses has none: nothing of an earlier search stays.
  s.SrcAddrList.clear();
  for (const Iface* f : v.view().rip.OfDevice(s.PathSrcDevice))
    if (f->dev == s.PathSrcDevice && f->ip != store::kUnassignedMarker && !f->ip.empty())
      s.SrcAddrList.push_back(f->ip);
  ResetPathRecord(s);
  FindActiveProtocol(s);
  FindPath(s);
}

bool PingAddress(store::Session& s, const std::string& address) {
  ViewScope v(s);
  s.PathDestIp = address;
  s.PathFirstIdx = s.PathLastIdx = 0;
  if (IsOwnUpAddress(s, address) || IsInsideGlobalAddress(s)) {
    s.CmdResponse = EchoBlock(address);
    return true;
  }
  StartSearch(s);
  bool found = s.PathHops.size() > 1;
  s.PrevHopIp.clear();
  s.PrevHopDevice.clear();
  return found;
}

}  // namespace reach::ModRoutSim
