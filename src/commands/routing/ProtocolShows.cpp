// show ip protocols: each routing process of the router with the networks
// it routes for and the neighbours it hears from.
#include <algorithm>
#include <map>

#include "commands/routing/ProcessView.h"
#include "commands/show/ShowStep.h"
#include "common/Ipv4.h"
#include "net/Current.h"
#include "store/Markers.h"

namespace commands::show {

using routing::ProcessView;
using store::Session;

namespace {

// The neighbours the process hears from, by the model's adjacencies.
void Sources(Session& s, const std::string& device, net::Protocol p, const char* distance, Scratch& out) {
  out.push_back("  Routing Information Sources:");
  out.push_back("    Gateway         Distance      Last Update");
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(device);
  if (!d) return;
  for (const net::Adjacency& a : m.routing.Neighbours(d->id, p))
    out.push_back("    " + PadTo(common::FormatIpv4(*m.network.iface(a.remote).address), 16) + PadTo(distance, 14) +
                  "00:00:08");
}

}  // namespace

void IpProtocols(Session& s, Scratch& out) {
  const std::string& dev = s.pos.CurDeviceColumn;
  ProcessView rip(s, net::Protocol::Rip);
  if (rip.AnyMarked(dev)) {
    out.push_back("Routing Protocol is \"rip\"");
    out.push_back("  Sending updates every 30 seconds, next due in 12 seconds");
    out.push_back("  Invalid after 180 seconds, hold down 180, flushed after 240");
    out.push_back("  Outgoing update filter list for all interfaces is not set");
    out.push_back("  Incoming update filter list for all interfaces is not set");
    out.push_back("  Redistributing: rip");
    out.push_back("  Default version control: send version 1, receive any version");
    out.push_back("  Routing for Networks:");
    for (const auto& n : routing::ClassfulNetworks(rip, dev)) out.push_back("    " + n);
    Sources(s, dev, net::Protocol::Rip, "120", out);
    out.push_back("  Distance: (default is 120)");
  }
  ProcessView eigrp(s, net::Protocol::Eigrp);
  if (eigrp.AnyMarked(dev)) {
    if (!out.empty()) out.push_back(" ");
    out.push_back("Routing Protocol is \"eigrp 1\"");
    out.push_back("  Outgoing update filter list for all interfaces is not set");
    out.push_back("  Incoming update filter list for all interfaces is not set");
    out.push_back("  Default networks flagged in outgoing updates");
    out.push_back("  Default networks accepted from incoming updates");
    out.push_back("  EIGRP metric weight K1=1, K2=0, K3=1, K4=0, K5=0");
    out.push_back("  Redistributing: eigrp 1");
    out.push_back("  Automatic network summarization is in effect");
    out.push_back("  Routing for Networks:");
    for (const auto& n : routing::ClassfulNetworks(eigrp, dev)) out.push_back("    " + n);
    Sources(s, dev, net::Protocol::Eigrp, "90", out);
    out.push_back("  Distance: internal 90 external 170");
  }
  ProcessView ospf(s, net::Protocol::Ospf);
  if (ospf.AnyMarked(dev)) {
    if (!out.empty()) out.push_back(" ");
    const net::Network& n = net::CurrentModel(s).network;
    const net::Device* d = n.FindDevice(dev);
    const std::string id = d ? d->routerId : "";
    std::map<long long, net::AreaType> areas;
    std::vector<std::string> networks;
    for (net::IfaceId i : d ? d->interfaces : std::vector<net::IfaceId>{}) {
      const net::Interface& f = n.iface(i);
      if (!f.covered[net::Index(net::Protocol::Ospf)] || !f.area || !f.address) continue;
      areas[*f.area] = f.areaType;
      std::string line = "    " + common::FormatIpv4(*f.address & f.mask) + " " + common::FormatIpv4(~f.mask) +
                         " area " + std::to_string(*f.area);
      if (std::find(networks.begin(), networks.end(), line) == networks.end()) networks.push_back(line);
    }
    // A totally stubby area is a stub area.
    const auto stub =
        std::count_if(areas.begin(), areas.end(), [](const auto& a) { return a.second != net::AreaType::Normal; });
    out.push_back("Routing Protocol is \"ospf 1\"");
    out.push_back("  Outgoing update filter list for all interfaces is not set");
    out.push_back("  Incoming update filter list for all interfaces is not set");
    out.push_back("  Router ID " + (id.empty() ? Shown(store::kUnassignedMarker) : id));
    out.push_back("  Number of areas in this router is " + std::to_string(areas.size()) + ". " +
                  std::to_string(static_cast<long long>(areas.size()) - stub) + " normal " + std::to_string(stub) +
                  " stub 0 nssa");
    out.push_back("  Routing for Networks:");
    for (const auto& line : networks) out.push_back(line);
    Sources(s, dev, net::Protocol::Ospf, "110", out);
    out.push_back("  Distance: (default is 110)");
  }
}

}  // namespace commands::show

namespace commands {

void AddProtocolShows(ActionTable& t) { t["show.ip-protocols"] = show::LayoutAction<show::IpProtocols>(); }

}  // namespace commands
