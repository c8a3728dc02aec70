// Reads the network tables in force into a Network. Every read is ordered by
// names, never by row position, so that the same records stored in another
// order give the same model; the one exception is an access list, read in
// the order its entries were typed, since the first entry that matches
// decides.
#include "net/NetworkBuild.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/LineProtocol.h"
#include "net/Segments.h"
#include "net/StatementCoverage.h"
#include "net/SwitchInterfaces.h"
#include "net/tables/AccessListRows.h"
#include "net/tables/DeviceCatalogue.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceKinds.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/NatRows.h"
#include "net/tables/RouterInterfaceSettings.h"
#include "net/tables/VlanRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace net {

namespace {

using Row = tables::RoutingRecord;

using Key = std::pair<std::string, std::string>;  // device and interface, lower case
Key KeyOf(const std::string& dev, const std::string& name) { return {common::ToLower(dev), common::ToLower(name)}; }

// A row with an address, then one that is up, wins over its duplicates: the
// choice must not depend on which of them was stored first.
bool Better(const Row& a, const Row& b) {
  return std::tuple(a.address.has_value(), a.up, a.address.value_or(0)) >
         std::tuple(b.address.has_value(), b.up, b.address.value_or(0));
}

std::map<Key, Row> ReadRows(store::Tables t) {
  std::map<Key, Row> rows;
  for (auto& row : tables::RoutingRecords(t)) {
    if (!row.address || !row.mask) row.address.reset(), row.mask.reset();
    Key k = KeyOf(row.device, row.interface);
    auto it = rows.find(k);
    if (it == rows.end())
      rows.emplace(k, std::move(row));
    else if (Better(row, it->second))
      it->second = std::move(row);
  }
  return rows;
}

bool IsMarker(const std::string& v) {
  return v.empty() || common::IEquals(v, store::kUnassignedMarker) || common::IEquals(v, store::kNillMarker);
}

}  // namespace

