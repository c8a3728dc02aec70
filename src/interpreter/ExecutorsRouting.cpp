// Dispatch targets: sub-interfaces, routing processes, OSPF areas and frame-relay maps.
// Harmless defaults until their executors exist.
#include "interpreter/Executors.h"

namespace interpreter {

using shell::Session;

bool Executors::HasSubInterfaces(Session&) { return false; }
bool Executors::CanCreateSubInterface(Session&) { return true; }
void Executors::CreateSubInterface(Session&) {}
void Executors::RemoveRoutingProtocol(Session&) {}
void Executors::ApplyNetworkCmd(Session&, const std::string&, const std::string&, long long) {}
std::string Executors::ConfigVirtualLink(Session&, long long, const std::string&) { return ""; }
std::string Executors::ConfigStubArea(Session&, long long, const std::string&) { return ""; }
void Executors::SetFrameRelayMap(Session&) {}
void Executors::RemoveFrameRelayMap(Session&) {}
void Executors::RemoveSubIntIpAddress(Session&) {}
bool Executors::IsSubintAddressAssigned(Session&, const std::string&) { return false; }
void Executors::SetSubIntIpAddress(Session&, const std::string&, const std::string&) {}
void Executors::SetIntDlciNum(Session&, long long) {}

}  // namespace interpreter
