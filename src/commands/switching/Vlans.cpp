// The switch's VLAN table and its VTP mode.
#include "commands/DeviceRows.h"
#include "commands/switching/SwitchCommands.h"
#include "common/Db.h"
#include "common/Text.h"
#include "net/tables/VlanRows.h"
#include "store/RouterVariables.h"

namespace commands::switching {

namespace {

// VLAN0005 for 5, VLAN1005 for 1005; a longer number is not cut.
std::string DefaultVlanName(long long n) {
  std::string digits = std::to_string(n);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "VLAN" + digits;
}

// The VLAN holds exactly that name, letter case included.
bool HasVlanNamed(store::Session& s, long long n, const std::string& name) {
  for (const auto& vlan : net::tables::Vlans(s.Tables()))
    if (vlan.number == n) return vlan.name == name;
  return false;
}

}  // namespace

// A device whose VTP mode is unknown (no variable, no column) is refused
// like a client: nothing says it may change the VLANs.
bool CanConfigVlan(store::Session& s, const std::string& device) {
  auto mode = store::RouterVariables(*s.db, s.tables).Get("vtp_mode", device);
  return mode && !common::IEquals(*mode, "client");
}

void ConfigVlan(store::Session& s, const Args& args) {
  if (!args.Has("vlan")) return;
  const bool remove = args.Has("no");
  auto n = args.Number(0);
  if (!n) {
    s.cmd.CmdFound = false;
    return;
  }
  // VLAN 1 is the switch's own, listed or not: it keeps its name and stays.
  // Typed alone it exists already.
  if (*n == 1) {
    if (remove)
      s.CmdResponse = "Default VLAN 1 may not be deleted.";
    else if (args.Word(0))
      s.CmdResponse = "Default VLAN 1 may not have its name changed.";
    return;
  }
  common::Transaction unit(*s.db);
  if (remove) {
    net::tables::DeleteVlan(s.Tables(), *n);
  } else if (!net::tables::HasVlan(s.Tables(), *n)) {
    std::string name = args.Word(0).value_or(DefaultVlanName(*n));
    net::tables::AddVlan(s.Tables(), *n, name);
    s.CmdResponse = "VLAN  " + std::to_string(*n) + "  added:\r\n    Name:  " + name;
  } else if (auto name = args.Word(0); name && !HasVlanNamed(s, *n, *name)) {
    // A name typed for an existing VLAN renames it, as a switch does; the
    // number alone leaves its name as it is.
    net::tables::RenameVlan(s.Tables(), *n, *name);
    s.CmdResponse = "VLAN  " + std::to_string(*n) + "  modified:\r\n    Name:  " + *name;
  }
  unit.Commit();
}

// VLAN 1 and the four media VLANs exist on every switch, listed or not.
bool VlanExists(store::Session& s, long long n) {
  return n == 1 || (n >= 1002 && n <= 1005) || net::tables::HasVlan(s.Tables(), n);
}

void AccessVlanAfterWrite(ConfigLine& line) {
  store::Session& s = line.session;
  auto n = line.args.Number(0);
  // A VTP client learns its VLANs from its server: the port waits for it.
  if (!n || VlanExists(s, *n) || !CanConfigVlan(s, line.target.device)) return;
  net::tables::AddVlan(s.Tables(), *n, DefaultVlanName(*n));
  line.out = "% Access VLAN does not exist. Creating vlan " + std::to_string(*n);
}

void SetVtpMode(store::Session& s, const std::string& device, const Args& args) {
  store::RouterVariables vars(*s.db, s.tables);
  if (!vars.HasDevice(device)) return RefuseUnknownDevice(s, device);
  std::string mode;
  for (const char* m : {"server", "client", "transparent"})
    if (args.Has(m)) mode = m;
  common::Transaction unit(*s.db);
  vars.Set("vtp_mode", device, mode);
  unit.Commit();
}

}  // namespace commands::switching
