#include "commands/routing/OspfAreas.h"

#include <algorithm>
#include <optional>

#include "commands/DeviceRows.h"
#include "net/Current.h"
#include "net/tables/DeviceRows.h"

namespace commands::routing {

namespace {

// The console's message for a device the tables do not know.
std::string UnknownDevice(store::Session& s) {
  std::string saved = s.CmdResponse;
  RefuseUnknownDevice(s);
  std::string text = s.CmdResponse;
  s.CmdResponse = saved;
  return text;
}

bool InArea(const net::Network& n, const net::Device& d, long long area) {
  return std::any_of(d.interfaces.begin(), d.interfaces.end(), [&](net::IfaceId id) {
    const net::Interface& f = n.iface(id);
    return f.covered[net::Index(net::Protocol::Ospf)] && f.area == area;
  });
}

bool StubArea(const net::Network& n, long long area) {
  return std::any_of(n.interfaces.begin(), n.interfaces.end(),
                     [&](const net::Interface& f) { return f.area == area && f.areaType != net::AreaType::Normal; });
}

// The far router of a virtual link the console's router asks for, when the
// link can stand: both routers in the transit area, the id the far
// router's, one of the two on the backbone.
std::optional<std::string> FarEnd(const net::Network& n, const net::Device& own, long long area,
                                  const std::string& routerId) {
  if (!InArea(n, own, area)) return std::nullopt;
  auto far = std::find_if(n.devices.begin(), n.devices.end(),
                          [&](const net::Device& d) { return d.id != own.id && d.routerId == routerId; });
  if (far == n.devices.end() || !InArea(n, *far, area)) return std::nullopt;
  if (!InArea(n, own, 0) && !InArea(n, *far, 0)) return std::nullopt;
  return far->name;
}

}  // namespace

std::string ConfigStubArea(store::Session& s, long long area, const std::string& /*type*/) {
  if (area == 0) return kBackboneNotStub;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), s.pos.CurDeviceColumn)) return UnknownDevice(s);
  return "";
}

std::string ConfigVirtualLink(store::Session& s, long long area, const std::string& routerId) {
  const net::Network& n = net::CurrentModel(s).network;
  if (StubArea(n, area)) return kStubNotTransit;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), s.pos.CurDeviceColumn)) return UnknownDevice(s);
  const net::Device* own = n.FindDevice(s.pos.CurDeviceColumn);
  auto far = own ? FarEnd(n, *own, area, routerId) : std::nullopt;
  if (!far) return "";

  auto& pending = s.VirtualLinkList;
  auto waiting = std::find(pending.begin(), pending.end(), *far + s.pos.CurDeviceColumn);
  if (waiting == pending.end())
    pending.push_back(s.pos.CurDeviceColumn + *far);  // waits for the far router's request
  else
    pending.erase(waiting);
  return "";
}

}  // namespace commands::routing
