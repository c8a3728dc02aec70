#include "commands/routing/OspfAreas.h"

#include <algorithm>
#include <optional>

#include "commands/DeviceRows.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/OspfAreaRows.h"
#include "net/tables/RouterIds.h"

namespace commands::routing {

namespace tables = net::tables;

namespace {

// The console's message for a device the tables do not know.
std::string UnknownDevice(store::Session& s) {
  std::string saved = s.CmdResponse;
  RefuseUnknownDevice(s);
  std::string text = s.CmdResponse;
  s.CmdResponse = saved;
  return text;
}

// The far end of a virtual link: the other router whose id, as show ip
// ospf displays it, is `routerId`; failing that (an id held from an address
// since replaced), the router owning the address when it is that router's
// highest address. Empty when no router answers to the id.
std::string FarRouter(store::Session& s, const std::string& routerId) {
  for (const std::string& router : tables::OspfRoutersOtherThan(s, s.CurDeviceColumn))
    if (net::tables::RouterIdOf(s, router) == routerId) return router;
  auto owner = tables::OspfAddressOwnerOtherThan(s, s.CurDeviceColumn, routerId);
  if (!owner) return "";
  for (const std::string& address : tables::OspfAddressesOf(s, *owner))
    if (common::RouterIdOutranks(address, routerId)) return "";
  return *owner;
}

}  // namespace

std::string ConfigStubArea(store::Session& s, long long area, const std::string& type) {
  if (area == 0) return kBackboneNotStub;
  common::Transaction unit(*s.db);
  auto noKnown = tables::RoutingDeviceNumber(s, s.CurDeviceColumn);
  if (!noKnown) return UnknownDevice(s);
  const long long no = *noKnown;
  tables::SetOspfAreaType(s, no, s.CurDeviceColumn, area,
                          type == "T" ? net::AreaType::TotallyStubby : net::AreaType::Stub);
  unit.Commit();
  return "";
}

std::optional<VirtualLinkEnds> CheckVirtualLink(store::Session& s, long long area, const std::string& routerId) {
  auto noKnown = tables::RoutingDeviceNumber(s, s.CurDeviceColumn);
  if (!noKnown || !tables::HasOspfInterfaceInArea(s, *noKnown, area)) return std::nullopt;
  const long long no = *noKnown;
  std::string far = FarRouter(s, routerId);
  if (far.empty()) return std::nullopt;
  auto farKnown = tables::RoutingDeviceNumber(s, far);
  if (!farKnown || !tables::HasOspfInterfaceInArea(s, *farKnown, area)) return std::nullopt;
  const long long farNo = *farKnown;

  // The pair's router on the backbone: the first area-0 interface of the two.
  auto backbone = tables::FirstBackboneRouter(s, farNo, no);
  if (!backbone) return std::nullopt;
  return VirtualLinkEnds{no, farNo, *backbone, far};
}

void PutVirtualLinkInForce(store::Session& s, long long area, const std::string& routerId,
                           const VirtualLinkEnds& ends) {
  // The areas of the router off the backbone reach it through the link.
  long long beyond = ends.backbone == ends.no ? ends.farNo : ends.no;
  for (long long joined : tables::OspfAreasOf(s, beyond))
    if (joined != 0) tables::MarkOspfAreaJoined(s, joined);

  tables::SetVirtualLink(s, s.CurDeviceColumn, area, routerId);
  std::string ownId = net::tables::RouterIdOf(s, s.CurDeviceColumn);
  tables::SetVirtualLink(s, ends.far, area, ownId.empty() ? std::nullopt : std::optional<std::string>(ownId));
}

bool IsStubTransitArea(store::Session& s, long long area) { return tables::OspfAreaDeclaredStub(s, area); }

std::string ConfigVirtualLink(store::Session& s, long long area, const std::string& routerId) {
  if (IsStubTransitArea(s, area)) return kStubNotTransit;
  common::Transaction unit(*s.db);
  if (!tables::RoutingDeviceNumber(s, s.CurDeviceColumn)) return UnknownDevice(s);
  auto ends = CheckVirtualLink(s, area, routerId);
  if (!ends) return "";

  auto& pending = s.VirtualLinkList;
  auto waiting = std::find(pending.begin(), pending.end(), ends->far + s.CurDeviceColumn);
  if (waiting == pending.end()) {
    // The far router has not asked yet: this request waits for it.
    pending.push_back(s.CurDeviceColumn + ends->far);
    unit.Commit();
    return "";
  }
  PutVirtualLinkInForce(s, area, routerId, *ends);
  pending.erase(waiting);
  unit.Commit();
  return "";
}

}  // namespace commands::routing
