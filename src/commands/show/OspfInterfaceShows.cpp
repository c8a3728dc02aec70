// show ip ospf interface and show ip ospf neighbor: the interfaces OSPF runs
// on and the neighbours it has there, with the roles held on each broadcast
// network, all as the network model holds them.
#include <algorithm>
#include <bit>
#include <map>

#include "commands/show/LineStates.h"
#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "net/Costs.h"
#include "net/Current.h"

namespace commands::show {

using store::Session;

namespace {

std::string Heading(const net::Interface& f) {
  return f.name + " is " + StatusWord(f.status) + ", line protocol is " + (f.protocolUp ? "up" : "down");
}

std::string RouterIdOf(const net::Network& n, net::IfaceId id) {
  return common::FormatIpv4(n.device(n.iface(id).device).routerId.value_or(0));
}

std::string NetworkTypeName(net::OspfNetworkType type) {
  switch (type) {
    case net::OspfNetworkType::Broadcast:
      return "BROADCAST";
    case net::OspfNetworkType::Loopback:
      return "LOOPBACK";
    case net::OspfNetworkType::PointToPoint:
      break;
  }
  return "POINT_TO_POINT";
}

std::string RoleName(net::OspfRole role) {
  switch (role) {
    case net::OspfRole::DesignatedRouter:
      return "DR";
    case net::OspfRole::Backup:
      return "BDR";
    case net::OspfRole::Other:
      break;
  }
  return "DROTHER";
}

// "FULL/DR", "FULL/BDR", "FULL/DROTHER" with the designated router or its
// backup, "2WAY/DROTHER" between two others, each role as the router takes
// it; "EXSTART/..." where it offers an adjacency the neighbour does not take
// up; "FULL/  -" on a point-to-point link. "INIT/DROTHER" ("INIT/  -") where
// the neighbour's hellos arrive and never name the router: it holds no role
// the router gave it, as it took no part in the router's election.
std::string NeighbourState(const net::Model& m, const net::Interface& local, const net::Interface& far,
                           bool heardOneWay) {
  const net::OspfView* view = m.ospf.Of(local.id);
  if (heardOneWay) return view ? "INIT/" + RoleName(view->RoleOf(far.id)) : "INIT/  -";
  if (!view) return "FULL/  -";
  const char* state = "FULL/";
  switch (m.ospf.StateWith(local.id, far.id)) {
    case net::OspfAdjacency::TwoWay:
      state = "2WAY/";
      break;
    case net::OspfAdjacency::ExStart:
      state = "EXSTART/";
      break;
    case net::OspfAdjacency::Full:
      break;
  }
  return state + RoleName(view->RoleOf(far.id));
}

// "Designated Router (ID) 10.0.0.3, Interface address 10.0.0.3".
std::string Elected(const net::Network& n, const char* title, net::IfaceId id) {
  return std::string("  ") + title + " (ID) " + RouterIdOf(n, id) + ", Interface address " +
         common::FormatIpv4(n.iface(id).address.value_or(0));
}

// One interface OSPF runs on; `index` its place among them in its area and
// on the router.
void Describe(const net::Model& m, const net::Interface& f, const std::string& index, Scratch& out) {
  const net::Network& n = m.network;
  const net::OspfNetworkType type = net::NetworkTypeOf(f);
  out.push_back(Heading(f));
  out.push_back("  Internet Address " + common::FormatIpv4(f.address.value_or(0)) + "/" +
                std::to_string(std::popcount(f.mask)) + ", Area " + std::to_string(*f.area));
  out.push_back("  Process ID 1, Router ID " + RouterIdOf(n, f.id) + ", Network Type " + NetworkTypeName(type) +
                ", Cost: " + std::to_string(net::OspfCost(f)));
  if (type == net::OspfNetworkType::Loopback) {
    out.push_back("  Loopback interface is treated as a stub Host");
    return;
  }
  const bool broadcast = type == net::OspfNetworkType::Broadcast;
  const net::OspfView* view = m.ospf.Of(f.id);
  std::string state = !n.Usable(f) ? "DOWN"
                      : !broadcast ? "POINT_TO_POINT"
                      : view       ? RoleName(view->RoleOf(f.id))
                                   : "DROTHER";
  out.push_back("  Transmit Delay is 1 sec, State " + state + (broadcast ? ", Priority 1" : ","));
  if (view && view->dr) {
    out.push_back(Elected(n, "Designated Router", *view->dr));
    out.push_back(view->bdr ? Elected(n, "Backup Designated router", *view->bdr)
                            : std::string("  No backup designated router on this network"));
  }
  out.push_back("  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5");
  out.push_back("  Index " + index + ", flood queue length 0");
  out.push_back("  Last flood scan length is 1, maximum is 1");
  // A router counts the neighbours it is two-way with; one it holds in INIT
  // is not yet one.
  const auto neighbours = m.routing.NeighboursOn(f, net::Protocol::Ospf);
  std::vector<std::string> adjacent;
  for (net::IfaceId id : neighbours) {
    if (!m.ospf.FullyAdjacent(f.id, id)) continue;
    std::string line = "    Adjacent with neighbor " + RouterIdOf(n, id);
    if (view && id == view->dr) line += "  (Designated Router)";
    if (view && id == view->bdr) line += "  (Backup Designated Router)";
    adjacent.push_back(line);
  }
  out.push_back("  Neighbor Count is " + std::to_string(neighbours.size()) + ", Adjacent neighbor count is " +
                std::to_string(adjacent.size()));
  for (const auto& line : adjacent) out.push_back(line);
  out.push_back("  Suppress hello for 0 neighbor(s)");
}

// The router's interfaces OSPF runs on, each with its place among them;
// none while the process has no router id to start with.
std::vector<std::pair<const net::Interface*, std::string>> OspfInterfacesOf(const net::Network& n,
                                                                            const net::Device& d) {
  std::vector<std::pair<const net::Interface*, std::string>> out;
  if (!d.routerId) return out;
  std::map<long long, int> inArea;
  int onRouter = 0;
  for (net::IfaceId id : d.interfaces) {
    const net::Interface& f = n.iface(id);
    if (!net::OspfRunsOn(f)) continue;
    out.push_back({&f, std::to_string(++inArea[*f.area]) + "/" + std::to_string(++onRouter)});
  }
  return out;
}

}  // namespace

void OspfInterfaces(Session& s, const std::string& device, Scratch& out) {
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(device);
  if (!d) return;
  for (const auto& [f, index] : OspfInterfacesOf(m.network, *d)) Describe(m, *f, index, out);
}

void OspfInterface(Session& s, const std::string& device, const std::string& intName, Scratch& out) {
  const net::Model& m = net::CurrentModel(s);
  const net::Interface* named = ModelInterface(s, device, intName);
  // Without OSPF on the router there is nothing to say of any interface.
  if (!named || !m.network.device(named->device).ospfProcess) return;
  for (const auto& [f, index] : OspfInterfacesOf(m.network, m.network.device(named->device)))
    if (f == named) return Describe(m, *f, index, out);
  out.push_back(Heading(*named));
  out.push_back("  OSPF not enabled on this interface");
}

// The neighbours by the one adjacency rule that routes and pings follow,
// interface by interface, each in the state its role on the segment gives it,
// and among them, in the order of the far ends, those heard one way only.
// A router without OSPF (none typed, taken back, or no "ip routing") prints
// nothing, not even the heading.
void OspfNeighborStates(Session& s, const std::string& device, Scratch& out) {
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(device);
  if (!d || !d->ospfProcess) return;
  out.push_back("Neighbor ID       pri   State        Dead Time      Address         Interface   ");
  for (net::IfaceId id : d->interfaces) {
    const net::Interface& local = m.network.iface(id);
    const std::vector<net::IfaceId> oneWay = m.routing.OspfHeardOneWay(local);
    std::vector<net::IfaceId> heard = m.routing.NeighboursOn(local, net::Protocol::Ospf);
    heard.insert(heard.end(), oneWay.begin(), oneWay.end());
    std::sort(heard.begin(), heard.end());
    for (net::IfaceId farId : heard) {
      const net::Interface& far = m.network.iface(farId);
      const bool init = std::binary_search(oneWay.begin(), oneWay.end(), farId);
      out.push_back(RouterIdOf(m.network, far.id) + "       1    " + PadTo(NeighbourState(m, local, far, init), 13) +
                    "00:00:36          " + common::FormatIpv4(far.address.value_or(0)) + "    " + local.name);
    }
  }
}

}  // namespace commands::show
