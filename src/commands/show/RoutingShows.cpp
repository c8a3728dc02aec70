// show ip route, show ip ospf (and its database) and show ip nat
// translations: the routing table as the network model holds it, the OSPF
// process and its link-state databases, and the NAT translations.
#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Classful.h"
#include "net/Current.h"
#include "net/OspfDatabase.h"
#include "net/tables/NatRows.h"
#include "store/Markers.h"

namespace commands::show {

using store::Session;

namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The router's routing table as a router prints it. Blank lines hold one
// blank, as the hand-off drops empty ones.
const char* const kRouteCodes =
    "Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP\r\n"
    "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area\r\n"
    "       N1 - OSPF NSSA external type 1, N2 - OSPF NSSA external type 2\r\n"
    "       E1 - OSPF external type 1, E2 - OSPF external type 2, E - EGP\r\n"
    "       i - IS-IS, L1 - IS-IS level-1, L2 - IS-IS level-2, ia - IS-IS inter area\r\n"
    "       * - candidate default, U - per-user static route, o - ODR\r\n"
    "       P - periodic downloaded static route\r\n"
    " ";

int MaskLength(net::Addr mask) { return std::popcount(mask); }

// The mask of the address's class: A /8, B /16, C /24 (and a whole address
// beyond them).
net::Addr ClassfulMask(net::Addr a) {
  const auto major = net::MajorNetwork(a);
  return major ? major->mask : 0xFFFFFFFFu;
}

std::string Code(const net::Route& r) {
  switch (r.source) {
    case net::RouteSource::Connected:
      return "C";
    case net::RouteSource::Rip:
      return "R";
    case net::RouteSource::Eigrp:
      return "D";
    case net::RouteSource::Ospf:
      break;
  }
  // The default route is the candidate default, starred.
  return std::string(r.subnet.mask == 0 ? "O*" : "O ") + (r.interArea ? "IA" : "");
}

// One route: its code in a field of `width`, the network, and each
// equal-cost way, the later ones under the first.
std::string RouteLines(const net::Network& n, const net::Route& r, std::size_t width, bool withMask) {
  std::string code = Code(r);
  while (!code.empty() && code.back() == ' ') code.pop_back();
  std::string head = code + Blanks(width > code.size() ? width - code.size() : 1) +
                     common::FormatIpv4(r.subnet.network) +
                     (withMask ? "/" + std::to_string(MaskLength(r.subnet.mask)) : std::string()) + " ";
  // A summary of the router's own leads to Null0, in the timer style of
  // the learned routes.
  if (r.summary) return CRLF + head + "is a summary, 00:00:08, Null0";
  std::string text;
  for (std::size_t i = 0; i < r.paths.size(); ++i) {
    const net::NextHop& hop = r.paths[i];
    const std::string& name = n.iface(hop.out).name;
    std::string way;
    if (r.source == net::RouteSource::Connected) {
      way = "is directly connected, " + name;
    } else {
      const int distance = r.source == net::RouteSource::Eigrp ? 90 : r.source == net::RouteSource::Ospf ? 110 : 120;
      way = "[" + std::to_string(distance) + "/" + std::to_string(r.metric) + "] via " +
            common::FormatIpv4(hop.via.value_or(0)) + ", 00:00:08, " + name;
    }
    text += CRLF + (i == 0 ? head : Blanks(head.size())) + way;
  }
  return text;
}

}  // namespace

// Routes under their classful network: a network at its classful mask (or a
// shorter one, as the default route) on a line of its own; subnets under a
// heading, which gives their mask when they share one and the count of
// masks when they do not.
void IpRoute(Session& s, const std::string& device, Scratch& out) {
  const net::Model& m = net::CurrentModel(s);
  const net::Network& n = m.network;
  const net::Device* d = n.FindDevice(device);
  const std::vector<net::Route> table = d ? m.routing.TableOf(d->id) : std::vector<net::Route>{};

  std::string text = kRouteCodes;
  const auto gateway = std::find_if(table.begin(), table.end(), [](const net::Route& r) {
    return r.subnet.mask == 0 && !r.paths.empty() && r.Forwarded().via;
  });
  text += CRLF + std::string("Gateway of last resort is ") +
          (gateway == table.end() ? std::string("not set")
                                  : common::FormatIpv4(*gateway->Forwarded().via) + " to network 0.0.0.0") +
          CRLF + " ";

  // Keyed by the classful network, a supernet before the subnets of its address.
  std::map<std::pair<net::Addr, bool>, std::vector<const net::Route*>> entries;
  for (const net::Route& r : table) {
    const net::Addr classful = ClassfulMask(r.subnet.network);
    if (r.subnet.mask < classful)
      entries[{r.subnet.network, false}].push_back(&r);
    else
      entries[{r.subnet.network & classful, true}].push_back(&r);
  }
  for (const auto& [key, routes] : entries) {
    const bool classfulGroup = key.second;
    const net::Addr classful = ClassfulMask(key.first);
    if (!classfulGroup || (routes.size() == 1 && routes.front()->subnet.mask == classful)) {
      for (const net::Route* r : routes) text += RouteLines(n, *r, 5, true);
      continue;
    }
    std::set<net::Addr> masks;
    for (const net::Route* r : routes) masks.insert(r->subnet.mask);
    const std::string count = std::to_string(routes.size()) + " subnets";
    const bool variably = masks.size() > 1;
    text += CRLF + Blanks(5) + common::FormatIpv4(key.first) + "/" +
            std::to_string(MaskLength(variably ? classful : *masks.begin())) +
            (variably ? " is variably subnetted, " + count + ", " + std::to_string(masks.size()) + " masks"
                      : " is subnetted, " + count);
    for (const net::Route* r : routes) text += RouteLines(n, *r, 8, variably);
  }
  out.push_back(text);
}

