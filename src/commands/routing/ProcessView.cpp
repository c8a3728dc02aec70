/*
 * Builds one protocol's view of the current network model and walks it to produce routes and
 * networks for the process shows. The constructor copies each router's interfaces into `Iface`
 * records, keyed by the lower-cased device name. `Of`, `Running` and `Neighbor` read only those
 * records, and `Routes` and `ClassfulNetworks` use them with no further access to the model.
 */
#include "commands/routing/ProcessView.h"

#include <algorithm>
#include <deque>
#include <set>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Current.h"

namespace commands::routing {

ProcessView::ProcessView(store::Session& s, net::Protocol p) {
  const net::Network& n = net::CurrentModel(s).network;
  for (const net::Device& d : n.devices) {
    // Only routers are kept, so `Of` returns nothing for a switch or a host.
    if (d.kind != store::DeviceKind::Router) continue;
    auto& list = byDevice_[common::ToLower(d.name)];
    for (net::IfaceId id : d.interfaces) {
      const net::Interface& g = n.iface(id);
      // An unaddressed interface gets empty ip and mask text, and `Running` later rejects it. The
      // area is filled only for OSPF.
      Iface f{d.name,
              g.name,
              g.address ? common::FormatIpv4(*g.address) : "",
              g.address ? common::FormatIpv4(g.mask) : "",
              "",
              "",
              g.covered[net::Index(p)],
              n.Usable(g),
              p == net::Protocol::Ospf ? g.area : std::nullopt};
      if (g.peer) {
        f.peerDev = n.device(n.iface(*g.peer).device).name;
        f.peerInt = n.iface(*g.peer).name;
      }
      list.push_back(std::move(f));
    }
  }
}

const std::vector<Iface>& ProcessView::Of(const std::string& dev) const {
  // An unknown device gets a shared empty list, so callers can loop without checking.
  static const std::vector<Iface> none;
  auto it = byDevice_.find(common::ToLower(dev));
  return it == byDevice_.end() ? none : it->second;
}

bool ProcessView::Running(const Iface& f) const {
  return Marked(f) && f.up && common::IsIpv4(f.ip) && common::IsIpv4(f.mask);
}

const Iface* ProcessView::Neighbor(const Iface& f) const {
  if (!Running(f)) return nullptr;
  for (const auto& g : Of(f.peerDev))
    if (common::IEquals(g.name, f.peerInt)) return Running(g) ? &g : nullptr;
  return nullptr;
}

bool ProcessView::AnyMarked(const std::string& device) const {
  for (const auto& f : Of(device))
    if (Marked(f)) return true;
  return false;
}

int PrefixLength(std::uint32_t mask) {
  int n = 0;
  while (n < 32 && (mask & (0x80000000u >> n))) ++n;
  return n;
}

std::string Prefix(const Route& r) {
  return common::FormatIpv4(r.network) + "/" + std::to_string(PrefixLength(r.mask));
}

std::vector<Route> Routes(const ProcessView& v, const std::string& device, int maxHops) {
  std::vector<Route> routes;
  std::set<std::pair<std::uint32_t, std::uint32_t>> known;
  auto add = [&](const Iface& f, int hops, const std::string& via, const std::string& out) {
    auto ip = common::ParseIpv4(f.ip), mask = common::ParseIpv4(f.mask);
    if (!ip || !mask) return;
    // Each (network, mask) pair is kept once, the first time it is found, which is the nearest
    // because of the breadth-first order.
    if (known.insert({*ip & *mask, *mask}).second) routes.push_back({*ip & *mask, *mask, hops, via, out});
  };
  struct Step {
    std::string dev, via, out;
    int hops;
  };
  // Breadth first, each router once: the cost grows with the links, not the paths.
  std::deque<Step> queue;
  std::set<std::string> visited{common::ToLower(device)};
  for (const auto& f : v.Of(device)) {
    if (!v.Running(f)) continue;
    add(f, 0, "", f.name);
    // The neighbour's address becomes `via`, and this router's interface becomes `out`, for
    // everything learned beyond it.
    if (const Iface* n = v.Neighbor(f)) queue.push_back({n->dev, n->ip, f.name, 1});
  }
  while (!queue.empty()) {
    Step step = queue.front();
    queue.pop_front();
    // A router may be queued more than once and is expanded only at its first dequeue. The
    // starting device is already visited, so a path back to it adds nothing.
    if (step.hops > maxHops || !visited.insert(common::ToLower(step.dev)).second) continue;
    for (const auto& f : v.Of(step.dev)) {
      if (!v.Running(f)) continue;
      add(f, step.hops, step.via, step.out);
      // Routers further out inherit the first hop's `via` and `out`, with one more hop.
      if (const Iface* n = v.Neighbor(f)) queue.push_back({n->dev, step.via, step.out, step.hops + 1});
    }
  }
  // Only the network is compared, so equal networks with different masks keep their nearest-first
  // order.
  std::stable_sort(routes.begin(), routes.end(), [](const Route& a, const Route& b) { return a.network < b.network; });
  return routes;
}

std::vector<std::string> ClassfulNetworks(const ProcessView& v, const std::string& device) {
  std::vector<std::uint32_t> nets;
  for (const auto& f : v.Of(device)) {
    auto ip = common::ParseIpv4(f.ip);
    // Marked is enough here, so an interface that is down or lacks a mask still lists its class.
    if (!v.Marked(f) || !ip) continue;
    if (auto net = common::ClassfulNetwork(*ip); net && std::find(nets.begin(), nets.end(), *net) == nets.end())
      nets.push_back(*net);
  }
  std::sort(nets.begin(), nets.end());
  std::vector<std::string> out;
  for (auto n : nets) out.push_back(common::FormatIpv4(n));
  return out;
}

}  // namespace commands::routing
