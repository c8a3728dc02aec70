#include "commands/routing/NetworkCommand.h"

#include "commands/DeviceRows.h"
#include "commands/routing/NetworkMatch.h"
#include "commands/routing/OspfBackbone.h"
#include "common/Db.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

bool KnownProtocol(const std::string& letter) { return letter == "r" || letter == "e" || letter == "o"; }

Tbl InterfaceTable(const std::string& letter) {
  if (letter == "r") return Tbl::RouteIp;
  if (letter == "e") return Tbl::EigrpIp;
  return Tbl::OspfIp;
}

// An area reaches the backbone through a router that borders area 0, or
// because some router already joined it; a router entering area 0 joins
// every area it has.
void JoinBackbone(store::Session& s, long long no, long long area) {
  const std::string& ospf = s.T(Tbl::OspfIp);
  if (area != 0) {
    bool bordersBackbone =
        s.db->Scalar("SELECT 1 FROM " + ospf + " WHERE ref = ? AND int_area_num = 0", {no}).has_value();
    bool joinedElsewhere =
        s.db->Scalar("SELECT 1 FROM " + ospf + " WHERE int_area_num = ? AND con_to_backbone = 1", {area}).has_value();
    if (bordersBackbone || joinedElsewhere) MarkAreaJoined(s, area);
    return;
  }
  for (auto& r : s.db->Query("SELECT DISTINCT int_area_num FROM " + ospf +
                                 " WHERE ref = ? AND int_area_num <> -1 "
                                 "ORDER BY int_area_num",
                             {no})
                     .rows)
    MarkAreaJoined(s, r[0].Int());
}

void PutIntoArea(store::Session& s, long long no, const std::string& ip, long long area) {
  const std::string& ospf = s.T(Tbl::OspfIp);
  s.db->Exec("UPDATE " + ospf + " SET nw_protocol = 'o', int_area_num = ? WHERE ip = ? AND ref = ?", {area, ip, no});
  auto peer = s.db->Query(
      "SELECT next_hop_devname, next_hop_intname FROM " + ospf + " WHERE ip = ? AND ref = ? ORDER BY rowid LIMIT 1",
      {ip, no});
  if (!peer.Empty() && !IsUnassigned(peer.At(0, 0).Text()) && !IsUnassigned(peer.At(0, 1).Text())) {
    long long peerNo = RoutingDeviceNumber(s, peer.At(0, 0).Text());
    if (peerNo != 0)
      s.db->Exec("UPDATE " + ospf + " SET nxt_int_area_num = ? WHERE int_name = ? AND ref = ?",
                 {area, peer.At(0, 1).Text(), peerNo});
  }
  JoinBackbone(s, no, area);
}

// A NAT global address is advertised by the process whose network covers
// it; static addresses carry no mask, so RIP and EIGRP take their class.
void MarkStaticTranslations(store::Session& s, const std::string& address, const std::string& wildcard) {
  const std::string& letter = s.CurRouterProtocol;
  auto natNo = s.db->Scalar("SELECT dev_no FROM " + s.T(Tbl::NatDev) + " WHERE dev_name = ? ORDER BY rowid",
                            {s.CurDeviceColumn});
  if (!natNo || natNo->Int() == 0) return;
  const std::string& inout = s.T(Tbl::NatInout);
  for (auto [column, mark] : {std::pair{"inside_global", "in_gl_rprot"}, std::pair{"outside_global", "out_gl_rprot"}}) {
    auto rows =
        s.db->Query(std::string("SELECT DISTINCT ") + column + " FROM " + inout + " WHERE ref = ?", {natNo->Int()});
    for (auto& r : rows.rows) {
      std::string global = r[0].Text();
      bool covered = letter == "o" ? WildcardMatch(global, address, wildcard) : ClassfulMatch(global, address);
      if (covered)
        s.db->Exec("UPDATE " + inout + " SET " + mark + " = ? WHERE " + column + " = ? AND ref = ?",
                   {letter, global, natNo->Int()});
    }
  }
}

void MarkPools(store::Session& s, long long no, const std::string& address, const std::string& wildcard) {
  const std::string& letter = s.CurRouterProtocol;
  auto rows = s.db->Query("SELECT beg_in_global, subnet_mask FROM nat_pool WHERE dev_ref = ? ORDER BY rowid", {no});
  for (auto& r : rows.rows) {
    std::string begin = r[0].Text();
    bool covered = letter == "o" ? WildcardMatch(begin, address, wildcard) : NetworkCovers(begin, r[1].Text(), address);
    if (covered)
      s.db->Exec("UPDATE nat_pool SET glob_port = ? WHERE beg_in_global = ? AND dev_ref = ?", {letter, begin, no});
  }
}

}  // namespace

void ApplyNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard, long long area) {
  const std::string letter = s.CurRouterProtocol;
  if (!KnownProtocol(letter)) return;
  common::Transaction unit(*s.db);
  long long no = RoutingDeviceNumber(s);
  if (no == 0) return RefuseUnknownDevice(s);

  // Every process takes the interfaces and their masks from the RIP table.
  // Only the console's own router takes the marks: a network command never
  // enables a protocol on another router that happens to hold the address.
  auto interfaces = s.db->Query("SELECT ip, mask FROM " + s.T(Tbl::RouteIp) + " WHERE ref = ? ORDER BY rowid", {no});
  for (auto& r : interfaces.rows) {
    std::string ip = r[0].Text(), mask = r[1].Text();
    if (letter == "o") {
      if (WildcardMatch(ip, address, wildcard)) PutIntoArea(s, no, ip, area);
    } else if (NetworkCovers(ip, mask, address)) {
      s.db->Exec("UPDATE " + s.T(InterfaceTable(letter)) + " SET nw_protocol = ? WHERE ip = ? AND ref = ?",
                 {letter, ip, no});
    }
  }
  MarkStaticTranslations(s, address, wildcard);
  MarkPools(s, no, address, wildcard);
  unit.Commit();
}

void RemoveRoutingProtocol(store::Session& s) {
  const std::string letter = s.CurRouterProtocol;
  s.CurRouterProtocol.clear();
  if (!KnownProtocol(letter)) return;
  common::Transaction unit(*s.db);
  long long no = RoutingDeviceNumber(s);
  if (no == 0) return RefuseUnknownDevice(s);

  s.db->Exec("UPDATE " + s.T(InterfaceTable(letter)) + " SET nw_protocol = 'd' WHERE ref = ?", {no});
  // One mark column serves the three processes: only the marks of the
  // process removed go, so an address OSPF still advertises stays marked
  // when RIP is removed.
  const std::string& inout = s.T(Tbl::NatInout);
  s.db->Exec("UPDATE " + inout + " SET in_gl_rprot = 'd' WHERE ref = ? AND in_gl_rprot = ?", {no, letter});
  s.db->Exec("UPDATE " + inout + " SET out_gl_rprot = 'd' WHERE ref = ? AND out_gl_rprot = ?", {no, letter});
  s.db->Exec("UPDATE nat_pool SET glob_port = 'd' WHERE dev_ref = ? AND glob_port = ?", {no, letter});
  unit.Commit();
}

}  // namespace commands::ModRoutSim
