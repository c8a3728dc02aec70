#include "net/Segments.h"

#include <map>
#include <numeric>
#include <set>

#include "net/SwitchInterfaces.h"

namespace net {

namespace {

struct Sets {
  std::vector<int> parent;
  int Add() {
    parent.push_back(static_cast<int>(parent.size()));
    return parent.back();
  }
  int Find(int x) {
    while (parent[static_cast<std::size_t>(x)] != x) {
      auto& p = parent[static_cast<std::size_t>(x)];
      p = parent[static_cast<std::size_t>(p)];
      x = p;
    }
    return x;
  }
  void Join(int a, int b) {
    a = Find(a), b = Find(b);
    if (a != b) parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
  }
};

}  // namespace

void BuildSegments(Network& n) {
  // Nodes: one per interface, then one per switch and VLAN.
  Sets sets;
  for (std::size_t i = 0; i < n.interfaces.size(); ++i) sets.Add();
  // The VLANs a trunk carries: those that exist, of the ones in use.
  std::set<int> vlans{1};
  for (const Interface& f : n.interfaces)
    if (VlanExists(n, f.vlan)) vlans.insert(f.vlan);
  std::map<std::pair<DeviceId, int>, int> vlanNode;
  auto node = [&](DeviceId sw, int vlan) {
    auto [it, added] = vlanNode.emplace(std::pair(sw, vlan), 0);
    if (added) it->second = sets.Add();
    return it->second;
  };

  for (const Interface& f : n.interfaces) {
    const Device& d = n.device(f.device);
    // A switch's VLAN interface sits on its VLAN.
    if (d.kind == store::DeviceKind::Switch && !f.switchPort) sets.Join(f.id, node(d.id, f.vlan));
    if (!n.Usable(f) || PortInactive(n, f)) continue;
    // Frame relay joins the ends of its circuits, not of the cable.
    if (f.frameRelay) {
      for (const Circuit& c : f.circuits)
        if (n.Usable(n.iface(c.far))) sets.Join(f.id, c.far);
      continue;
    }
    if (!f.peer) continue;
    const Interface& g = n.iface(*f.peer);
    // Each cable is joined once, from its lower end; both ends must be up.
    if (g.frameRelay || (g.id < f.id && g.peer == f.id)) continue;
    if (!n.Usable(g) || PortInactive(n, g)) continue;
    if (!f.switchPort && !g.switchPort) {
      sets.Join(f.id, g.id);
      continue;
    }
    if (f.switchPort && g.switchPort && f.trunk && g.trunk) {
      for (int v : vlans) sets.Join(node(f.device, v), node(g.device, v));
      continue;
    }
    // An access port, or a trunk's untagged VLAN 1, meets the other end.
    auto end = [&](const Interface& x) { return x.switchPort ? node(x.device, x.trunk ? 1 : x.vlan) : x.id; };
    sets.Join(end(f), end(g));
  }

  std::map<int, SegmentId> ids;
  n.segments.clear();
  for (Interface& f : n.interfaces) {
    f.segment = -1;
    if (f.switchPort || !n.Usable(f)) continue;
    auto [it, added] = ids.emplace(sets.Find(f.id), static_cast<SegmentId>(n.segments.size()));
    if (added) n.segments.emplace_back();
    f.segment = it->second;
    n.segments[static_cast<std::size_t>(f.segment)].push_back(f.id);
  }
}

}  // namespace net
