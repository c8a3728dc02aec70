// Dispatch targets: vLANs, VTP and MAC entries of switches; access lists and NAT.
// Harmless defaults until their executors exist.
#include "interpreter/Executors.h"

namespace interpreter {

using shell::Session;

bool Executors::CanConfigVlan(Session&) { return true; }
void Executors::ConfigVlan(Session&) {}
void Executors::SetVtpMode(Session&) {}
void Executors::AddStaticMacEntry(Session&) {}
void Executors::AddStickyMacAddress(Session&) {}
void Executors::AddAccessListEntry(Session&, const std::string&) {}
void Executors::ApplyAccessGroup(Session&, const std::string&) {}
void Executors::RemoveAccessGroup(Session&, const std::string&) {}
void Executors::ConfigNat(Session&, const std::string&) {}
void Executors::ConfigNatPool(Session&, const std::string&, const std::string&) {}
void Executors::DeleteAccessList(Session&) {}

}  // namespace interpreter
