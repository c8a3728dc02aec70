// show ip rip database and the EIGRP shows, read from the network model:
// the networks each process brings the router (its own, and the routes it
// forwards by, with the model's metrics), its neighbours and its interfaces.
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "commands/show/ShowStep.h"
#include "common/Ipv4.h"
#include "net/Costs.h"
#include "net/Current.h"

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

// A network as one process knows it on one router: on an interface of its
// own where the process runs, or by the routes the model gives the router.
struct Known {
  net::Subnet subnet;
  std::optional<net::IfaceId> connected;
  std::vector<net::Route> routes;
};
using KnownNetworks = std::map<std::pair<net::Addr, net::Addr>, Known>;  // in numeric order

bool Runs(const net::Network& n, const net::Interface& f, net::Protocol p) {
  return f.covered[net::Index(p)] && f.address && n.Usable(f);
}

KnownNetworks NetworksOf(const net::Model& m, const net::Device& d, net::Protocol p) {
  const net::Network& n = m.network;
  KnownNetworks out;
  for (net::IfaceId id : d.interfaces) {
    const net::Interface& f = n.iface(id);
    if (!Runs(n, f, p)) continue;
    Known& k = out[{f.subnet()->network, f.subnet()->mask}];
    k.subnet = *f.subnet();
    if (!k.connected) k.connected = id;
  }
  for (const net::Route& r : m.routing.RoutesOf(d.id, p)) {
    if (r.paths.empty() || !r.Forwarded().via) continue;
    Known& k = out[{r.subnet.network, r.subnet.mask}];
    k.subnet = r.subnet;
    if (!k.connected) k.routes.push_back(r);
  }
  return out;
}

const net::Device* ShownDevice(Session& s) { return net::CurrentModel(s).network.FindDevice(s.pos.CurDeviceColumn); }

// EIGRP's composite to a network on an interface of the router's own.
long long ConnectedMetric(const net::Interface& f) {
  const net::LinkFigures figures = net::FiguresOf(f);
  return net::EigrpMetric(figures.bandwidthKbit, figures.delayMicroseconds);
}

// What the neighbour at `via` reports for `subnet`: its own distance to it.
std::optional<long long> ReportedDistance(const net::Model& m, net::Addr via, const net::Subnet& subnet) {
  const net::Network& n = m.network;
  for (net::IfaceId holder : n.Holders(via)) {
    const net::Device& neighbour = n.device(n.iface(holder).device);
    for (net::IfaceId id : neighbour.interfaces) {
      const net::Interface& f = n.iface(id);
      if (Runs(n, f, net::Protocol::Eigrp) && f.subnet() == subnet) return ConnectedMetric(f);
    }
    for (const net::Route& r : m.routing.RoutesOf(neighbour.id, net::Protocol::Eigrp))
      if (r.subnet == subnet) return r.metric;
  }
  return std::nullopt;
}

}  // namespace

void RipDatabase(Session& s, Scratch& out) {
  const net::Device* d = ShownDevice(s);
  if (!d) return;
  const net::Model& m = net::CurrentModel(s);
  std::optional<std::uint32_t> major;
  for (const auto& [key, k] : NetworksOf(m, *d, net::Protocol::Rip)) {
    auto classful = common::ClassfulNetwork(k.subnet.network);
    if (classful && classful != major) {
      major = classful;
      const std::uint32_t classMask = *major >= 0xC0000000u   ? 0xFFFFFF00u
                                      : *major >= 0x80000000u ? 0xFFFF0000u
                                                              : 0xFF000000u;
      out.push_back(Prefix({*major, classMask}) + "    auto-summary");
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

void EigrpNeighbors(Session& s, Scratch& out) {
  out.push_back("IP-EIGRP neighbors for process 1");
  out.push_back("H   Address                 Interface       Hold Uptime   SRTT   RTO  Q  Seq");
  out.push_back("                                            (sec)         (ms)       Cnt Num");
  const net::Device* d = ShownDevice(s);
  if (!d) return;
  const net::Model& m = net::CurrentModel(s);
  int h = 0;
  for (const net::Adjacency& a : m.routing.Neighbours(d->id, net::Protocol::Eigrp))
    out.push_back(PadTo(std::to_string(h++), 4) + PadTo(common::FormatIpv4(*m.network.iface(a.remote).address), 24) +
                  PadTo(m.network.iface(a.local).name, 16) + "  13 00:00:08   40   240  0  3");
}

// Each network with its successors: the routes the router forwards by, each
// with the feasible distance through it and the neighbour's own distance.
void EigrpTopology(Session& s, Scratch& out) {
  const net::Device* d = ShownDevice(s);
  const std::string id = d && !d->routerId.empty() ? d->routerId : "0.0.0.0";
  out.push_back("IP-EIGRP Topology Table for AS(1)/ID(" + id + ")");
  out.push_back(" ");
  out.push_back("Codes: P - Passive, A - Active, U - Update, Q - Query, R - Reply,");
  out.push_back("       r - reply Status, s - sia Status");
  out.push_back(" ");
  if (!d) return;
  const net::Model& m = net::CurrentModel(s);
  for (const auto& [key, k] : NetworksOf(m, *d, net::Protocol::Eigrp)) {
    if (k.connected) {
      const net::Interface& f = m.network.iface(*k.connected);
      out.push_back("P " + Prefix(k.subnet) + ", 1 successors, FD is " + std::to_string(ConnectedMetric(f)));
      out.push_back("        via Connected, " + f.name);
      continue;
    }
    std::size_t successors = 0;
    for (const net::Route& r : k.routes) successors += r.paths.size();
    out.push_back("P " + Prefix(k.subnet) + ", " + std::to_string(successors) + " successors, FD is " +
                  std::to_string(k.routes.front().metric));
    for (const net::Route& r : k.routes)
      for (const net::NextHop& hop : r.paths) {
        auto reported = ReportedDistance(m, *hop.via, k.subnet);
        out.push_back("        via " + common::FormatIpv4(*hop.via) + " (" + std::to_string(r.metric) + "/" +
                      (reported ? std::to_string(*reported) : std::string("0")) + "), " +
                      m.network.iface(hop.out).name);
      }
  }
}

void EigrpInterfaces(Session& s, Scratch& out) {
  out.push_back("IP-EIGRP interfaces for process 1");
  out.push_back(" ");
  out.push_back("                    Xmit Queue   Mean   Pacing Time   Multicast    Pending");
  out.push_back("Interface    Peers  Un/Reliable  SRTT   Un/Reliable   Flow Timer   Routes");
  const net::Device* d = ShownDevice(s);
  if (!d) return;
  const net::Model& m = net::CurrentModel(s);
  const auto& adjacencies = m.routing.Neighbours(d->id, net::Protocol::Eigrp);
  for (net::IfaceId id : d->interfaces) {
    const net::Interface& f = m.network.iface(id);
    if (!Runs(m.network, f, net::Protocol::Eigrp)) continue;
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