void IpOspf(Session& s, const std::string& device, Scratch& out) {
  const net::Network& n = net::CurrentModel(s).network;
  const net::Device* d = n.FindDevice(device);
  // Without a router id (no interface up with an address) the process
  // cannot start: a router shows no process that is not running.
  if (!d || !d->routerId) return;

  // Each area's interfaces where OSPF runs; the area's type as the router
  // declared it.
  struct Area {
    std::size_t interfaces = 0;
    net::AreaType type = net::AreaType::Normal;
  };
  std::map<long long, Area> areas;
  for (net::IfaceId id : d->interfaces) {
    const net::Interface& f = n.iface(id);
    if (!net::OspfRunsOn(f)) continue;
    Area& area = areas[*f.area];
    ++area.interfaces;
    area.type = f.areaType;
  }
  if (areas.empty()) return;
  int normal = 0, stub = 0;
  for (const auto& [number, area] : areas) ++(area.type == net::AreaType::Normal ? normal : stub);

  std::string text = "Routing Process \"OSPF 1\" with ID " + common::FormatIpv4(*d->routerId) + CRLF +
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

namespace {

std::string AreaHead(const std::string& words, const std::string& area) {
  return CRLF + std::string(" ") + CRLF + " " + words + area + ")" + CRLF + " " + CRLF + " " +
         "Link ID               ADV Router        Age         Seq#              Checksum      Link Count";
}

std::string LinkLine(const std::string& id, const std::string& advertiser, const std::string& count) {
  return CRLF + id + Blanks(7) + advertiser + "         128" + "          0x80000007    0XCEFF" + count;
}

}  // namespace

// Each area's database as the model floods it: the router links, the
// networks their designated routers advertise, and the summaries border
// routers flood into the area.
void OspfDatabase(Session& s, const std::string& device, Scratch& out) {
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(device);
  if (!d || !d->routerId) return;
  const auto databases = net::DatabasesOf(m, d->id);
  if (databases.empty()) return;
  const std::string heading = Blanks(24);
  std::string text = "        OSPF Router with ID (" + common::FormatIpv4(*d->routerId) + ") (process ID 1)";
  for (const net::AreaDatabase& db : databases) {
    const std::string number = std::to_string(db.area);
    text += AreaHead(heading + "Router Link States (Area ", number);
    for (const net::RouterLsa& r : db.routers) {
      const std::string id = common::FormatIpv4(r.routerId);
      text += LinkLine(id, id, Blanks(9) + std::to_string(r.links));
    }
    if (!db.networks.empty()) text += AreaHead(heading + "Net Link States (Area ", number);
    for (const net::NetworkLsa& l : db.networks)
      text += LinkLine(common::FormatIpv4(l.address), common::FormatIpv4(l.routerId), "");
    if (!db.summaries.empty()) text += AreaHead(heading + "Summary Net Link States (Area ", number);
    for (const net::SummaryLsa& l : db.summaries)
      text += LinkLine(common::FormatIpv4(l.network), common::FormatIpv4(l.routerId), "");
  }
  out.push_back(text);
}

void NatTranslations(Session& s, const std::string& device, Scratch& out) {
  std::string text = "Pro    Inside global     Inside local      Outside local      Outside global";
  auto shown = [](const std::optional<std::string>& v) { return v ? *v : "---" + Blanks(15); };
  if (auto n = net::tables::NatDeviceNumber(s.Tables(), device))
    for (const auto& r : net::tables::NatStatics(s.Tables(), *n))
      text += CRLF + std::string("---") + Blanks(6) + shown(r.insideGlobal) + Blanks(4) + shown(r.insideLocal) +
              Blanks(6) + shown(r.outsideLocal) + Blanks(7) + shown(r.outsideGlobal);
  out.push_back(text);
}

}  // namespace commands::show
