// show ip protocols, show ip rip database and the EIGRP shows: the routing
// processes as the network commands left them in the routing tables, and
// the networks they learn over links whose both ends run the process.
#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "common/Text.h"

namespace commands::show {

using shell::Session;
using shell::Tbl;

namespace {

struct Iface {
  std::string dev, name, ip, mask, proto, peerDev, peerInt;
  bool up = false;
  long long area = -1;
};

// One protocol's interface table, read once for the whole network.
class ProcessView {
 public:
  ProcessView(Session& s, const std::string& letter) : letter_(letter) {
    Tbl table = letter == "r" ? Tbl::RouteIp : letter == "e" ? Tbl::EigrpIp : Tbl::OspfIp;
    const bool ospf = letter == "o";
    auto rs = s.db->Query("SELECT d.dev_name, i.int_name, i.ip, i.mask, i.nw_protocol, i.next_hop_devname, "
                          "i.next_hop_intname, i.int_status" +
                              std::string(ospf ? ", i.int_area_num" : "") + " FROM " + s.T(Tbl::RoutDev) +
                              " d INNER JOIN " + s.T(table) + " i ON d.dev_no = i.ref ORDER BY d.rowid, i.rowid");
    for (const auto& r : rs.rows) {
      Iface f{r[0].Text(), r[1].Text(), r[2].Text(), r[3].Text(), r[4].Text(), r[5].Text(), r[6].Text(),
              r[7].Int() == 1, ospf ? r[8].Int() : -1};
      byDevice_[common::ToLower(f.dev)].push_back(f);
    }
  }

  const std::vector<Iface>& Of(const std::string& dev) const {
    static const std::vector<Iface> none;
    auto it = byDevice_.find(common::ToLower(dev));
    return it == byDevice_.end() ? none : it->second;
  }

  // Marked for the process by a network command.
  bool Marked(const Iface& f) const { return f.proto == letter_; }
  // Taking part: marked, up and addressed.
  bool Running(const Iface& f) const {
    return Marked(f) && f.up && common::IsIpv4(f.ip) && common::IsIpv4(f.mask);
  }

  // The interface at the far end of `f`'s link, when it runs the process too.
  const Iface* Neighbor(const Iface& f) const {
    if (!Running(f)) return nullptr;
    for (const auto& g : Of(f.peerDev))
      if (common::IEquals(g.name, f.peerInt)) return Running(g) ? &g : nullptr;
    return nullptr;
  }

