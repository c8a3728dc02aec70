/*
 * WorkOutRouting gathers each router's kept statements into a list indexed by device id, and
 * passes that list to ApplyRoutingStatements, which sets every interface's coverage, area and area
 * type from it. Router ids are chosen last, from the addresses alone. Only routers with routing on
 * and a kept entry under their lowercased name get statements. Every other device gets an empty
 * entry, so none of its interfaces is marked.
 */
#include "net/StatementCoverage.h"

#include <optional>

#include "common/Text.h"
#include "net/Classful.h"

namespace net {

void ApplyRoutingStatements(Network& n, const std::vector<RoutingStatements>& byDevice) {
  for (Interface& f : n.interfaces) {
    // Each interface is reset first, so one that no longer matches a statement loses any marks it
    // held before.
    f.covered = {};
    f.area.reset();
    f.areaType = AreaType::Normal;
    const auto d = static_cast<std::size_t>(f.device);
    // Interfaces of devices beyond the list, interfaces with no address and switch ports keep only
    // the reset values.
    if (d >= byDevice.size() || !f.address || f.switchPort) continue;
    const RoutingStatements& st = byDevice[d];
    const Addr a = *f.address;
    // RIP and EIGRP are checked separately, so one interface can be covered by both.
    for (Addr network : st.rip)
      if (ClassfulCovers(a, f.mask, network)) f.covered[Index(Protocol::Rip)] = true;
    for (Addr network : st.eigrp)
      if (ClassfulCovers(a, f.mask, network)) f.covered[Index(Protocol::Eigrp)] = true;
    f.area = OspfAreaOf(st, a);
    // With no OSPF area the interface stays uncovered by OSPF and its area type stays Normal.
    if (!f.area) continue;
    f.covered[Index(Protocol::Ospf)] = true;
    f.areaType = st.AreaTypeOf(*f.area);
  }
}

namespace {

std::optional<Addr> RouterIdOf(const Network& n, const Device& d) {
  std::optional<Addr> loopback, any;
  for (IfaceId id : d.interfaces) {
    const Interface& f = n.iface(id);
    if (!f.address || !n.Usable(f)) continue;
    if (!any || *f.address > *any) any = f.address;
    if (f.kind == InterfaceKind::Loopback && (!loopback || *f.address > *loopback)) loopback = f.address;
  }
  return loopback ? loopback : any;
}

}  // namespace

void WorkOutRouting(store::Tables t, Network& n) {
  const auto kept = KeptRoutingStatementsOfAll(t);
  std::vector<RoutingStatements> byDevice(n.devices.size());
  for (Device& d : n.devices) {
    // Without "ip routing" no process runs: typed, "no ip routing" takes
    // the statements away; one typed after it waits for "ip routing".
    if (d.kind != store::DeviceKind::Router || !d.routing) continue;
    auto statements = kept.find(common::ToLower(d.name));
    if (statements == kept.end()) continue;
    auto& st = byDevice[static_cast<std::size_t>(d.id)];
    st = statements->second;
    d.virtualLinks = st.VirtualLinks();
    d.ospfProcess = !st.ospf.empty();
    d.eigrpProcess = !st.eigrp.empty();
  }
  ApplyRoutingStatements(n, byDevice);
  // Every device gets a router id, including those without statements.
  for (Device& d : n.devices) d.routerId = RouterIdOf(n, d);
}

}  // namespace net
