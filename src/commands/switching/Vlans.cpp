// The switch's VLAN table and its VTP mode.
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/switching/SwitchCommands.h"
#include "common/Db.h"
#include "net/tables/VlanRows.h"
#include "store/RouterVariables.h"

namespace commands::ModRoutSim {

using commands::TypedWords;

namespace {

// VLAN0005 for 5, VLAN1005 for 1005; a longer number is not cut.
std::string DefaultVlanName(long long n) {
  std::string digits = std::to_string(n);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "VLAN" + digits;
}

}  // namespace

// A device whose VTP mode is unknown (no variable, no column) is refused
// like a client: nothing says it may change the VLANs.
bool CanConfigVlan(store::Session& s) {
  auto mode = store::RouterVariables(*s.db, s.tables).Get("vtp_mode", s.CurDeviceColumn);
  return mode && !common::IEquals(*mode, "client");
}

void ConfigVlan(store::Session& s) {
  TypedWords w(s);
  const auto& kw = s.cmd.CmdKeywords;
  bool remove = kw[0] == "no" && kw[1] == "vlan";
  if (!remove && kw[0] != "vlan") return;
  auto n = w.Number(remove ? 2 : 1);
  if (!n) {
    s.cmd.CmdFound = false;
    return;
  }
  common::Transaction unit(*s.db);
  if (remove) {
    net::tables::DeleteVlan(s, *n);
  } else if (!net::tables::HasVlan(s, *n)) {
    // An existing VLAN keeps its name: a later name is not a rename.
    std::string name = w.size() >= 4 ? w[3] : DefaultVlanName(*n);
    net::tables::AddVlan(s, *n, name);
    s.CmdResponse = "VLAN  " + std::to_string(*n) + "  added:\r\n    Name:  " + name;
  }
  unit.Commit();
}

void SetVtpMode(store::Session& s) {
  store::RouterVariables vars(*s.db, s.tables);
  if (!vars.HasDevice(s.CurDeviceColumn)) return RefuseUnknownDevice(s);
  common::Transaction unit(*s.db);
  vars.Set("vtp_mode", s.CurDeviceColumn, s.cmd.CmdKeywords[1]);
  unit.Commit();
}

}  // namespace commands::ModRoutSim
