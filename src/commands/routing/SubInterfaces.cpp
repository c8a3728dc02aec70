#include "commands/routing/SubInterfaces.h"

#include "commands/DeviceRows.h"
#include "commands/InterfaceAddresses.h"
#include "commands/routing/FrameInterface.h"
#include "commands/routing/FrameRelayMaps.h"
#include "commands/routing/RoutingStatements.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

// The frame_map rows of the console's interface, reached from the device's
// name as the frame-relay tables number it.
std::string MapsOfInterface(const store::Session& s) {
  return " FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) +
         " i ON d.dev_no = i.ref INNER JOIN " + s.T(Tbl::FrameMap) +
         " m ON i.\"index\" = m.ref WHERE d.dev_name = ? AND i.int_name = ?";
}

bool RoutingRowExists(store::Session& s, const std::string& intName, long long ref) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ?", {intName, ref})
      .has_value();
}

bool SameSubnet(const std::string& a, const std::string& aMask, const std::string& b, const std::string& bMask) {
  auto x = common::ParseIpv4(a), xm = common::ParseIpv4(aMask), y = common::ParseIpv4(b), ym = common::ParseIpv4(bMask);
  return x && xm && y && ym && *xm == *ym && (*x & *xm) == (*y & *ym);
}

struct End {
  std::string dev, name, ip, mask;
};

// Makes `a` and `b` each other's link peer in the three routing tables.
// Whatever either was linked to before lets go of it: a sub-interface
// has one circuit.
void LinkEnds(store::Session& s, const End& a, const End& b) {
  for (auto t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp}) {
    const std::string& table = s.T(t);
    const std::string& dev = s.T(Tbl::RoutDev);
    for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}})
      s.db->Exec("UPDATE " + table +
                     " SET next_hop_devname = ?, next_hop_intname = ?, next_hopip = ?, next_hopmask = ? "
                     "WHERE next_hop_devname = ? AND next_hop_intname = ? AND NOT (int_name = ? AND ref IN "
                     "(SELECT dev_no FROM " +
                     dev + " WHERE dev_name = ?))",
                 {store::kUnassignedMarker, store::kUnassignedMarker, store::kUnassignedMarker,
                  store::kUnassignedMarker, end.dev, end.name, other.name, other.dev});
    for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}})
      s.db->Exec("UPDATE " + table +
                     " SET next_hop_devname = ?, next_hop_intname = ?, next_hopip = ?, next_hopmask = ? "
                     "WHERE int_name = ? AND ref IN (SELECT dev_no FROM " +
                     dev + " WHERE dev_name = ?)",
                 {other.dev, other.name, other.ip, other.mask, end.name, end.dev});
  }
}

// A typed sub-interface rides its main interface's cable: at the far end
// of that cable, the sub-interface on the same subnet is its peer, as a
// drawn network links the sub-interfaces it brings along.
// Answers the far device when a peer was found.
std::string LinkOverTheCable(store::Session& s, long long no, const std::string& sub, const std::string& address,
                             const std::string& mask) {
  const std::string& routeIp = s.T(Tbl::RouteIp);
  auto cable = s.db->Query(
      "SELECT next_hop_devname, next_hop_intname FROM " + routeIp + " WHERE int_name = ? AND ref = ? ORDER BY rowid",
      {s.CurIntName, no});
  if (cable.Empty() || IsUnassigned(cable.At(0, 0).Text()) || IsUnassigned(cable.At(0, 1).Text())) return "";
  std::string farDev = cable.At(0, 0).Text(), farMain = cable.At(0, 1).Text();
  long long farNo = RoutingDeviceNumber(s, farDev);
  if (farNo == 0) return "";
  auto subs = s.db->Query(
      "SELECT int_name, ip, mask FROM " + routeIp + " WHERE ref = ? AND int_name LIKE ? ESCAPE '\\' ORDER BY rowid",
      {farNo, common::LikeEscape(farMain) + ".%"});
  for (auto& r : subs.rows)
    if (SameSubnet(address, mask, r[1].Text(), r[2].Text())) {
      LinkEnds(s, {s.CurDeviceColumn, sub, address, mask}, {farDev, r[0].Text(), r[1].Text(), r[2].Text()});
      return farDev;
    }
  return "";
}

}  // namespace

