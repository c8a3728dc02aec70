#include "commands/routing/NetworkCommand.h"

#include "commands/DeviceRows.h"
#include "commands/routing/RoutingStatements.h"
#include "net/tables/DeviceRows.h"

namespace commands::routing {

void ApplyNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard, long long area) {
  if (!s.pos.CurRouterProtocol) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), s.pos.CurDeviceColumn)) return RefuseUnknownDevice(s);
  KeepNetworkStatement(s, s.pos.CurDeviceColumn, *s.pos.CurRouterProtocol, address, wildcard, area);
}

void RemoveNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard, long long area) {
  if (!s.pos.CurRouterProtocol) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), s.pos.CurDeviceColumn)) return RefuseUnknownDevice(s);
  ForgetNetworkStatement(s, s.pos.CurDeviceColumn, *s.pos.CurRouterProtocol, address, wildcard, area);
}

void RemoveRoutingProtocol(store::Session& s) {
  const auto p = s.pos.CurRouterProtocol;
  s.pos.CurRouterProtocol.reset();
  if (!p) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), s.pos.CurDeviceColumn)) return RefuseUnknownDevice(s);
  ForgetRoutingStatements(s, s.pos.CurDeviceColumn, *p);
}

}  // namespace commands::routing
