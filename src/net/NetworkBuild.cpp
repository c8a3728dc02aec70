// Reads the network tables in force into a Network. Every read is ordered by
// names, never by row position, so that the same records stored in another
// order give the same model.
#include "net/NetworkBuild.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/LineProtocol.h"
#include "net/RoutingStatements.h"
#include "net/Segments.h"
#include "net/SwitchInterfaces.h"
#include "net/tables/InterfaceKinds.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace net {

using store::Tbl;

namespace {

std::optional<Addr> AddressOf(const common::Value& v) {
  if (v.IsNull()) return std::nullopt;
  return common::ParseIpv4(v.Text());
}

std::optional<long long> AclNumber(const common::Value& v) {
  if (v.IsNull() || v.Int() < 0) return std::nullopt;
  return v.Int();
}

// One interface row of a routing table, before ids are given.
struct Row {
  std::string dev, name, peerDev, peerName;
  std::optional<Addr> ip, mask;
  bool up = false, natIn = false, natOut = false;
  std::optional<long long> inAcl, outAcl;
};

using Key = std::pair<std::string, std::string>;  // device and interface, lower case
Key KeyOf(const std::string& dev, const std::string& name) { return {common::ToLower(dev), common::ToLower(name)}; }

// A row with an address, then one that is up, wins over its duplicates: the
// choice must not depend on which of them was stored first.
bool Better(const Row& a, const Row& b) {
  return std::tuple(a.ip.has_value(), a.up, a.ip.value_or(0)) > std::tuple(b.ip.has_value(), b.up, b.ip.value_or(0));
}

std::map<Key, Row> ReadRows(store::Tables t, Tbl table) {
  std::map<Key, Row> rows;
  auto rs = t.db->Query(
      "SELECT d.dev_name, i.int_name, i.ip, i.mask, i.next_hop_devname, i.next_hop_intname, i.int_status, "
      "i.nat_inside_int, i.nat_outside_int, i.in_acl_num, i.out_acl_num FROM " +
      t.T(table) + " i INNER JOIN " + t.T(Tbl::RoutDev) +
      " d ON d.dev_no = i.ref ORDER BY d.dev_name, i.int_name, i.ip, i.int_status");
  for (const auto& r : rs.rows) {
    Row row;
    row.dev = r[0].Text();
    row.name = r[1].Text();
    row.ip = AddressOf(r[2]);
    row.mask = AddressOf(r[3]);
    if (!row.ip || !row.mask) row.ip.reset(), row.mask.reset();
    row.peerDev = r[4].Text();
    row.peerName = r[5].Text();
    row.up = r[6].Flag();
    row.natIn = r[7].Flag();
    row.natOut = r[8].Flag();
    row.inAcl = AclNumber(r[9]);
    row.outAcl = AclNumber(r[10]);
    Key k = KeyOf(row.dev, row.name);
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
  for (const auto& r :
       t.db->Query("SELECT dev_name, dev_no FROM " + t.T(Tbl::RoutDev) + " ORDER BY dev_name, dev_no").rows)
    names.emplace(common::ToLower(r[0].Text()), std::pair(r[0].Text(), r[1].Int()));
  std::map<std::string, store::DeviceKind> kinds;
  for (const auto& r : t.db->Query("SELECT Device_Name, \"index\" FROM device ORDER BY Device_Name, \"index\"").rows)
    kinds.emplace(common::ToLower(r[0].Text()), store::ParseDeviceKind(r[1].Text()));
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

  // Interfaces: the RIP table holds every interface. Which processes run on
  // them follows from the routers' statements (WorkOutRouting).
  auto rows = ReadRows(t, Tbl::RouteIp);
  std::map<Key, IfaceId> ids;
  const tables::InterfaceCatalogue catalogue(t);
  n.interfaces.reserve(rows.size() + n.devices.size());  // and a management interface per switch
  for (const auto& [key, row] : rows) {
    auto dev = n.byName.find(key.first);
    if (dev == n.byName.end()) continue;
    Interface f;
    f.id = static_cast<IfaceId>(n.interfaces.size());
    f.device = dev->second;
    f.name = row.name;
    f.kind = catalogue.KindOf(row.dev, row.name);
    f.address = row.ip;
    f.mask = row.mask.value_or(0);
    f.up = row.up;
    f.inAcl = row.inAcl;
    f.outAcl = row.outAcl;
    f.natInside = row.natIn;
    f.natOutside = row.natOut;
    ids.emplace(key, f.id);
    n.devices[static_cast<std::size_t>(f.device)].interfaces.push_back(f.id);
    n.interfaces.push_back(std::move(f));
  }
  // Cables and sub-interfaces.
  for (const auto& [key, row] : rows) {
    auto self = ids.find(key);
    if (self == ids.end()) continue;
    Interface& f = n.interfaces[static_cast<std::size_t>(self->second)];
    if (!IsMarker(row.peerDev) && !IsMarker(row.peerName)) {
      auto peer = ids.find(KeyOf(row.peerDev, row.peerName));
      if (peer != ids.end()) f.peer = peer->second;
    }
    auto dot = row.name.find('.');
    if (dot != std::string::npos) {
      auto main = ids.find(KeyOf(row.dev, row.name.substr(0, dot)));
      if (main != ids.end()) f.main = main->second;
    }
  }

  // Per device: gateway, switch ports and VLAN interfaces.
  store::RouterVariables vars(*t.db, t.set);
  auto var = [&](const std::string& name, const std::string& dev) { return vars.Get(name, dev).value_or(""); };
  for (Device& d : n.devices) {
    d.gateway = common::ParseIpv4(var("default_gateway", d.name));
    if (d.kind == store::DeviceKind::Switch) AddSwitchInterfaces(n, d.id, vars);
  }

  for (const Interface& f : n.interfaces)
    if (f.address) n.byAddress.emplace(*f.address, f.id);
  // Router ids go by the interfaces that are up, so the lines come first.
  WorkOutLines(n, tables::ReadLineSettings(t));
  WorkOutRouting(t, n);

  // Access lists: a list number names one list per device.
  std::map<long long, DeviceId> byNumber;
  for (const Device& d : n.devices) byNumber.emplace(d.number, d.id);
  for (const auto& r :
       t.db->Query("SELECT accesslist_num, ref_devce, ip, wildcard_mask, deny FROM access_list ORDER BY rowid").rows) {
    auto dev = byNumber.find(r[1].Int());
    if (dev == byNumber.end()) continue;
    AclEntry e;
    e.any = common::IEquals(r[2].Text(), "any");
    e.address = common::ParseIpv4(r[2].Text()).value_or(0);
    e.wildcard = common::ParseIpv4(r[3].Text()).value_or(0);
    e.deny = r[4].IsNull() || r[4].Flag();
    if (!e.any && !common::IsIpv4(r[2].Text())) continue;
    n.accessLists[Network::AclKey(dev->second, r[0].Int())].push_back(e);
  }

  // NAT: static translations and pools of each router.
  for (const auto& r :
       t.db->Query("SELECT d.dev_name, n.inside_local, n.inside_global FROM " + t.T(Tbl::NatDev) + " d INNER JOIN " +
                   t.T(Tbl::NatInout) + " n ON d.dev_no = n.ref ORDER BY d.dev_name, n.inside_local, n.inside_global")
           .rows) {
    const Device* d = n.FindDevice(r[0].Text());
    auto local = common::ParseIpv4(r[1].Text()), global = common::ParseIpv4(r[2].Text());
    if (d && local && global) n.nat[d->id].statics.push_back({*local, *global});
  }
  for (const auto& r : t.db->Query("SELECT dev_ref, beg_in_global, end_in_global, accesslist_num FROM nat_pool "
                                   "ORDER BY dev_ref, pool_name, beg_in_global")
                           .rows) {
    auto dev = byNumber.find(r[0].Int());
    auto first = common::ParseIpv4(r[1].Text()), last = common::ParseIpv4(r[2].Text());
    if (dev == byNumber.end() || !first || !last || *last < *first) continue;
    n.nat[dev->second].pools.push_back({*first, *last, r[3].Int()});
  }

  BuildSegments(n);
  return n;
}

}  // namespace net
