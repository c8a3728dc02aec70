// The checks the path search makes of a hop or a candidate interface:
// markers, status, protocol, link layer, OSPF areas, NAT, and whether the
// destination is reached. The depth-first walk and the cheapest-path search
// apply them alike.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/Text.h"
#include "reach/NetView.h"
#include "reach/SearchSetup.h"
#include "reach/Walk.h"
#include "store/Markers.h"

namespace reach::ModRoutSim {

inline bool Marker(const std::string& ip) {
  return ip.empty() || common::IEquals(ip, store::kUnassignedMarker) ||
         common::IEquals(ip, store::kNotApplicableMarker);
}
inline bool Unset(const std::string& ip) { return ip.empty() || common::IEquals(ip, store::kUnassignedMarker); }
inline bool In(const std::vector<std::string>& list, const std::string& ip) {
  return std::find(list.begin(), list.end(), ip) != list.end();
}
inline bool RouterConsole(const store::Session& s) { return s.CurDeviceKind == store::DeviceKind::Router; }
inline bool Ospf(const PathSearch& p) { return p.PathProtocol == "o"; }
inline const RouteTable& RowsTable(const PathSearch& p, const NetView& v) { return Ospf(p) ? v.ospf() : v.rip; }

// The protocol letter of an address in the table of the protocol in force.
std::string HopProtocolOf(const PathSearch& p, const NetView& v, const std::string& ip);
bool ProtocolOk(store::Session& s, PathSearch& p, const std::string& ip, const std::string& hopProtocol);
bool StatusOk(store::Session& s, PathSearch& p, const std::string& ip);
// Frame-relay and ISDN links carry traffic only with their layer 2 up. While
// OSPF is followed the interface's row also gives the area context.
bool LinkLayerOk(PathSearch& p, WalkState& w, const std::string& ip);
// A candidate interface's own area becomes the far side of the test.
void RowArea(const PathSearch& p, WalkState& w, const Iface& f);
bool AreaOk(const PathSearch& p, const WalkState& w);
bool NatOk(store::Session& s, PathSearch& p, const std::string& ip, const std::string& mask, const std::string& dev);
bool Reached(const PathSearch& p, const std::string& ip, bool natOk);
// The device across a link, entered at `hop`: true when one of its rows is
// the destination (the entered row judged by the area it was entered in, the
// others by their own); otherwise `exits` receives, in table order, the rows
// traffic may leave it by. The walk and the cheapest-path search both admit
// a hop by this one rule.
bool AcrossTheLink(store::Session& s, PathSearch& p, WalkState& w, const std::string& device, const std::string& hop,
                   const std::string& hopProtocol, bool hopLink, bool aclOk, std::vector<const Iface*>& exits);
// The metric an exit adds to a path: from the table of the protocol in
// force, or the RIP table while none is known.
long long ExitMetric(const PathSearch& p, const NetView& v, const std::string& ip);

}  // namespace reach::ModRoutSim
