// The working state of the path search for one ping, traceroute or telnet:
// the command's driver creates it, and the walk, its backtracking and the
// checks along the way share it. Nothing of it outlives the command.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace reach {

class NetView;

struct PathSearch {
  // Where the search starts and whose console it answers.
  std::string PathSrcDevice;
  std::string PingFromDevice;
  std::string AclSourceIp;      // the source address the access lists judge
  bool TraceViaSwitch = false;  // a trace from a switch or PC ended on its own router

  std::string PathDestIp;
  std::vector<std::string> SrcAddrList;         // the source device's own addresses
  std::string PathProtocol;                     // "r", "o", "e"; empty until known
  std::string PathProtocolTable;                // the routing table in force of PathProtocol
  std::string PrevHopIp, PrevHopDevice;         // addresses a traceroute re-run must not use
  long long PathFirstIdx = 0, PathLastIdx = 0;  // prefix of a re-run: PathHops[first, last)
  std::string PathHopIp;                        // far end of the link examined last
  bool PathSearchDone = false;
  std::string DeadEndReason;
  bool NatHopEnabled = false, NatSrcEnabled = false, NatNoOutsideEntry = false;
  std::vector<std::string> PathCandidate;
  std::vector<std::string> PathHops{std::string()};  // recorded paths one after another
  std::vector<long long> PathStarts{0};              // last index of each recorded path
  long long BestPathEnd = 0;
  // The routing, NAT and access-list tables as the command reads them; built
  // once per command so that its many searches do not go back to the
  // database for every hop.
  std::shared_ptr<NetView> PathNetView;
};

}  // namespace reach
