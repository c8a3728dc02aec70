// show ip protocols: each routing process of the router with the network
// statements it was given, as the router keeps them, and where it hears of
// its routes.
#include <algorithm>
#include <map>

#include "commands/show/ShowStep.h"
#include "common/Ipv4.h"
#include "net/Classful.h"
#include "net/Current.h"
#include "net/OspfDatabase.h"
#include "net/RoutingStatements.h"

namespace commands::show {

using store::Session;

namespace {

void SourcesHead(Scratch& out) {
  out.push_back("  Routing Information Sources:");
  out.push_back("    Gateway         Distance      Last Update");
}

void Source(const std::string& gateway, const char* distance, Scratch& out) {
  out.push_back("    " + PadTo(gateway, 16) + PadTo(distance, 14) + "00:00:08");
}

// The neighbours the process hears from, by the model's adjacencies.
void Sources(const net::Model& m, const net::Device* d, net::Protocol p, const char* distance, Scratch& out) {
  SourcesHead(out);
  if (!d) return;
  for (const net::Adjacency& a : m.routing.Neighbours(d->id, p))
    Source(common::FormatIpv4(*m.network.iface(a.remote).address), distance, out);
}

// RIP and EIGRP are classful: the router keeps "network 10.1.1.0" as the
// class A network 10.0.0.0, each network once and in numeric order, whether
// or not an interface of the router lies in it.
std::vector<std::string> ClassfulStatements(std::vector<net::Addr> typed) {
  for (net::Addr& a : typed) {
    if (auto major = net::MajorNetwork(a)) a = major->network;
  }
  std::sort(typed.begin(), typed.end());
  typed.erase(std::unique(typed.begin(), typed.end()), typed.end());
  std::vector<std::string> out;
  for (net::Addr a : typed) out.push_back("    " + common::FormatIpv4(a));
  return out;
}

void Rip(const net::Model& m, const net::Device* d, const net::RoutingStatements& st, Scratch& out) {
  out.push_back("Routing Protocol is \"rip\"");
  out.push_back("  Sending updates every 30 seconds, next due in 12 seconds");
  out.push_back("  Invalid after 180 seconds, hold down 180, flushed after 240");
  out.push_back("  Outgoing update filter list for all interfaces is not set");
  out.push_back("  Incoming update filter list for all interfaces is not set");
  out.push_back("  Redistributing: rip");
  out.push_back("  Default version control: send version 1, receive any version");
  out.push_back("  Routing for Networks:");
  for (const auto& line : ClassfulStatements(st.rip)) out.push_back(line);
  Sources(m, d, net::Protocol::Rip, "120", out);
  out.push_back("  Distance: (default is 120)");
}

void Eigrp(const net::Model& m, const net::Device* d, const net::RoutingStatements& st, Scratch& out) {
  out.push_back("Routing Protocol is \"eigrp 1\"");
  out.push_back("  Outgoing update filter list for all interfaces is not set");
  out.push_back("  Incoming update filter list for all interfaces is not set");
  out.push_back("  Default networks flagged in outgoing updates");
  out.push_back("  Default networks accepted from incoming updates");
  out.push_back("  EIGRP metric weight K1=1, K2=0, K3=1, K4=0, K5=0");
  out.push_back("  Redistributing: eigrp 1");
  out.push_back("  Automatic network summarization is in effect");
  out.push_back("  Routing for Networks:");
  for (const auto& line : ClassfulStatements(st.eigrp)) out.push_back(line);
  Sources(m, d, net::Protocol::Eigrp, "90", out);
  out.push_back("  Distance: internal 90 external 170");
}

// OSPF's statements stand in the order the router keeps them, which decides
// an interface's area: each as it was typed, with its wildcard.
void Ospf(const net::Model& m, const net::Device& d, const net::RoutingStatements& st, Scratch& out) {
  std::map<long long, net::AreaType> areas;
  for (net::IfaceId i : d.interfaces) {
    const net::Interface& f = m.network.iface(i);
    if (net::OspfRunsOn(f)) areas[*f.area] = f.areaType;
  }
  // A totally stubby area is a stub area.
  const auto stub =
      std::count_if(areas.begin(), areas.end(), [](const auto& a) { return a.second != net::AreaType::Normal; });
  out.push_back("Routing Protocol is \"ospf 1\"");
  out.push_back("  Outgoing update filter list for all interfaces is not set");
  out.push_back("  Incoming update filter list for all interfaces is not set");
  out.push_back("  Router ID " + common::FormatIpv4(*d.routerId));
  out.push_back("  Number of areas in this router is " + std::to_string(areas.size()) + ". " +
                std::to_string(static_cast<long long>(areas.size()) - stub) + " normal " + std::to_string(stub) +
                " stub 0 nssa");
  out.push_back("  Routing for Networks:");
  for (const net::OspfNetwork& o : st.ospf)
    out.push_back("    " + common::FormatIpv4(o.address) + " " + common::FormatIpv4(o.wildcard) + " area " +
                  std::to_string(o.area));
  // OSPF hears of routes from the routers that advertise them, by their
  // ids, wherever they are: each router whose advertisement gives a route
  // of the routing table, once.
  SourcesHead(out);
  for (const net::Addr id : net::OspfSources(m, d.id)) Source(common::FormatIpv4(id), "110", out);
  out.push_back("  Distance: (default is 110)");
}

}  // namespace

void IpProtocols(Session& s, const std::string& device, Scratch& out) {
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(device);
  // Without "ip routing" no process runs, whatever the router keeps.
  if (d && !d->routing) return;
  const net::RoutingStatements st = net::KeptRoutingStatements(s.Tables(), device);
  auto section = [&out](auto write) {
    if (!out.empty()) out.push_back(" ");
    write();
  };
  if (!st.rip.empty()) section([&] { Rip(m, d, st, out); });
  if (!st.eigrp.empty()) section([&] { Eigrp(m, d, st, out); });
  // Without a router id (no interface up with an address) the OSPF process
  // cannot start, and a router lists no process that is not running.
  if (!st.ospf.empty() && d && d->routerId) section([&] { Ospf(m, *d, st, out); });
}

}  // namespace commands::show

namespace commands {

void AddProtocolShows(ActionTable& t) { t["show.ip-protocols"] = show::LayoutAction<show::IpProtocols>(); }

}  // namespace commands
