// Dispatch targets: VLANs, VTP and MAC entries of switches; access lists and NAT.
#include "commands/acl/AccessListCommands.h"
#include "commands/nat/NatCommands.h"
#include "commands/switching/SwitchCommands.h"
#include "interpreter/Executors.h"

namespace interpreter {

using store::Session;
namespace cmd = commands::ModRoutSim;

// Each method forwards to the commands::ModRoutSim function of the same name. An implementation a
// session puts in force can replace any of them.
bool Executors::CanConfigVlan(Session& s) { return cmd::CanConfigVlan(s); }
void Executors::ConfigVlan(Session& s) { cmd::ConfigVlan(s); }
void Executors::SetVtpMode(Session& s) { cmd::SetVtpMode(s); }
void Executors::AddStaticMacEntry(Session& s) { cmd::AddStaticMacEntry(s); }
void Executors::AddStickyMacAddress(Session& s) { cmd::AddStickyMacAddress(s); }
// The keyword string is passed on unchanged; this layer does not parse it.
void Executors::AddAccessListEntry(Session& s, const std::string& kws) { cmd::AddAccessListEntry(s, kws); }
void Executors::ApplyAccessGroup(Session& s, const std::string& kws) { cmd::ApplyAccessGroup(s, kws); }
void Executors::RemoveAccessGroup(Session& s, const std::string& kws) { cmd::RemoveAccessGroup(s, kws); }
// kw2 is passed on as received; this layer reads none of the keywords.
void Executors::ConfigNat(Session& s, const std::string& kw2) { cmd::ConfigNat(s, kw2); }
void Executors::ConfigNatPool(Session& s, const std::string& kw2, const std::string& kw6) {
  cmd::ConfigNatPool(s, kw2, kw6);
}
// Takes no arguments beyond the session, so what it deletes comes from the session's state.
void Executors::DeleteAccessList(Session& s) { cmd::DeleteAccessList(s); }

}  // namespace interpreter
