#include "commands/switching/VlanInterfaceSteps.h"

#include "commands/DeviceRows.h"
#include "common/Db.h"
#include "common/Text.h"
#include "store/VlanInterfaces.h"

namespace commands::switching {

namespace {

bool InSwitchInterface(const store::Session& s) {
  return s.pos.CurDeviceKind == store::DeviceKind::Switch && s.pos.Mode == store::ConsoleMode::Interface;
}

// The interface of `vlan` as stored, or a new one: no address, up.
store::VlanInterface Existing(store::RouterVariables& vars, const std::string& device, int vlan) {
  store::VlanInterface f;
  f.vlan = vlan;
  return store::FindVlanInterface(vars, device, vlan).value_or(f);
}

// The console's VLAN interface (not VLAN 1, kept in the switch's own
// settings) as stored or new, changed by `change` and stored again. False
// when the console is in such an interface, so the line's own write is left
// out; true elsewhere.
template <typename Change>
bool EditVlanInterface(store::Session& s, const std::string& device, store::RouterVariables& vars, Change change) {
  auto vlan = ConsoleVlanInterface(s);
  if (!vlan || *vlan == 1) return true;
  auto f = Existing(vars, device, *vlan);
  change(f);
  store::StoreVlanInterface(vars, device, f);
  return false;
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

void EnterVlanInterface(store::Session& s, const std::string& device) {
  auto vlan = ConsoleVlanInterface(s);
  if (!vlan || *vlan == 1) return;
  store::RouterVariables vars(*s.db, s.tables);
  if (store::FindVlanInterface(vars, device, *vlan)) return;
  common::Transaction unit(*s.db);
  store::VlanInterface f;
  f.vlan = *vlan;
  store::StoreVlanInterface(vars, device, f);
  unit.Commit();
}

void RemoveVlanInterface(Context& c) {
  store::Session& s = c.session;
  const auto vlan = c.args.Number(0);
  if (!vlan) return c.Refuse();
  if (*vlan == 1) {
    c.out = "% The interface of VLAN 1 is the switch's management interface and cannot be removed";
    return;
  }
  store::RouterVariables vars(*s.db, s.tables);
  if (!store::FindVlanInterface(vars, c.device, static_cast<int>(*vlan)))
    return RefuseUnknownInterface(s, "Vlan" + std::to_string(*vlan));
  common::Transaction unit(*s.db);
  store::RemoveVlanInterface(vars, c.device, static_cast<int>(*vlan));
  unit.Commit();
}

bool AssignVlanInterfaceAddress(store::Session& s, const std::string& device, const std::string& address,
                                const std::string& mask) {
  store::RouterVariables vars(*s.db, s.tables);
  return EditVlanInterface(s, device, vars, [&](store::VlanInterface& f) {
    f.address = address;
    f.mask = mask;
  });
}

bool RemoveVlanInterfaceAddress(store::Session& s, const std::string& device) {
  store::RouterVariables vars(*s.db, s.tables);
  return EditVlanInterface(s, device, vars, [](store::VlanInterface& f) {
    f.address.clear();
    f.mask.clear();
  });
}

bool SwitchInterfaceStateBeforeWrite(ConfigLine& line) {
  const bool shutdown = !line.args.Has("no");
  return EditVlanInterface(line.session, line.device, line.vars,
                           [&](store::VlanInterface& f) { f.shutdown = shutdown; });
}

}  // namespace commands::switching
