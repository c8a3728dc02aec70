#include "commands/routing/NetworkCommand.h"

#include "commands/DeviceRows.h"
#include "commands/routing/RoutingStatements.h"
#include "net/tables/DeviceRows.h"

namespace commands::routing {

void ApplyNetworkCmd(store::Session& s, const std::string& device, const std::string& address,
                     const std::string& wildcard, long long area) {
  if (!s.pos.CurRouterProtocol) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device)) return RefuseUnknownDevice(s, device);
  KeepNetworkStatement(s, device, *s.pos.CurRouterProtocol, address, wildcard, area);
}

void RemoveNetworkCmd(store::Session& s, const std::string& device, const std::string& address,
                      const std::string& wildcard, long long area) {
  if (!s.pos.CurRouterProtocol) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device)) return RefuseUnknownDevice(s, device);
  ForgetNetworkStatement(s, device, *s.pos.CurRouterProtocol, address, wildcard, area);
}

void RemoveRoutingProtocol(store::Session& s, const std::string& device) {
  const auto p = s.pos.CurRouterProtocol;
  s.pos.CurRouterProtocol.reset();
  if (!p) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device)) return RefuseUnknownDevice(s, device);
  ForgetRoutingStatements(s, device, *p);
}

}  // namespace commands::routing
