// show ip route, show ip ospf (neighbor, database) and show ip nat
// translations, read from the OSPF and NAT tables in force.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commands/routing/OspfAreaRule.h"
#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Current.h"
#include "net/tables/InterfaceKinds.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/NatRows.h"
#include "net/tables/OspfInterfaceRows.h"
#include "net/tables/RouterIds.h"
#include "store/Markers.h"

namespace commands::show {

using store::Session;

namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

using net::tables::OspfInterfaceRow;

// The device's interfaces where OSPF runs, in table order.
std::vector<OspfInterfaceRow> OspfInterfaces(Session& s, const std::string& device) {
  std::vector<OspfInterfaceRow> rows;
  for (auto& row : net::tables::OspfInterfaceRows(s, device))
    if (row.ospf) rows.push_back(std::move(row));
  return rows;
}

OspfArea AreaOf(const OspfInterfaceRow& row) { return {row.area.value_or(-1), row.areaType, row.joinedToBackbone}; }

std::string NetworkOf(const OspfInterfaceRow& row) {
  return common::NetworkText(row.address.value_or(""), row.mask.value_or(""));
}

struct Route {
  std::string network, nextHop, intName;
  bool printed = false;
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

std::vector<Route> RouteList(Session& s) {
  std::vector<Route> routes;
  const std::string& dev = s.CurDeviceColumn;
  const auto own = OspfInterfaces(s, dev);
  for (const auto& row : own) {
    if (!row.up) continue;
    std::string network = NetworkOf(row);
    if (!network.empty()) routes.push_back({network, store::kNotApplicableMarker, row.name});
  }
  for (const auto& row : own) {
    // A next hop that is no address, or that no interface holds, leads nowhere.
    if (!row.nextHop || !common::IsIpv4(*row.nextHop) || !net::tables::AddressInterfaceUp(s, *row.nextHop)) continue;
    const auto theirs = OspfInterfaces(s, row.peerDevice);
    // The neighbour runs OSPF on its end of the link, in the link's area.
    auto entry = std::find_if(theirs.begin(), theirs.end(),
                              [&](const OspfInterfaceRow& t) { return t.address && *t.address == *row.nextHop; });
    if (entry == theirs.end() || entry->area != row.area) continue;
    const OspfArea linkArea = AreaOf(*entry);
    for (const auto& far : theirs) {
      if (!far.up || common::IEquals(far.peerDevice, dev)) continue;
      // Its other networks by the area rule a ping follows through it.
      if (!OspfAreasJoin(linkArea, AreaOf(far), entry->virtualLink)) continue;
      std::string network = NetworkOf(far);
      if (!network.empty()) routes.push_back({network, *row.nextHop, row.name});
    }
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
  std::string text = kRouteCodes;
  auto routes = RouteList(s);
  for (auto& entry : routes) {
    if (entry.printed) continue;
    std::string heading;
    const std::string prefix = ClassPrefix(entry.network, heading);
    if (prefix.empty()) continue;
    int subnets = 0;
    std::string lines;
    for (auto& other : routes) {
      std::string otherHeading;
      if (other.printed || ClassPrefix(other.network, otherHeading) != prefix) continue;
      bool seen = false;
      for (const auto& done : routes) seen = seen || (done.printed && done.network == other.network);
      if (seen) {
        lines += other.Connected() ? CRLF + std::string("C           is directly connected, ") + other.intName
                                   : CRLF + std::string("O") + Blanks(35) + "[110/324] via " + other.nextHop +
                                         ", 00:00:08, " + other.intName;
      } else {
        ++subnets;
        lines += other.Connected()
                     ? CRLF + std::string("C         ") + other.network + " is directly connected, " + other.intName
                     : CRLF + std::string("O         ") + other.network + "       [110/324] via " + other.nextHop +
                           ", 00:00:08, " + other.intName;
      }
      other.printed = true;
    }
    text +=
        std::string(CRLF) + CRLF + Blanks(5) + prefix + heading + std::to_string(subnets) + " subnets" + CRLF + lines;
  }
  out.push_back(text);
}

void IpOspf(Session& s, Scratch& out) {
  const std::string routerId = net::tables::RouterIdOf(s, s.CurDeviceColumn);

  const auto interfaces = net::tables::InterfaceAreasOfRouter(s, s.CurDeviceColumn);
  std::set<long long> areas;
  for (const auto& i : interfaces) areas.insert(i.area);
  if (areas.empty()) return;

  // Each area's interfaces; the type of its last interface is the area's.
  struct Area {
    std::string number, type;
    std::size_t interfaces = 0;
  };
  std::vector<Area> list;
  int normal = 0, stub = 0;
  for (long long number : areas) {
    Area area{std::to_string(number), "", 0};
    for (const auto& i : interfaces)
      if (i.area == number) {
        ++area.interfaces;
        area.type = i.type;
      }
    if (area.type == "N") ++normal;
    if (area.type == "S" || area.type == "T") ++stub;  // a totally stubby area is a stub area
    list.push_back(area);
  }

  std::string text = "Routing Process \"OSPF 1\" with ID " + routerId + CRLF +
                     "Supports only single TOS(TOS0) routes " + CRLF + "...." + CRLF +
                     "Number of areas in this router is " + std::to_string(areas.size()) + "." + "   " +
                     std::to_string(normal) + " normal " + std::to_string(stub) + " stub 0 nssa";
  for (const Area& area : list) {
    std::string type = area.type;
    if (type == "N")
      type = "Normal";
    else if (type == "S")
      type = "Stub";
    else if (type == "T")
      type = "Totally Stub";
    const std::string indent = CRLF + Blanks(8);
    text += CRLF + std::string("    Area ") + area.number + indent + "Number of interfaces in this area is " +
            std::to_string(area.interfaces) + indent + "It is a " + type + " area" + indent +
            "Area has no authentication" + indent + "......";
  }
  out.push_back(text);
}

// The neighbours by the one adjacency rule that routes and pings follow.
void OspfNeighbors(Session& s, Scratch& out) {
  std::string text = "Neighbor ID       pri   State        Dead Time      Address         Interface   ";
  const net::Model& m = net::CurrentModel(s);
  if (const net::Device* d = m.network.FindDevice(s.CurDeviceColumn))
    for (const net::Adjacency& a : m.routing.Neighbours(d->id, net::Protocol::Ospf)) {
      const net::Interface& far = m.network.iface(a.remote);
      text += CRLF + net::tables::RouterIdOf(s, m.network.device(far.device).name) + "       1    " +
              "FULL        00:00:36          " + common::FormatIpv4(*far.address) + Blanks(4) +
              m.network.iface(a.local).name;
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
  const std::string& dev = s.CurDeviceColumn;
  const auto own = OspfInterfaces(s, dev);
  const std::string routerId = own.empty() ? std::string() : net::tables::RouterIdOf(s, dev);
  if (routerId.empty()) return;
  const net::tables::InterfaceCatalogue catalogue(s);
  auto ethernet = [&](const std::string& device, const std::string& name) {
    return net::IsEthernet(catalogue.KindOf(device, name));
  };

  std::string text = "        OSPF Router with ID (" + routerId + ") (process ID 1)";
  std::set<long long> areas;
  for (const auto& row : own)
    if (row.area) areas.insert(*row.area);
  auto upIn = [](const std::vector<OspfInterfaceRow>& rows, long long area) {
    std::vector<const OspfInterfaceRow*> out;
    for (const auto& row : rows)
      if (row.up && row.area == area) out.push_back(&row);
    return out;
  };
  for (long long area : areas) {
    const std::string number = std::to_string(area);
    const auto links = upIn(own, area);
    if (!links.empty()) {
      text += AreaHead("                        Router Link States (Area ", number) + LinkLine(routerId, "         5");
      for (const OspfInterfaceRow* link : links) {
        if (ethernet(link->peerDevice, link->peerInterface)) continue;
        const auto farRows = OspfInterfaces(s, link->peerDevice);
        const auto farLinks = upIn(farRows, area);
        bool found = std::any_of(farLinks.begin(), farLinks.end(), [&](const OspfInterfaceRow* f) {
          return common::IEquals(f->name, link->peerInterface);
        });
        if (!found) continue;
        int count = 0;
        for (const OspfInterfaceRow* f : farLinks)
          count += catalogue.KindOf(link->peerDevice, f->name) == net::InterfaceKind::Serial ? 2 : 1;
        text += LinkLine(net::tables::RouterIdOf(s, link->peerDevice), Blanks(9) + std::to_string(count));
      }
    }
    bool onEthernet = std::any_of(links.begin(), links.end(), [&](const OspfInterfaceRow* row) {
      return catalogue.KindOf(dev, row->name) == net::InterfaceKind::Ethernet;
    });
    if (onEthernet)
      text += AreaHead("                        Net Link States (Area ", number) + LinkLine(routerId, "         5");
  }
  out.push_back(text);
}

void NatTranslations(Session& s, Scratch& out) {
  std::string text = "Pro    Inside global     Inside local      Outside local      Outside global";
  auto shown = [](const std::optional<std::string>& v) { return v ? *v : "---" + Blanks(15); };
  if (auto n = net::tables::NatDeviceNumber(s, s.CurDeviceColumn))
    for (const auto& r : net::tables::NatStatics(s, *n))
      text += CRLF + std::string("---") + Blanks(6) + shown(r.insideGlobal) + Blanks(4) + shown(r.insideLocal) +
              Blanks(6) + shown(r.outsideLocal) + Blanks(7) + shown(r.outsideGlobal);
  out.push_back(text);
}

}  // namespace commands::show