Network BuildNetwork(store::Tables t) {
  Network n;
  // Devices, by name.
  std::map<std::string, std::pair<std::string, long long>> names;  // lower -> name, number
  for (const auto& r : tables::RoutedDevicesByName(t))
    names.emplace(common::ToLower(r.name), std::pair(r.name, r.number));
  std::map<std::string, store::DeviceKind> kinds;
  for (const auto& [name, kind] : tables::CatalogueKindsByName(t)) kinds.emplace(common::ToLower(name), kind);
  for (const auto& [lower, entry] : names) {
    Device d;
    d.id = static_cast<DeviceId>(n.devices.size());
    d.name = entry.first;
    d.number = entry.second;
    auto k = kinds.find(lower);
    d.kind = k == kinds.end() ? store::DeviceKind::Router : k->second;
    n.byName.emplace(lower, d.id);
    n.devices.push_back(std::move(d));
  }

  // Interfaces: the RIP table holds every interface, the interface table the
  // settings typed on it that the routers read. Which processes run on them
  // follows from the routers' statements (WorkOutRouting).
  auto rows = ReadRows(t);
  std::map<Key, IfaceId> ids;
  const tables::InterfaceCatalogue catalogue(t);
  const auto settings = tables::ReadRouterInterfaceSettings(t);
  n.interfaces.reserve(rows.size() + n.devices.size());  // and a management interface per switch
  for (const auto& [key, row] : rows) {
    auto dev = n.byName.find(key.first);
    if (dev == n.byName.end()) continue;
    Interface f;
    f.id = static_cast<IfaceId>(n.interfaces.size());
    f.device = dev->second;
    f.name = row.interface;
    f.kind = catalogue.KindOf(row.device, row.interface);
    f.address = row.address;
    f.mask = row.mask.value_or(0);
    f.up = row.up;
    f.inAcl = row.inList;
    f.outAcl = row.outList;
    f.natInside = row.natInside;
    f.natOutside = row.natOutside;
    if (auto typed = settings.find(key); typed != settings.end()) f.bandwidth = typed->second.bandwidth;
    ids.emplace(key, f.id);
    n.devices[static_cast<std::size_t>(f.device)].interfaces.push_back(f.id);
    n.interfaces.push_back(std::move(f));
  }
  // Cables and sub-interfaces.
  for (const auto& [key, row] : rows) {
    auto self = ids.find(key);
    if (self == ids.end()) continue;
    Interface& f = n.interfaces[static_cast<std::size_t>(self->second)];
    if (!IsMarker(row.peerDevice) && !IsMarker(row.peerInterface)) {
      auto peer = ids.find(KeyOf(row.peerDevice, row.peerInterface));
      if (peer != ids.end()) f.peer = peer->second;
      // A sub-interface of another router, named but gone: the drawn
      // circuit waits for it on that router's main interface.
      const auto farDot = row.peerInterface.find('.');
      if (peer == ids.end() && farDot != std::string::npos && row.interface.find('.') != std::string::npos) {
        auto farMain = ids.find(KeyOf(row.peerDevice, row.peerInterface.substr(0, farDot)));
        if (farMain != ids.end() && n.iface(farMain->second).device != f.device) f.removedFarMain = farMain->second;
      }
    }
    auto dot = row.interface.find('.');
    if (dot != std::string::npos) {
      auto main = ids.find(KeyOf(row.device, row.interface.substr(0, dot)));
      if (main != ids.end()) f.main = main->second;
    }
  }

  // The VLAN table is the network's switches' own, not one device's.
  std::set<int> vlans{1};
  for (long long v : tables::VlanNumbers(t))
    if (v > 0) vlans.insert(static_cast<int>(v));
  n.vlans.assign(vlans.begin(), vlans.end());

  // Per device: gateway, switch ports and VLAN interfaces.
  store::RouterVariables vars(*t.db, t.set);
  auto var = [&](const std::string& name, const std::string& dev) { return vars.Get(name, dev).value_or(""); };
  for (Device& d : n.devices) {
    d.gateway = common::ParseIpv4(var("default_gateway", d.name));
    if (d.kind == store::DeviceKind::Switch) AddSwitchInterfaces(n, d.id, vars);
  }
  NegotiateTrunks(n);
  // "no ip routing" is a router's.
  for (const auto& device : vars.DevicesWith("ip_routing", "disable"))
    if (auto it = n.byName.find(common::ToLower(device)); it != n.byName.end()) {
      Device& d = n.devices[static_cast<std::size_t>(it->second)];
      if (d.kind == store::DeviceKind::Router) d.routing = false;
    }

  for (const Interface& f : n.interfaces)
    if (f.address) n.byAddress.emplace(*f.address, f.id);
  // Router ids go by the interfaces that are up, so the lines come first.
  WorkOutLines(n, tables::ReadLineSettings(t));
  WorkOutRouting(t, n);

  // Access lists: a list number names one list per device.
  std::map<long long, DeviceId> byNumber;
  for (const Device& d : n.devices) byNumber.emplace(d.number, d.id);
  for (const auto& r : tables::StoredAccessListEntries(t)) {
    auto dev = byNumber.find(r.router);
    if (dev == byNumber.end()) continue;
    AclEntry e;
    e.any = common::IEquals(r.address, "any");
    e.address = common::ParseIpv4(r.address).value_or(0);
    e.wildcard = common::ParseIpv4(r.wildcard).value_or(0);
    e.deny = r.deny;
    if (!e.any && !common::IsIpv4(r.address)) continue;
    n.accessLists[Network::AclKey(dev->second, r.list)].push_back(e);
  }

  // NAT: static translations and pools of each router.
  for (const auto& r : tables::InsideStatics(t)) {
    const Device* d = n.FindDevice(r.device);
    auto local = common::ParseIpv4(r.insideLocal), global = common::ParseIpv4(r.insideGlobal);
    if (d && local && global) n.nat[d->id].statics.push_back({*local, *global});
  }
  for (const auto& r : tables::PoolsOfAllDevices(t)) {
    auto dev = byNumber.find(r.natDevice);
    auto first = common::ParseIpv4(r.first), last = common::ParseIpv4(r.last);
    if (dev == byNumber.end() || !first || !last || *last < *first) continue;
    n.nat[dev->second].pools.push_back({*first, *last, r.list});
  }

  BuildSegments(n);
  return n;
}

}  // namespace net