bool HasSubInterfaces(store::Session& s) {
  return s.db->Scalar("SELECT 1" + MapsOfInterface(s) + " AND m.subint_num <> -1", {s.CurDeviceColumn, s.CurIntName})
      .has_value();
}

bool CanCreateSubInterface(store::Session& s) {
  auto ip = s.db->Scalar("SELECT i.ip FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::RouteIp) +
                             " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                         {s.CurDeviceColumn, s.CurIntName});
  bool addressed = ip && !IsUnassigned(ip->Text());
  bool mapped =
      s.db->Scalar("SELECT 1" + MapsOfInterface(s) + " AND m.subint_num = -1", {s.CurDeviceColumn, s.CurIntName})
          .has_value();
  return !addressed && !mapped;
}

void CreateSubInterface(store::Session& s) {
  common::Transaction unit(*s.db);
  long long no = RoutingDeviceNumber(s);
  long long index = FrameInterfaceIndex(s);
  if (no == 0 || index == 0 || s.CurSubIntNum < 1) {
    // Rows under number 0 would belong to no device and be made again at
    // every entry; the sub-interface is not entered at all.
    RefuseUnknownFrameInterface(s, s.CurIntName);
    s.Mode = store::ConsoleMode::Config;
    s.CurIntName.clear();
    s.CurIntContext = store::kNillMarker;
    s.CurSubIntNum = -1;
    return;
  }
  if (SubInterfaceRowExists(s, index, s.CurSubIntNum)) return;  // entered again unchanged

  s.db->Exec("INSERT INTO " + s.T(Tbl::FrameMap) + " (subint_num, ref) VALUES (?, ?)", {s.CurSubIntNum, index});
  // A loaded network may already hold the routing rows of a sub-interface
  // whose map row it lacks; they are not doubled.
  std::string name = SubInterfaceName(s);
  // It is up or down with its main interface, as "no shutdown" on the
  // main interface leaves it; its own "shutdown" takes it down alone.
  if (!RoutingRowExists(s, name, no)) {
    auto status =
        s.db->Scalar("SELECT int_status FROM " + s.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ? ORDER BY rowid",
                     {s.CurIntName, no});
    long long up = status ? status->Int() : 0;
    for (auto t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
      s.db->Exec("INSERT INTO " + s.T(t) +
                     " (nwnum, int_name, next_hop_devname, next_hop_intname, int_status, ref) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                 {store::kUnassignedMarker, name, store::kUnassignedMarker, store::kUnassignedMarker, up, no});
  }
  unit.Commit();
}

void SubInterfacesFollowMain(store::Session& s, bool mainUp) {
  long long no = RoutingDeviceNumber(s);
  if (no == 0) return;
  auto subs = s.db->Query("SELECT m.subint_num, m.shutdown" + MapsOfInterface(s) + " AND m.subint_num <> -1",
                          {s.CurDeviceColumn, s.CurIntName});
  for (auto& r : subs.rows)
    UpdateInterfaceRows(s, "int_status = ?", {mainUp && r[1].Int() != 0 ? 1 : 0}, s.CurIntName + "." + r[0].Text(), no);
}

bool MainInterfaceUp(store::Session& s) {
  auto status =
      s.db->Scalar("SELECT int_status FROM " + s.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ? ORDER BY rowid",
                   {s.CurIntName, RoutingDeviceNumber(s)});
  return status && status->Int() == 1;
}

bool IsSubintAddressAssigned(store::Session& s, const std::string& address) {
  // Unlike an interface's own test, the sub-interface's own routing row
  // counts: its address cannot be typed again.
  bool taken =
      s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::RouteIp) + " WHERE ip = ? COLLATE BINARY", {address}).has_value();

  for (auto& cell : store::RouterVariables(*s.db, s.tables).Row("FastEthernet1_ip_address"))
    if (cell.value == address) {
      taken = true;
      break;
    }

  auto rows = s.db->Query("SELECT d.dev_name, i.int_name, m.subint_num FROM " + s.T(Tbl::FrameDevice) +
                              " d INNER JOIN " + s.T(Tbl::FrameIp) + " i ON d.dev_no = i.ref INNER JOIN " +
                              s.T(Tbl::FrameMap) + " m ON i.\"index\" = m.ref WHERE m.subint_ip = ? COLLATE BINARY",
                          {address});
  for (auto& r : rows.rows)
    if (r[0].Text() != s.CurDeviceColumn || !common::IEquals(r[1].Text(), s.CurIntName) ||
        r[2].Text() != std::to_string(s.CurSubIntNum))
      taken = true;
  return taken;
}

void SetSubIntIpAddress(store::Session& s, const std::string& address, const std::string& mask) {
  if (!common::IsIpv4(address) || !common::IsIpv4(mask)) {
    s.cmd.CmdFound = false;
    return;
  }
  if (s.CurSubIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return;
  }
  common::Transaction unit(*s.db);
  long long index = FrameInterfaceIndex(s);
  std::string name = SubInterfaceName(s);
  if (index == 0) return RefuseUnknownFrameInterface(s, s.CurIntName);
  if (!SubInterfaceRowExists(s, index, s.CurSubIntNum)) return RefuseUnknownInterface(s, name);

  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) + " SET subint_ip = ?, subint_mask = ? WHERE ref = ? AND subint_num = ?",
             {address, mask, index, s.CurSubIntNum});
  // The routing rows, router id and link peer are an interface address's
  // like any other; the address routine works on CurIntName.
  std::string main = s.CurIntName;
  s.CurIntName = name;
  bool written = SetInterfaceAddress(s, address, mask);
  s.CurIntName = main;
  if (!written) return RefuseUnknownFrameInterface(s, name);  // the map row's address goes with the unit
  std::string far = LinkOverTheCable(s, RoutingDeviceNumber(s), name, address, mask);
  // The routing statements of both ends take the new address and link.
  ReleaseInterface(s, s.CurDeviceColumn, name);
  ReapplyRoutingStatements(s, s.CurDeviceColumn);
  if (!far.empty()) ReapplyRoutingStatements(s, far);
  unit.Commit();
}

void RemoveSubIntIpAddress(store::Session& s) {
  if (s.CurSubIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return;
  }
  common::Transaction unit(*s.db);
  long long index = FrameInterfaceIndex(s);
  if (index == 0) return RefuseUnknownFrameInterface(s, s.CurIntName);
  std::string name = SubInterfaceName(s);
  if (!SubInterfaceRowExists(s, index, s.CurSubIntNum)) return RefuseUnknownInterface(s, name);

  // Only the address goes: the sub-interface, its DLCI, its map and its
  // link to the peer stay, so the learner can address it again without
  // recabling anything.
  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) +
                 " SET subint_ip = ?, subint_mask = ? WHERE ref = ? AND "
                 "subint_num = ?",
             {store::kUnassignedMarker, store::kUnassignedMarker, index, s.CurSubIntNum});
  std::string main = s.CurIntName;
  s.CurIntName = name;
  bool removed = RemoveIpAddress(s);
  s.CurIntName = main;
  if (!removed) return RefuseUnknownDevice(s);
  ReleaseInterface(s, s.CurDeviceColumn, name);
  ReapplyRoutingStatements(s, s.CurDeviceColumn);
  unit.Commit();
}

}  // namespace commands::ModRoutSim
