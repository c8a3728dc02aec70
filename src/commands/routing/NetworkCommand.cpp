/*
 * Runs the routing-process lines of router configuration: network statements are kept or
 * forgotten, and whole processes are dropped. Each one does nothing when the line's place is in no
 * process, and refuses a router the routing tables do not number before it touches any statement.
 */
#include "commands/routing/NetworkCommand.h"

#include "commands/DeviceRows.h"
#include "commands/routing/RoutingStatements.h"
#include "net/tables/DeviceRows.h"

namespace commands::routing {

void ApplyNetworkCmd(store::Session& s, const store::LineTarget& at, const std::string& address,
                     const std::string& wildcard, long long area) {
  // With no process in the mode the line is silently ignored, not refused.
  if (!at.routerProtocol) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), at.device)) return RefuseUnknownDevice(s, at.device);
  KeepNetworkStatement(s, at.device, *at.routerProtocol, address, wildcard, area);
}

void RemoveNetworkCmd(store::Session& s, const store::LineTarget& at, const std::string& address,
                      const std::string& wildcard, long long area) {
  if (!at.routerProtocol) return;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), at.device)) return RefuseUnknownDevice(s, at.device);
  ForgetNetworkStatement(s, at.device, *at.routerProtocol, address, wildcard, area);
}

void RemoveRoutingProtocol(Context& c) {
  store::Session& s = c.session;
  const auto p = c.target.routerProtocol;
  // The console leaves the process before any check, so even a refused line ends outside it.
  c.Move([](store::LineTarget& to) { to.routerProtocol.reset(); });
  if (!p) return;
  const std::string& device = c.target.device;
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device)) return RefuseUnknownDevice(s, device);
  ForgetRoutingStatements(s, device, *p);
}

void RoutingOffAfterWrite(ConfigLine& line) {
  // Only a router's statements are cleared, and any other device kind writes the line with nothing
  // more done.
  if (line.target.kind != store::DeviceKind::Router) return;
  ForgetEveryRoutingStatement(line.session, line.target.device);
}

}  // namespace commands::routing
