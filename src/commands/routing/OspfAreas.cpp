/*
 * Checks OSPF area commands before they are kept and returns the console's refusal text, or empty
 * text to accept. The area rule is tested before the device, so a line both refuse gets the area
 * message.
 */
#include "commands/routing/OspfAreas.h"

#include <algorithm>

#include "commands/DeviceRows.h"
#include "net/Current.h"
#include "net/tables/DeviceRows.h"

namespace commands::routing {

namespace {

// The console's message for a device the tables do not know.
std::string UnknownDevice(store::Session& s, const std::string& device) {
  // The refusal is made into text and then `CmdResponse` is restored, so the caller alone decides
  // what the console prints.
  std::string saved = s.CmdResponse;
  RefuseUnknownDevice(s, device);
  std::string text = s.CmdResponse;
  s.CmdResponse = saved;
  return text;
}

// The area is taken as stub when any interface in it, on any device of the model, has a type other
// than normal.
bool StubArea(const net::Network& n, long long area) {
  return std::any_of(n.interfaces.begin(), n.interfaces.end(),
                     [&](const net::Interface& f) { return f.area == area && f.areaType != net::AreaType::Normal; });
}

}  // namespace

std::string ConfigStubArea(store::Session& s, const std::string& device, long long area) {
  // Area 0 is refused even on a router the tables do not know.
  if (area == 0) return kBackboneNotStub;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device)) return UnknownDevice(s, device);
  return "";
}

std::string ConfigVirtualLink(store::Session& s, const std::string& device, long long area) {
  if (StubArea(net::CurrentModel(s).network, area)) return kStubNotTransit;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device)) return UnknownDevice(s, device);
  return "";
}

}  // namespace commands::routing