 private:
  std::string letter_;
  std::map<std::string, std::vector<Iface>> byDevice_;
};

struct Route {
  std::uint32_t network = 0, mask = 0;
  int hops = 0;
  std::string via, out;  // via is empty for a connected network
};

int PrefixLength(std::uint32_t mask) {
  int n = 0;
  for (; n < 32 && (mask & (0x80000000u >> n)); ++n) {
  }
  return n;
}

std::string Prefix(const Route& r) {
  return common::FormatIpv4(r.network) + "/" + std::to_string(PrefixLength(r.mask));
}

// The networks the device knows by the process: its own, then those of the
// routers beyond its links, nearest first, each by the first way found.
std::vector<Route> Routes(const ProcessView& v, const std::string& device, int maxHops) {
  std::vector<Route> routes;
  std::set<std::pair<std::uint32_t, std::uint32_t>> known;
  auto add = [&](const Iface& f, int hops, const std::string& via, const std::string& out) {
    auto ip = common::ParseIpv4(f.ip), mask = common::ParseIpv4(f.mask);
    if (!ip || !mask) return;
    if (known.insert({*ip & *mask, *mask}).second) routes.push_back({*ip & *mask, *mask, hops, via, out});
  };
  struct Step {
    std::string dev, via, out;
    int hops;
  };
  std::deque<Step> queue;
  std::set<std::string> visited{common::ToLower(device)};
  for (const auto& f : v.Of(device)) {
    if (!v.Running(f)) continue;
    add(f, 0, "", f.name);
    if (const Iface* n = v.Neighbor(f)) queue.push_back({n->dev, n->ip, f.name, 1});
  }
  while (!queue.empty()) {
    Step step = queue.front();
    queue.pop_front();
    if (step.hops > maxHops || !visited.insert(common::ToLower(step.dev)).second) continue;
    for (const auto& f : v.Of(step.dev)) {
      if (!v.Running(f)) continue;
      add(f, step.hops, step.via, step.out);
      if (const Iface* n = v.Neighbor(f)) queue.push_back({n->dev, step.via, step.out, step.hops + 1});
    }
  }
  std::stable_sort(routes.begin(), routes.end(), [](const Route& a, const Route& b) { return a.network < b.network; });
  return routes;
}

std::string Pad(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  else text += ' ';
  return text;
}

// The classful networks of the device's interfaces marked for the process,
// as a router lists the networks it routes for.
std::vector<std::string> ClassfulNetworks(const ProcessView& v, const std::string& device) {
  std::vector<std::uint32_t> nets;
  for (const auto& f : v.Of(device)) {
    auto ip = common::ParseIpv4(f.ip);
    if (!v.Marked(f) || !ip) continue;
    if (auto net = common::ClassfulNetwork(*ip); net && std::find(nets.begin(), nets.end(), *net) == nets.end())
      nets.push_back(*net);
  }
  std::sort(nets.begin(), nets.end());
  std::vector<std::string> out;
  for (auto n : nets) out.push_back(common::FormatIpv4(n));
  return out;
}

std::vector<const Iface*> Neighbors(const ProcessView& v, const std::string& device) {
  std::vector<const Iface*> out;
  for (const auto& f : v.Of(device))
    if (const Iface* n = v.Neighbor(f)) out.push_back(n);
  return out;
}

bool AnyMarked(const ProcessView& v, const std::string& device) {
  for (const auto& f : v.Of(device))
    if (v.Marked(f)) return true;
  return false;
}

void Sources(const ProcessView& v, const std::string& device, const char* distance, Scratch& out) {
  out.push_back("  Routing Information Sources:");
  out.push_back("    Gateway         Distance      Last Update");
  for (const Iface* n : Neighbors(v, device)) out.push_back("    " + Pad(n->ip, 16) + Pad(distance, 14) + "00:00:08");
}

constexpr int kRipMaxHops = 15;
constexpr long long kEigrpConnected = 2169856, kEigrpPerHop = 512000;

}  // namespace

void IpProtocols(Session& s, Scratch& out) {
  const std::string& dev = s.CurDeviceColumn;
  ProcessView rip(s, "r");
  if (AnyMarked(rip, dev)) {
    out.push_back("Routing Protocol is \"rip\"");
    out.push_back("  Sending updates every 30 seconds, next due in 12 seconds");
    out.push_back("  Invalid after 180 seconds, hold down 180, flushed after 240");
    out.push_back("  Outgoing update filter list for all interfaces is not set");
    out.push_back("  Incoming update filter list for all interfaces is not set");
    out.push_back("  Redistributing: rip");
    out.push_back("  Default version control: send version 1, receive any version");
    out.push_back("  Routing for Networks:");
    for (const auto& n : ClassfulNetworks(rip, dev)) out.push_back("    " + n);
    Sources(rip, dev, "120", out);
    out.push_back("  Distance: (default is 120)");
  }
  ProcessView eigrp(s, "e");
  if (AnyMarked(eigrp, dev)) {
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
    for (const auto& n : ClassfulNetworks(eigrp, dev)) out.push_back("    " + n);
    Sources(eigrp, dev, "90", out);
    out.push_back("  Distance: internal 90 external 170");
  }
  ProcessView ospf(s, "o");
  if (AnyMarked(ospf, dev)) {
    if (!out.empty()) out.push_back(" ");
    auto id = s.db->Scalar("SELECT device_id FROM " + s.T(Tbl::OspfDev) + " WHERE dev_name = ? ORDER BY rowid", {dev});
    std::set<long long> areas;
    std::vector<std::string> networks;
    for (const auto& f : ospf.Of(dev)) {
      auto ip = common::ParseIpv4(f.ip), mask = common::ParseIpv4(f.mask);
      if (!ospf.Marked(f) || !ip || !mask) continue;
      areas.insert(f.area);
      std::string line = "    " + common::FormatIpv4(*ip & *mask) + " " + common::FormatIpv4(~*mask) + " area " +
                         std::to_string(f.area);
      if (std::find(networks.begin(), networks.end(), line) == networks.end()) networks.push_back(line);
    }
    out.push_back("Routing Protocol is \"ospf 1\"");
    out.push_back("  Outgoing update filter list for all interfaces is not set");
    out.push_back("  Incoming update filter list for all interfaces is not set");
    out.push_back("  Router ID " + (id && common::IsIpv4(id->Text()) ? id->Text() : Shown("UA")));
    out.push_back("  Number of areas in this router is " + std::to_string(areas.size()) + ". " +
                  std::to_string(areas.size()) + " normal 0 stub 0 nssa");
    out.push_back("  Routing for Networks:");
    for (const auto& n : networks) out.push_back(n);
    Sources(ospf, dev, "110", out);
    out.push_back("  Distance: (default is 110)");
  }
}

void RipDatabase(Session& s, Scratch& out) {
  ProcessView rip(s, "r");
  std::uint32_t major = 0;
  bool first = true;
  for (const Route& r : Routes(rip, s.CurDeviceColumn, kRipMaxHops)) {
    auto classful = common::ClassfulNetwork(r.network);
    if (classful && (first || *classful != major)) {
      major = *classful;
      first = false;
      std::uint32_t classMask = major >= 0xC0000000u ? 0xFFFFFF00u : major >= 0x80000000u ? 0xFFFF0000u : 0xFF000000u;
      out.push_back(common::FormatIpv4(major) + "/" + std::to_string(PrefixLength(classMask)) + "    auto-summary");
    }
    if (r.via.empty()) {
      out.push_back(Prefix(r) + "    directly connected, " + r.out);
    } else {
      out.push_back(Prefix(r));
      out.push_back("    [" + std::to_string(r.hops) + "] via " + r.via + ", 00:00:08, " + r.out);
    }
  }
}

void EigrpNeighbors(Session& s, Scratch& out) {
  ProcessView eigrp(s, "e");
  out.push_back("IP-EIGRP neighbors for process 1");
  out.push_back("H   Address                 Interface       Hold Uptime   SRTT   RTO  Q  Seq");
  out.push_back("                                            (sec)         (ms)       Cnt Num");
  int h = 0;
  for (const auto& f : eigrp.Of(s.CurDeviceColumn))
    if (const Iface* n = eigrp.Neighbor(f))
      out.push_back(Pad(std::to_string(h++), 4) + Pad(n->ip, 24) + Pad(f.name, 16) +
                    "  13 00:00:08   40   240  0  3");
}

void EigrpTopology(Session& s, Scratch& out) {
  ProcessView eigrp(s, "e");
  auto id = s.db->Scalar("SELECT device_id FROM " + s.T(Tbl::OspfDev) + " WHERE dev_name = ? ORDER BY rowid",
                         {s.CurDeviceColumn});
  out.push_back("IP-EIGRP Topology Table for AS(1)/ID(" +
                (id && common::IsIpv4(id->Text()) ? id->Text() : std::string("0.0.0.0")) + ")");
  out.push_back(" ");
  out.push_back("Codes: P - Passive, A - Active, U - Update, Q - Query, R - Reply,");
  out.push_back("       r - reply Status, s - sia Status");
  out.push_back(" ");
  for (const Route& r : Routes(eigrp, s.CurDeviceColumn, 100)) {
    long long fd = kEigrpConnected + r.hops * kEigrpPerHop;
    out.push_back("P " + Prefix(r) + ", 1 successors, FD is " + std::to_string(fd));
    if (r.via.empty())
      out.push_back("        via Connected, " + r.out);
    else
      out.push_back("        via " + r.via + " (" + std::to_string(fd) + "/" + std::to_string(fd - kEigrpPerHop) +
                    "), " + r.out);
  }
}

void EigrpInterfaces(Session& s, Scratch& out) {
  ProcessView eigrp(s, "e");
  out.push_back("IP-EIGRP interfaces for process 1");
  out.push_back(" ");
  out.push_back("                    Xmit Queue   Mean   Pacing Time   Multicast    Pending");
  out.push_back("Interface    Peers  Un/Reliable  SRTT   Un/Reliable   Flow Timer   Routes");
  for (const auto& f : eigrp.Of(s.CurDeviceColumn)) {
    if (!eigrp.Running(f)) continue;
    int peers = eigrp.Neighbor(f) ? 1 : 0;
    out.push_back(Pad(f.name, 13) + Pad(std::to_string(peers), 7) + Pad("0/0", 13) + Pad(peers ? "40" : "0", 7) +
                  Pad("0/10", 14) + Pad("50", 13) + "0");
  }
}

}  // namespace commands::show
