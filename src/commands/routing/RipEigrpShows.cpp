// show ip rip database and the EIGRP shows: the networks the process learns
// over links whose both ends run it, its neighbours and its interfaces.
#include "commands/routing/ProcessView.h"
#include "commands/show/ShowStep.h"
#include "common/Ipv4.h"
#include "net/Current.h"

namespace commands::show {

using routing::Iface;
using routing::ProcessView;
using routing::Route;
using store::Session;

namespace {

// A network 16 hops away is unreachable to RIP; EIGRP's limit is 100.
constexpr int kRipMaxHops = 15, kEigrpMaxHops = 100;
// The metric of a directly connected serial link, and what each further
// router adds to it: plausible figures, the same on every link.
constexpr long long kEigrpConnected = 2169856, kEigrpPerHop = 512000;

}  // namespace

void RipDatabase(Session& s, Scratch& out) {
  ProcessView rip(s, net::Protocol::Rip);
  std::uint32_t major = 0;
  bool first = true;
  for (const Route& r : routing::Routes(rip, s.pos.CurDeviceColumn, kRipMaxHops)) {
    auto classful = common::ClassfulNetwork(r.network);
    if (classful && (first || *classful != major)) {
      major = *classful;
      first = false;
      std::uint32_t classMask = major >= 0xC0000000u ? 0xFFFFFF00u : major >= 0x80000000u ? 0xFFFF0000u : 0xFF000000u;
      out.push_back(common::FormatIpv4(major) + "/" + std::to_string(routing::PrefixLength(classMask)) +
                    "    auto-summary");
    }
    if (r.via.empty()) {
      out.push_back(routing::Prefix(r) + "    directly connected, " + r.out);
    } else {
      out.push_back(routing::Prefix(r));
      out.push_back("    [" + std::to_string(r.hops) + "] via " + r.via + ", 00:00:08, " + r.out);
    }
  }
}

void EigrpNeighbors(Session& s, Scratch& out) {
  ProcessView eigrp(s, net::Protocol::Eigrp);
  out.push_back("IP-EIGRP neighbors for process 1");
  out.push_back("H   Address                 Interface       Hold Uptime   SRTT   RTO  Q  Seq");
  out.push_back("                                            (sec)         (ms)       Cnt Num");
  int h = 0;
  for (const auto& f : eigrp.Of(s.pos.CurDeviceColumn))
    if (const Iface* n = eigrp.Neighbor(f))
      out.push_back(PadTo(std::to_string(h++), 4) + PadTo(n->ip, 24) + PadTo(f.name, 16) +
                    "  13 00:00:08   40   240  0  3");
}

void EigrpTopology(Session& s, Scratch& out) {
  ProcessView eigrp(s, net::Protocol::Eigrp);
  const net::Device* d = net::CurrentModel(s).network.FindDevice(s.pos.CurDeviceColumn);
  const std::string id = d ? d->routerId : "";
  out.push_back("IP-EIGRP Topology Table for AS(1)/ID(" + (id.empty() ? std::string("0.0.0.0") : id) + ")");
  out.push_back(" ");
  out.push_back("Codes: P - Passive, A - Active, U - Update, Q - Query, R - Reply,");
  out.push_back("       r - reply Status, s - sia Status");
  out.push_back(" ");
  for (const Route& r : routing::Routes(eigrp, s.pos.CurDeviceColumn, kEigrpMaxHops)) {
    long long fd = kEigrpConnected + r.hops * kEigrpPerHop;
    out.push_back("P " + routing::Prefix(r) + ", 1 successors, FD is " + std::to_string(fd));
    if (r.via.empty())
      out.push_back("        via Connected, " + r.out);
    else
      out.push_back("        via " + r.via + " (" + std::to_string(fd) + "/" + std::to_string(fd - kEigrpPerHop) +
                    "), " + r.out);
  }
}

void EigrpInterfaces(Session& s, Scratch& out) {
  ProcessView eigrp(s, net::Protocol::Eigrp);
  out.push_back("IP-EIGRP interfaces for process 1");
  out.push_back(" ");
  out.push_back("                    Xmit Queue   Mean   Pacing Time   Multicast    Pending");
  out.push_back("Interface    Peers  Un/Reliable  SRTT   Un/Reliable   Flow Timer   Routes");
  for (const auto& f : eigrp.Of(s.pos.CurDeviceColumn)) {
    if (!eigrp.Running(f)) continue;
    int peers = eigrp.Neighbor(f) ? 1 : 0;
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
