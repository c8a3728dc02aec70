// show ip route, show ip ospf (neighbor, database) and show ip nat
// translations, read from the OSPF and NAT tables in force.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Current.h"
#include "net/tables/NatRows.h"
#include "store/Markers.h"

namespace commands::show {

using store::Session;

namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

struct Route {
  std::string network, nextHop, intName;
  long long cost = 0;
  bool Connected() const { return nextHop == store::kNotApplicableMarker; }
};

// First octet, first two or first three octets by the network's class;
// empty for class 0 and for 224 and above, which are never shown.
std::string ClassPrefix(const std::string& network, std::string& heading) {
  auto octets = common::Split(network, '.');
  long long first = 0;
  if (octets.size() != 4 || !common::ParseInt(octets[0], first)) return {};
  if (first >= 1 && first <= 127) {
    heading = ".0.0.0 is subnetted, ";
    return octets[0];
  }
  if (first >= 128 && first <= 191) {
    heading = ".0.0 is subnetted, ";
    return octets[0] + "." + octets[1];
  }
  if (first >= 192 && first <= 223) {
    heading = ".0 is subnetted, ";
    return octets[0] + "." + octets[1] + "." + octets[2];
  }
  return {};
}

// The router's connected networks (every interface that is up and
// addressed), then the OSPF routes the model holds for it, each by its cost.
std::vector<Route> RouteList(Session& s) {
  std::vector<Route> routes;
  const net::Model& m = net::CurrentModel(s);
  const net::Network& n = m.network;
  const net::Device* d = n.FindDevice(s.pos.CurDeviceColumn);
  if (!d) return routes;
  std::set<std::pair<net::Addr, net::Addr>> connected;
  for (net::IfaceId id : d->interfaces) {
    const net::Interface& f = n.iface(id);
    auto sub = f.subnet();
    if (!sub || !n.Usable(f) || f.switchPort) continue;
    connected.insert({sub->network, sub->mask});
    routes.push_back({common::FormatIpv4(sub->network), store::kNotApplicableMarker, f.name});
  }
  for (const net::Route& r : m.routing.RoutesOf(d->id, net::Protocol::Ospf)) {
    if (connected.count({r.subnet.network, r.subnet.mask}) || !r.via) continue;
    routes.push_back({common::FormatIpv4(r.subnet.network), common::FormatIpv4(*r.via), n.iface(r.out).name, r.metric});
  }
  return routes;
}

const char* const kRouteCodes =
    "Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP_\r\n"
    "D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area\r\n"
    "N1 - OSPF NSSA external type 1, N2 - OSPF NSSA external type 2\r\n"
    "E1 - OSPF external type 1, E2 - OSPF external type 2, E - EGP\r\n"
    "i - IS-IS, L1 - IS-IS level-1, L2 - IS-IS level-2, ia - IS-IS inter area\r\n"
    "* - candidate default, U - per-user static route, o - ODR\r\n"
    "P - periodic downloaded static route\r\n"
    "  \r\n"
    " Gateway of last rsort is not set\r\n"
    " ";

}  // namespace

void IpRoute(Session& s, Scratch& out) {
  // Routes grouped under their classful network, in the order each network
  // first appears; a second route to a subnet already listed (an equal-cost
  // way) continues that subnet's entry without repeating it.
  std::vector<std::string> order;
  std::map<std::string, std::pair<std::string, std::vector<const Route*>>> groups;
  const auto routes = RouteList(s);
  for (const auto& route : routes) {
    std::string heading;
    const std::string prefix = ClassPrefix(route.network, heading);
    if (prefix.empty()) continue;
    auto [group, added] = groups.try_emplace(prefix, heading, std::vector<const Route*>{});
    if (added) order.push_back(prefix);
    group->second.second.push_back(&route);
  }
  std::string text = kRouteCodes;
  for (const auto& prefix : order) {
    const auto& [heading, members] = groups.at(prefix);
    std::set<std::string> listed;
    std::string lines;
    for (const Route* r : members) {
      if (!listed.insert(r->network).second) {
        lines += r->Connected() ? CRLF + std::string("C           is directly connected, ") + r->intName
                                : CRLF + std::string("O") + Blanks(35) + "[110/" + std::to_string(r->cost) + "] via " +
                                      r->nextHop + ", 00:00:08, " + r->intName;
      } else {
        lines += r->Connected()
                     ? CRLF + std::string("C         ") + r->network + " is directly connected, " + r->intName
                     : CRLF + std::string("O         ") + r->network + "       [110/" + std::to_string(r->cost) +
                           "] via " + r->nextHop + ", 00:00:08, " + r->intName;
      }
    }
    text += std::string(CRLF) + CRLF + Blanks(5) + prefix + heading + std::to_string(listed.size()) + " subnets" +
            CRLF + lines;
  }
  out.push_back(text);
}

