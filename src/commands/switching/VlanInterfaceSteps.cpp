#include "commands/switching/VlanInterfaceSteps.h"

#include "common/Db.h"
#include "common/Text.h"
#include "store/VlanInterfaces.h"

namespace commands::switching {

namespace {

bool InSwitchInterface(const store::Session& s) {
  return s.pos.CurDeviceKind == store::DeviceKind::Switch && s.pos.Mode == store::ConsoleMode::Interface;
}

// The interface of `vlan` as stored, or a new one: no address, up.
store::VlanInterface Existing(store::RouterVariables& vars, const store::Session& s, int vlan) {
  store::VlanInterface f;
  f.vlan = vlan;
  return store::FindVlanInterface(vars, s.pos.CurDeviceColumn, vlan).value_or(f);
}

}  // namespace

std::optional<int> ConsoleVlanInterface(const store::Session& s) {
  // The interface line leaves "vlan" and the number typed as the context.
  const std::string& context = s.pos.CurIntContext;
  long long vlan = 0;
  if (!InSwitchInterface(s) || !common::IStartsWith(context, "vlan") || !common::ParseInt(context.substr(4), vlan) ||
      vlan < 1)
    return std::nullopt;
  return static_cast<int>(vlan);
}

bool InSwitchPort(const store::Session& s) { return InSwitchInterface(s) && !ConsoleVlanInterface(s); }

void EnterVlanInterface(store::Session& s) {
  auto vlan = ConsoleVlanInterface(s);
  if (!vlan || *vlan == 1) return;
  store::RouterVariables vars(*s.db, s.tables);
  if (store::FindVlanInterface(vars, s.pos.CurDeviceColumn, *vlan)) return;
  common::Transaction unit(*s.db);
  store::StoreVlanInterface(vars, s.pos.CurDeviceColumn, Existing(vars, s, *vlan));
  unit.Commit();
}

bool AssignVlanInterfaceAddress(store::Session& s, const std::string& address, const std::string& mask) {
  auto vlan = ConsoleVlanInterface(s);
  if (!vlan || *vlan == 1) return true;
  store::RouterVariables vars(*s.db, s.tables);
  auto f = Existing(vars, s, *vlan);
  f.address = address;
  f.mask = mask;
  store::StoreVlanInterface(vars, s.pos.CurDeviceColumn, f);
  return false;
}

bool RemoveVlanInterfaceAddress(store::Session& s) {
  auto vlan = ConsoleVlanInterface(s);
  if (!vlan || *vlan == 1) return true;
  store::RouterVariables vars(*s.db, s.tables);
  auto f = Existing(vars, s, *vlan);
  f.address.clear();
  f.mask.clear();
  store::StoreVlanInterface(vars, s.pos.CurDeviceColumn, f);
  return false;
}

bool SwitchInterfaceStateBeforeWrite(ConfigLine& line) {
  store::Session& s = line.session;
  auto vlan = ConsoleVlanInterface(s);
  if (!vlan || *vlan == 1) return true;
  auto f = Existing(line.vars, s, *vlan);
  f.shutdown = !line.args.Has("no");
  store::StoreVlanInterface(line.vars, s.pos.CurDeviceColumn, f);
  return false;
}

}  // namespace commands::switching
