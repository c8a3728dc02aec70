#include "commands/routing/OspfAreas.h"

#include <algorithm>
#include <optional>

#include "commands/DeviceRows.h"
#include "commands/RouterId.h"
#include "commands/routing/OspfBackbone.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/Markers.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

// The console's message for a device the tables do not know.
std::string UnknownDevice(store::Session& s) {
  std::string saved = s.CmdResponse;
  RefuseUnknownDevice(s);
  std::string text = s.CmdResponse;
  s.CmdResponse = saved;
  return text;
}

bool HasInterfaceInArea(store::Session& s, long long no, long long area) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::OspfIp) + " WHERE ref = ? AND int_area_num = ?", {no, area})
      .has_value();
}

// The far end of a virtual link: the other router whose id, as show ip
// ospf displays it, is `routerId`; failing that (an id held from an address
// since replaced), the router owning the address when it is that router's
// highest address. Empty when no router answers to the id.
std::string FarRouter(store::Session& s, const std::string& routerId) {
  for (const auto& r : s.db->Query("SELECT dev_name FROM " + s.T(Tbl::OspfDev) + " WHERE dev_name <> ? ORDER BY rowid",
                                   {s.CurDeviceColumn})
                           .rows)
    if (RouterIdOf(s, r[0].Text()) == routerId) return r[0].Text();
  const std::string join =
      " FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) + " i ON d.dev_no = i.ref";
  auto owner = s.db->Scalar("SELECT d.dev_name" + join + " WHERE d.dev_name <> ? AND i.ip = ? ORDER BY i.rowid",
                            {s.CurDeviceColumn, routerId});
  if (!owner) return "";
  std::string far = owner->Text();
  for (auto& r : s.db->Query("SELECT i.ip" + join + " WHERE d.dev_name = ?", {far}).rows)
    if (common::RouterIdOutranks(r[0].Text(), routerId)) return "";
  return far;
}

}  // namespace

std::string ConfigStubArea(store::Session& s, long long area, const std::string& type) {
  if (area == 0) return kBackboneNotStub;
  common::Transaction unit(*s.db);
  long long no = RoutingDeviceNumber(s);
  if (no == 0) return UnknownDevice(s);
  const std::string& ospf = s.T(Tbl::OspfIp);
  s.db->Exec("UPDATE " + ospf + " SET int_area_type = ? WHERE int_area_num = ? AND ref = ?", {type, area, no});
  s.db->Exec("UPDATE " + ospf + " SET nxt_int_area_type = ? WHERE nxt_int_area_num = ? AND next_hop_devname = ?",
             {type, area, s.CurDeviceColumn});
  unit.Commit();
  return "";
}

std::optional<VirtualLinkEnds> CheckVirtualLink(store::Session& s, long long area, const std::string& routerId) {
  const std::string& ospf = s.T(Tbl::OspfIp);
  long long no = RoutingDeviceNumber(s);
  if (no == 0 || !HasInterfaceInArea(s, no, area)) return std::nullopt;
  std::string far = FarRouter(s, routerId);
  if (far.empty()) return std::nullopt;
  long long farNo = RoutingDeviceNumber(s, far);
  if (farNo == 0 || !HasInterfaceInArea(s, farNo, area)) return std::nullopt;

  // The pair's router on the backbone: the first area-0 interface of the two.
  auto backbone =
      s.db->Scalar("SELECT ref FROM " + ospf + " WHERE ref IN (?, ?) AND int_area_num = 0 ORDER BY rowid", {farNo, no});
  if (!backbone) return std::nullopt;
  return VirtualLinkEnds{no, farNo, backbone->Int(), far};
}

void PutVirtualLinkInForce(store::Session& s, long long area, const std::string& routerId,
                           const VirtualLinkEnds& ends) {
  const std::string& ospf = s.T(Tbl::OspfIp);
  // The areas of the router off the backbone reach it through the link.
  long long beyond = ends.backbone == ends.no ? ends.farNo : ends.no;
  for (auto& r : s.db->Query("SELECT DISTINCT int_area_num FROM " + ospf +
                                 " WHERE ref = ? AND int_area_num NOT IN (0, -1) ORDER BY int_area_num",
                             {beyond})
                     .rows)
    MarkAreaJoined(s, r[0].Int());

  const std::string& dev = s.T(Tbl::OspfDev);
  s.db->Exec("UPDATE " + dev + " SET virtual_link = 1, transit_area = ?, vlink_to_router = ? WHERE dev_name = ?",
             {area, routerId, s.CurDeviceColumn});
  std::string ownId = RouterIdOf(s, s.CurDeviceColumn);
  s.db->Exec("UPDATE " + dev + " SET virtual_link = 1, transit_area = ?, vlink_to_router = ? WHERE dev_name = ?",
             {area, ownId.empty() ? std::string(store::kUnassignedMarker) : ownId, ends.far});
}

bool IsStubTransitArea(store::Session& s, long long area) {
  return s.db
      ->Scalar("SELECT 1 FROM " + s.T(Tbl::OspfIp) +
                   " WHERE int_area_num = ? AND int_area_type COLLATE BINARY IN ('S', 'T')",
               {area})
      .has_value();
}

std::string ConfigVirtualLink(store::Session& s, long long area, const std::string& routerId) {
  if (IsStubTransitArea(s, area)) return kStubNotTransit;
  common::Transaction unit(*s.db);
  if (RoutingDeviceNumber(s) == 0) return UnknownDevice(s);
  auto ends = CheckVirtualLink(s, area, routerId);
  if (!ends) return "";

  auto& pending = s.VirtualLinkList;
  auto waiting = std::find(pending.begin(), pending.end(), ends->far + s.CurDeviceColumn);
  if (waiting == pending.end()) {
    // The far router has not asked yet: this request waits for it.
    if (pending.empty() || !pending.back().empty()) pending.emplace_back();
    pending.back() = s.CurDeviceColumn + ends->far;
    unit.Commit();
    return "";
  }
  PutVirtualLinkInForce(s, area, routerId, *ends);
  pending.erase(waiting);
  if (pending.empty()) pending.emplace_back();
  unit.Commit();
  return "";
}

}  // namespace commands::ModRoutSim
