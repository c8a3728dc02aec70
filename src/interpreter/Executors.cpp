#include "interpreter/Executors.h"

#include "commands/ConfigExecutors.h"

namespace interpreter {

using shell::Session;

void Executors::SetConfigVariables(Session& s, const std::vector<std::string>& names, const std::string& keywords) {
  commands::ModRoutSim::SetConfigVariables(s, names, keywords);
}
void Executors::ExecInterfaceCmd(Session& s, const std::vector<std::string>& names) {
  commands::ModRoutSim::ExecInterfaceCmd(s, names);
}

void Executors::ExecShowCommand(Session&, const std::string&) {}
void Executors::SaveStartupConfig(Session&) {}
bool Executors::HasSubInterfaces(Session&) { return false; }
bool Executors::CanCreateSubInterface(Session&) { return true; }
void Executors::CreateSubInterface(Session&) {}
void Executors::RemoveRoutingProtocol(Session&) {}
void Executors::ApplyNetworkCmd(Session&, const std::string&, const std::string&, long long) {}
std::string Executors::ConfigVirtualLink(Session&, long long, const std::string&) { return ""; }
std::string Executors::ConfigStubArea(Session&, long long, const std::string&) { return ""; }
bool Executors::CanConfigVlan(Session&) { return true; }
void Executors::ConfigVlan(Session&) {}
void Executors::SetVtpMode(Session&) {}
void Executors::AddStaticMacEntry(Session&) {}
void Executors::AddStickyMacAddress(Session&) {}
void Executors::SetFrameRelayMap(Session&) {}
void Executors::RemoveFrameRelayMap(Session&) {}
void Executors::RemoveSubIntIpAddress(Session&) {}
bool Executors::IsSubintAddressAssigned(Session&, const std::string&) { return false; }
void Executors::SetSubIntIpAddress(Session&, const std::string&, const std::string&) {}
void Executors::SetIntDlciNum(Session&, long long) {}
void Executors::AddAccessListEntry(Session&, const std::string&) {}
void Executors::ApplyAccessGroup(Session&, const std::string&) {}
void Executors::RemoveAccessGroup(Session&, const std::string&) {}
void Executors::ConfigNat(Session&, const std::string&) {}
void Executors::ConfigNatPool(Session&, const std::string&, const std::string&) {}
void Executors::DeleteAccessList(Session&) {}
void Executors::RemoveIpAddress(Session& s) {
  s.CurIntName = "ethernet0";  // a PC's one interface
  commands::ModRoutSim::RemoveIpAddress(s);
}
void Executors::RunReachabilityCommand(Session&) {}
void Executors::ResumeTelnetSession(Session&) {}

Executors& ExecutorsOf(Session& s) {
  static Executors defaults;
  return s.executors ? *s.executors : defaults;
}

}  // namespace interpreter
