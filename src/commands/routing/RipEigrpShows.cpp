// show ip rip database and the EIGRP shows, read from the network model:
// the networks each process brings the router (its own, and the routes it
// forwards by, with the model's metrics), EIGRP's topology table, its
// neighbours and its interfaces.
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "commands/show/ShowStep.h"
#include "common/Ipv4.h"
#include "net/Classful.h"
#include "net/Current.h"
#include "net/InterfaceProcesses.h"

namespace commands::show {

using store::Session;

namespace {

int PrefixLength(std::uint32_t mask) {
  int n = 0;
  while (n < 32 && (mask & (0x80000000u >> n))) ++n;
  return n;
}

// "10.1.1.0/24".
std::string Prefix(const net::Subnet& s) {
  return common::FormatIpv4(s.network) + "/" + std::to_string(PrefixLength(s.mask));
}

// A network as RIP knows it on one router: on an interface of its own
// where RIP runs, or by the routes the router's table holds by RIP.
struct Known {
  net::Subnet subnet;
  std::optional<net::IfaceId> connected;
  std::vector<net::Route> routes;
};
using KnownNetworks = std::map<std::pair<net::Addr, net::Addr>, Known>;  // in numeric order

KnownNetworks RipNetworksOf(const net::Model& m, const net::Device& d) {
  const net::Network& n = m.network;
  KnownNetworks out;
  for (net::IfaceId id : d.interfaces) {
    const net::Interface& f = n.iface(id);
    if (!net::RunsOn(n, f, net::Protocol::Rip)) continue;
    Known& k = out[{f.subnet()->network, f.subnet()->mask}];
    k.subnet = *f.subnet();
    if (!k.connected) k.connected = id;
  }
  for (const net::Route& r : m.routing.TableOf(d.id)) {
    if (r.source != net::RouteSource::Rip || r.paths.empty() || !r.Forwarded().via) continue;
    Known& k = out[{r.subnet.network, r.subnet.mask}];
    k.subnet = r.subnet;
    if (!k.connected) k.routes.push_back(r);
  }
  return out;
}

const net::Device* ShownDevice(Session& s, const std::string& device) {
  return net::CurrentModel(s).network.FindDevice(device);
}

// The router shown, when it runs EIGRP: without the process its shows print
// nothing, not even their headings.
const net::Device* EigrpRouter(Session& s, const std::string& device) {
  const net::Device* d = ShownDevice(s, device);
  return d && d->eigrpProcess ? d : nullptr;
}

}  // namespace

void RipDatabase(Session& s, const std::string& device, Scratch& out) {
  const net::Device* d = ShownDevice(s, device);
  if (!d) return;
  const net::Model& m = net::CurrentModel(s);
  std::optional<net::Subnet> major;
  for (const auto& [key, k] : RipNetworksOf(m, *d)) {
    auto classful = net::MajorNetwork(k.subnet.network);
    if (classful && classful != major) {
      major = classful;
      out.push_back(Prefix(*major) + "    auto-summary");
    }
    if (k.connected) {
      out.push_back(Prefix(k.subnet) + "    directly connected, " + m.network.iface(*k.connected).name);
      continue;
    }
    out.push_back(Prefix(k.subnet));
    for (const net::Route& r : k.routes)
      for (const net::NextHop& hop : r.paths)
        out.push_back("    [" + std::to_string(r.metric) + "] via " + common::FormatIpv4(*hop.via) + ", 00:00:08, " +
                      m.network.iface(hop.out).name);
  }
}

void EigrpNeighbors(Session& s, const std::string& device, Scratch& out) {
  const net::Device* d = EigrpRouter(s, device);
  if (!d) return;
  out.push_back("IP-EIGRP neighbors for process 1");
  out.push_back("H   Address                 Interface       Hold Uptime   SRTT   RTO  Q  Seq");
  out.push_back("                                            (sec)         (ms)       Cnt Num");
  const net::Model& m = net::CurrentModel(s);
  int h = 0;
  for (const net::Adjacency& a : m.routing.Neighbours(d->id, net::Protocol::Eigrp))
    out.push_back(PadTo(std::to_string(h++), 4) + PadTo(common::FormatIpv4(*m.network.iface(a.remote).address), 24) +
                  PadTo(m.network.iface(a.local).name, 16) + "  13 00:00:08   40   240  0  3");
}

// Each network with its feasible distance and the ways the model gives the
// router: its own interface, its summary, or its successors and feasible
// successors, each with the distance through it and the neighbour's own.
void EigrpTopology(Session& s, const std::string& device, Scratch& out) {
  const net::Device* d = EigrpRouter(s, device);
  if (!d) return;
  const std::string id = common::FormatIpv4(d->routerId.value_or(0));
  out.push_back("IP-EIGRP Topology Table for AS(1)/ID(" + id + ")");
  out.push_back(" ");
  out.push_back("Codes: P - Passive, A - Active, U - Update, Q - Query, R - Reply,");
  out.push_back("       r - reply Status, s - sia Status");
  out.push_back(" ");
  const net::Model& m = net::CurrentModel(s);
  for (const net::EigrpEntry& e : m.routing.EigrpTopology(d->id)) {
    const std::string fd = std::to_string(e.feasibleDistance);
    const auto successors =
        e.connected || e.summary
            ? 1
            : std::count_if(e.ways.begin(), e.ways.end(), [](const net::EigrpFeasible& f) { return f.successor; });
    out.push_back("P " + Prefix(e.subnet) + ", " + std::to_string(successors) + " successors, FD is " + fd);
    if (e.connected) {
      out.push_back("        via Connected, " + m.network.iface(*e.connected).name);
      continue;
    }
    if (e.summary) {
      out.push_back("        via Summary (" + fd + "/0), Null0");
      continue;
    }
    for (const net::EigrpFeasible& f : e.ways)
      out.push_back("        via " + common::FormatIpv4(*m.network.iface(f.hop.remote).address) + " (" +
                    std::to_string(f.distance) + "/" + std::to_string(f.reported) + "), " +
                    m.network.iface(f.hop.local).name);
  }
}

void EigrpInterfaces(Session& s, const std::string& device, Scratch& out) {
  const net::Device* d = EigrpRouter(s, device);
  if (!d) return;
  out.push_back("IP-EIGRP interfaces for process 1");
  out.push_back(" ");
  out.push_back("                    Xmit Queue   Mean   Pacing Time   Multicast    Pending");
  out.push_back("Interface    Peers  Un/Reliable  SRTT   Un/Reliable   Flow Timer   Routes");
  const net::Model& m = net::CurrentModel(s);
  const auto& adjacencies = m.routing.Neighbours(d->id, net::Protocol::Eigrp);
  for (net::IfaceId id : d->interfaces) {
    const net::Interface& f = m.network.iface(id);
    if (!net::RunsOn(m.network, f, net::Protocol::Eigrp)) continue;
    const auto peers =
        std::count_if(adjacencies.begin(), adjacencies.end(), [&](const net::Adjacency& a) { return a.local == id; });
    out.push_back(PadTo(f.name, 13) + PadTo(std::to_string(peers), 7) + PadTo("0/0", 13) +
                  PadTo(peers ? "40" : "0", 7) + PadTo("0/10", 14) + PadTo("50", 13) + "0");
  }
}

}  // namespace commands::show

namespace commands {

void AddRipEigrpShows(ActionTable& t) {
  t["show.ip-rip-database"] = show::LayoutAction<show::RipDatabase>();
  t["show.ip-eigrp-neighbors"] = show::LayoutAction<show::EigrpNeighbors>();
  t["show.ip-eigrp-topology"] = show::LayoutAction<show::EigrpTopology>();
  t["show.ip-eigrp-interfaces"] = show::LayoutAction<show::EigrpInterfaces>();
}

}  // namespace commands
