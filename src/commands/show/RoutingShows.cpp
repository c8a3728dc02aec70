// show ip route, show ip ospf (neighbor, database) and show ip nat
// translations, read from the OSPF and NAT tables in force.
#include <string>
#include <vector>

#include "commands/routing/OspfAreaRule.h"
#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Current.h"
#include "net/tables/RouterIds.h"
#include "store/Markers.h"

namespace commands::show {

using store::Session;
using store::Tbl;

namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The device's rows of the OSPF interface table, with `where` added (fixed
// text of the caller's; values in `params` after the device name).
common::Recordset OspfRows(Session& s, const std::string& device, const std::string& where,
                           common::Params params = {}) {
  params.insert(params.begin(), device);
  return s.db->Query("SELECT d.device_id, d.virtual_link, i.* FROM " + s.T(Tbl::OspfDev) + " d INNER JOIN " +
                         s.T(Tbl::OspfIp) + " i ON d.dev_no = i.ref WHERE d.dev_name = ?" + where +
                         " ORDER BY d.rowid, i.rowid",
                     params);
}

// The status of the interface that holds `address`. A next hop that is no
// address, or that no interface holds, leads nowhere.
bool InterfaceUp(Session& s, const std::string& address) {
  if (!common::IsIpv4(address)) return false;
  auto status = s.db->Scalar("SELECT int_status FROM " + s.T(Tbl::RouteIp) + " WHERE ip = ? ORDER BY rowid", {address});
  return status && status->Flag();
}

OspfArea AreaOf(const common::Recordset& rows, std::size_t r) {
  return {rows.At(r, "int_area_num").Int(), rows.At(r, "int_area_type").Text(), rows.At(r, "con_to_backbone").Flag()};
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
  auto own = OspfRows(s, dev, " AND i.nw_protocol = 'o'");
  const int ip = own.ColumnIndex("ip"), mask = own.ColumnIndex("mask"), name = own.ColumnIndex("int_name"),
            status = own.ColumnIndex("int_status"), hop = own.ColumnIndex("next_hopip"),
            hopDev = own.ColumnIndex("next_hop_devname");
  for (std::size_t r = 0; r < own.size(); ++r) {
    if (own.At(r, status).Int() != 1) continue;
    std::string network = common::NetworkText(own.At(r, ip).Text(), own.At(r, mask).Text());
    if (!network.empty()) routes.push_back({network, store::kNotApplicableMarker, own.At(r, name).Text()});
  }
  const int area = own.ColumnIndex("int_area_num");
  for (std::size_t r = 0; r < own.size(); ++r) {
    const std::string nextHop = own.At(r, hop).Text();
    if (!InterfaceUp(s, nextHop)) continue;
    const std::string neighbour = own.At(r, hopDev).Text();
    // The neighbour runs OSPF on its end of the link, in the link's area.
    auto entry = OspfRows(s, neighbour, " AND i.ip = ? AND i.nw_protocol = 'o'", {nextHop});
    if (entry.Empty() || entry.At(0, area).Int() != own.At(r, area).Int()) continue;
    const OspfArea linkArea = AreaOf(entry, 0);
    const bool virtualLink = entry.At(0, "virtual_link").Flag();
    auto far =
        OspfRows(s, neighbour, " AND i.nw_protocol = 'o' AND i.int_status = 1 AND i.next_hop_devname <> ?", {dev});
    for (std::size_t f = 0; f < far.size(); ++f) {
      // Its other networks by the area rule a ping follows through it.
      if (!OspfAreasJoin(linkArea, AreaOf(far, f), virtualLink)) continue;
      std::string network = common::NetworkText(far.At(f, ip).Text(), far.At(f, mask).Text());
      if (!network.empty()) routes.push_back({network, nextHop, own.At(r, name).Text()});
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

  const std::string join = " FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) +
                           " i ON d.dev_no = i.ref WHERE d.dev_name = ?";
  auto areas = s.db->Query("SELECT DISTINCT i.int_area_num" + join + " AND i.int_area_num <> -1 ORDER BY 1",
                           {s.CurDeviceColumn});
  if (areas.Empty()) return;

  // Each area's interfaces; the type of its last interface is the area's.
  struct Area {
    std::string number, type;
    std::size_t interfaces = 0;
  };
  std::vector<Area> list;
  int normal = 0, stub = 0;
  for (const auto& area : areas.rows) {
    auto rows = s.db->Query("SELECT i.int_area_type" + join + " AND i.int_area_num = ? ORDER BY d.rowid, i.rowid",
                            {s.CurDeviceColumn, area[0]});
    std::string type = rows.Empty() ? std::string() : rows.rows.back()[0].Text();
    if (type == "N") ++normal;
    if (type == "S" || type == "T") ++stub;  // a totally stubby area is a stub area
    list.push_back({area[0].Text(), type, rows.size()});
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
  auto first = OspfRows(s, dev, " AND i.nw_protocol = 'o'");
  const std::string routerId = first.Empty() ? std::string() : net::tables::RouterIdOf(s, dev);
  if (routerId.empty()) return;

  std::string text = "        OSPF Router with ID (" + routerId + ") (process ID 1)";
  auto areas =
      s.db->Query("SELECT DISTINCT i.int_area_num FROM " + s.T(Tbl::OspfDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) +
                      " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.nw_protocol = 'o' "
                      "ORDER BY 1",
                  {dev});
  const std::string upInArea = " AND i.int_area_num = ? AND i.int_status = 1 AND i.nw_protocol = 'o'";
  for (const auto& areaRow : areas.rows) {
    const common::Value area = areaRow[0];
    auto links = OspfRows(s, dev, upInArea, {area});
    if (!links.Empty()) {
      text +=
          AreaHead("                        Router Link States (Area ", area.Text()) + LinkLine(routerId, "         5");
      for (std::size_t r = 0; r < links.size(); ++r) {
        const std::string farInt = links.At(r, "next_hop_intname").Text();
        if (farInt.find("Ethernet") != std::string::npos) continue;
        const std::string farDev = links.At(r, "next_hop_devname").Text();
        auto far = OspfRows(s, farDev, " AND i.int_name = ?" + upInArea, {farInt, area});
        if (far.Empty()) continue;
        int count = 0;
        auto farLinks = OspfRows(s, farDev, upInArea, {area});
        for (std::size_t f = 0; f < farLinks.size(); ++f)
          count += farLinks.At(f, "int_name").Text().find("Serial") != std::string::npos ? 2 : 1;
        text += LinkLine(net::tables::RouterIdOf(s, farDev), Blanks(9) + std::to_string(count));
      }
    }
    auto ethernet = OspfRows(s, dev, upInArea + " AND i.int_name LIKE 'Ethernet%'", {area});
    if (!ethernet.Empty())
      text +=
          AreaHead("                        Net Link States (Area ", area.Text()) + LinkLine(routerId, "         5");
  }
  out.push_back(text);
}

void NatTranslations(Session& s, Scratch& out) {
  std::string text = "Pro    Inside global     Inside local      Outside local      Outside global";
  auto rows = s.db->Query("SELECT n.inside_global, n.inside_local, n.outside_local, n.outside_global FROM " +
                              s.T(Tbl::NatDev) + " d INNER JOIN " + s.T(Tbl::NatInout) +
                              " n ON d.dev_no = n.ref WHERE d.dev_name = ? ORDER BY d.rowid, n.rowid",
                          {s.CurDeviceColumn});
  auto shown = [](const common::Value& v) {
    return v.Text() == store::kUnassignedMarker ? "---" + Blanks(15) : v.Text();
  };
  for (const auto& r : rows.rows)
    text += CRLF + std::string("---") + Blanks(6) + shown(r[0]) + Blanks(4) + shown(r[1]) + Blanks(6) + shown(r[2]) +
            Blanks(7) + shown(r[3]);
  out.push_back(text);
}

}  // namespace commands::show