void IpOspf(Session& s, Scratch& out) {
  const net::Network& n = net::CurrentModel(s).network;
  const net::Device* d = n.FindDevice(s.pos.CurDeviceColumn);
  // Without a router id (no interface up with an address) the process
  // cannot start: a router shows no process that is not running.
  if (!d || d->routerId.empty()) return;

  // Each area's interfaces where OSPF runs; the area's type as the router
  // declared it.
  struct Area {
    std::size_t interfaces = 0;
    net::AreaType type = net::AreaType::Normal;
  };
  std::map<long long, Area> areas;
  for (net::IfaceId id : d->interfaces) {
    const net::Interface& f = n.iface(id);
    if (!f.covered[net::Index(net::Protocol::Ospf)] || !f.area) continue;
    Area& area = areas[*f.area];
    ++area.interfaces;
    area.type = f.areaType;
  }
  if (areas.empty()) return;
  int normal = 0, stub = 0;
  for (const auto& [number, area] : areas) ++(area.type == net::AreaType::Normal ? normal : stub);

  std::string text = "Routing Process \"OSPF 1\" with ID " + d->routerId + CRLF +
                     "Supports only single TOS(TOS0) routes " + CRLF + "...." + CRLF +
                     "Number of areas in this router is " + std::to_string(areas.size()) + "." + "   " +
                     std::to_string(normal) + " normal " + std::to_string(stub) + " stub 0 nssa";
  for (const auto& [number, area] : areas) {
    const char* type = area.type == net::AreaType::Stub            ? "Stub"
                       : area.type == net::AreaType::TotallyStubby ? "Totally Stub"
                                                                   : "Normal";
    const std::string indent = CRLF + Blanks(8);
    text += CRLF + std::string("    Area ") + std::to_string(number) + indent +
            "Number of interfaces in this area is " + std::to_string(area.interfaces) + indent + "It is a " + type +
            " area" + indent + "Area has no authentication" + indent + "......";
  }
  out.push_back(text);
}

// The neighbours by the one adjacency rule that routes and pings follow.
void OspfNeighbors(Session& s, Scratch& out) {
  std::string text = "Neighbor ID       pri   State        Dead Time      Address         Interface   ";
  const net::Model& m = net::CurrentModel(s);
  if (const net::Device* d = m.network.FindDevice(s.pos.CurDeviceColumn))
    for (const net::Adjacency& a : m.routing.Neighbours(d->id, net::Protocol::Ospf)) {
      const net::Interface& far = m.network.iface(a.remote);
      text += CRLF + m.network.device(far.device).routerId + "       1    " + "FULL        00:00:36          " +
              common::FormatIpv4(*far.address) + Blanks(4) + m.network.iface(a.local).name;
    }
  out.push_back(text);
}

namespace {

std::string AreaHead(const std::string& words, const std::string& area) {
  return CRLF + std::string(" ") + CRLF + " " + words + area + ")" + CRLF + " " + CRLF + " " +
         "Link ID               ADV Router        Age         Seq#              Checksum      Link Count";
}

std::string LinkLine(const std::string& id, const std::string& count) {
  return CRLF + id + Blanks(7) + id + "         128" + "          0x80000007    0XCEFF" + count;
}

}  // namespace

void OspfDatabase(Session& s, Scratch& out) {
  const net::Model& m = net::CurrentModel(s);
  const net::Network& n = m.network;
  const net::Device* d = n.FindDevice(s.pos.CurDeviceColumn);
  if (!d || d->routerId.empty()) return;
  auto ospf = [&](const net::Interface& f) { return f.covered[net::Index(net::Protocol::Ospf)] && f.area; };
  std::set<long long> areas;
  for (net::IfaceId id : d->interfaces)
    if (ospf(n.iface(id))) areas.insert(*n.iface(id).area);
  if (areas.empty()) return;

  const std::string& routerId = d->routerId;
  std::string text = "        OSPF Router with ID (" + routerId + ") (process ID 1)";
  auto upIn = [&](const net::Device& dev, long long area) {
    std::vector<const net::Interface*> links;
    for (net::IfaceId id : dev.interfaces) {
      const net::Interface& f = n.iface(id);
      if (ospf(f) && *f.area == area && n.Usable(f)) links.push_back(&f);
    }
    return links;
  };
  for (long long area : areas) {
    const std::string number = std::to_string(area);
    const auto links = upIn(*d, area);
    if (!links.empty()) {
      text += AreaHead("                        Router Link States (Area ", number) + LinkLine(routerId, "         5");
      for (const net::Adjacency& a : m.routing.Neighbours(d->id, net::Protocol::Ospf)) {
        const net::Interface& far = n.iface(a.remote);
        if (n.iface(a.local).area != area || net::IsEthernet(far.kind)) continue;
        int count = 0;
        for (const net::Interface* f : upIn(n.device(far.device), area))
          count += f->kind == net::InterfaceKind::Serial ? 2 : 1;
        text += LinkLine(n.device(far.device).routerId, Blanks(9) + std::to_string(count));
      }
    }
    bool ethernet = std::any_of(links.begin(), links.end(),
                                [](const net::Interface* f) { return f->kind == net::InterfaceKind::Ethernet; });
    if (ethernet)
      text += AreaHead("                        Net Link States (Area ", number) + LinkLine(routerId, "         5");
  }
  out.push_back(text);
}

void NatTranslations(Session& s, Scratch& out) {
  std::string text = "Pro    Inside global     Inside local      Outside local      Outside global";
  auto shown = [](const std::optional<std::string>& v) { return v ? *v : "---" + Blanks(15); };
  if (auto n = net::tables::NatDeviceNumber(s.Tables(), s.pos.CurDeviceColumn))
    for (const auto& r : net::tables::NatStatics(s.Tables(), *n))
      text += CRLF + std::string("---") + Blanks(6) + shown(r.insideGlobal) + Blanks(4) + shown(r.insideLocal) +
              Blanks(6) + shown(r.outsideLocal) + Blanks(7) + shown(r.outsideGlobal);
  out.push_back(text);
}

}  // namespace commands::show
