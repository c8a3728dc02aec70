// Dispatch targets: sub-interfaces, routing processes, OSPF areas and frame-relay maps.
#include "commands/routing/FrameRelayMaps.h"
#include "commands/routing/NetworkCommand.h"
#include "commands/routing/OspfAreas.h"
#include "commands/routing/SubInterfaces.h"
#include "interpreter/Executors.h"

namespace interpreter {

using store::Session;
namespace cmd = commands::ModRoutSim;

// Each method forwards to the commands::ModRoutSim function of the same name with the same
// arguments, and returns its result where it has one. An implementation a session puts in force
// can override any of them.
bool Executors::HasSubInterfaces(Session& s) { return cmd::HasSubInterfaces(s); }
bool Executors::CanCreateSubInterface(Session& s) { return cmd::CanCreateSubInterface(s); }
void Executors::CreateSubInterface(Session& s) { cmd::CreateSubInterface(s); }
void Executors::RemoveRoutingProtocol(Session& s) { cmd::RemoveRoutingProtocol(s); }
// The 64-bit area is passed on unchanged; this layer does not check its range.
void Executors::ApplyNetworkCmd(Session& s, const std::string& address, const std::string& wildcard, long long area) {
  cmd::ApplyNetworkCmd(s, address, wildcard, area);
}
// The text is returned as the commands area gives it; per the header, it becomes CmdResponse.
std::string Executors::ConfigVirtualLink(Session& s, long long area, const std::string& routerId) {
  return cmd::ConfigVirtualLink(s, area, routerId);
}
std::string Executors::ConfigStubArea(Session& s, long long area, const std::string& type) {
  return cmd::ConfigStubArea(s, area, type);
}
void Executors::SetFrameRelayMap(Session& s) { cmd::SetFrameRelayMap(s); }
void Executors::RemoveFrameRelayMap(Session& s) { cmd::RemoveFrameRelayMap(s); }
void Executors::RemoveSubIntIpAddress(Session& s) { cmd::RemoveSubIntIpAddress(s); }
// The yes/no answer comes straight from the commands area; an override can choose it instead.
bool Executors::IsSubintAddressAssigned(Session& s, const std::string& address) {
  return cmd::IsSubintAddressAssigned(s, address);
}
void Executors::SetSubIntIpAddress(Session& s, const std::string& address, const std::string& mask) {
  cmd::SetSubIntIpAddress(s, address, mask);
}
// The DLCI number is passed on as is.
void Executors::SetIntDlciNum(Session& s, long long dlci) { cmd::SetIntDlciNum(s, dlci); }

}  // namespace interpreter
