#include "commands/switching/VlanInterfaceSteps.h"

#include "commands/DeviceRows.h"
#include "common/Db.h"
#include "common/Text.h"
#include "store/VlanInterfaces.h"

namespace commands::switching {

namespace {

bool InSwitchInterface(const store::LineTarget& at) {
  return at.kind == store::DeviceKind::Switch && at.mode == store::ConsoleMode::Interface;
}

// The interface of `vlan` as stored, or a new one: no address, up.
store::VlanInterface Existing(store::RouterVariables& vars, const std::string& device, int vlan) {
  store::VlanInterface f;
  f.vlan = vlan;
  return store::FindVlanInterface(vars, device, vlan).value_or(f);
}

// The place's VLAN interface (not VLAN 1, kept in the switch's own
// settings) as stored or new, changed by `change` and stored again. False
// when the place is such an interface, so the line's own write is left
// out; true elsewhere.
template <typename Change>
bool EditVlanInterface(const store::LineTarget& at, store::RouterVariables& vars, Change change) {
  auto vlan = ConsoleVlanInterface(at);
  if (!vlan || *vlan == 1) return true;
  auto f = Existing(vars, at.device, *vlan);
  change(f);
  store::StoreVlanInterface(vars, at.device, f);
  return false;
}

}  // namespace

std::optional<int> ConsoleVlanInterface(const store::LineTarget& at) {
  // The interface line leaves "vlan" and the number typed as the context.
  const std::string& context = at.intContext;
  long long vlan = 0;
  if (!InSwitchInterface(at) || !common::IStartsWith(context, "vlan") || !common::ParseInt(context.substr(4), vlan) ||
      vlan < 1)
    return std::nullopt;
  return static_cast<int>(vlan);
}

bool InSwitchPort(const store::LineTarget& at) { return InSwitchInterface(at) && !ConsoleVlanInterface(at); }

void EnterVlanInterface(store::Session& s, const store::LineTarget& at) {
  auto vlan = ConsoleVlanInterface(at);
  if (!vlan || *vlan == 1) return;
  store::RouterVariables vars(*s.db, s.tables);
  if (store::FindVlanInterface(vars, at.device, *vlan)) return;
  common::Transaction unit(*s.db);
  store::VlanInterface f;
  f.vlan = *vlan;
  store::StoreVlanInterface(vars, at.device, f);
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
  if (!store::FindVlanInterface(vars, c.target.device, static_cast<int>(*vlan)))
    return RefuseUnknownInterface(s, "Vlan" + std::to_string(*vlan));
  common::Transaction unit(*s.db);
  store::RemoveVlanInterface(vars, c.target.device, static_cast<int>(*vlan));
  unit.Commit();
}

bool AssignVlanInterfaceAddress(store::Session& s, const store::LineTarget& at, const std::string& address,
                                const std::string& mask) {
  store::RouterVariables vars(*s.db, s.tables);
  return EditVlanInterface(at, vars, [&](store::VlanInterface& f) {
    f.address = address;
    f.mask = mask;
  });
}

bool RemoveVlanInterfaceAddress(store::Session& s, const store::LineTarget& at) {
  store::RouterVariables vars(*s.db, s.tables);
  return EditVlanInterface(at, vars, [](store::VlanInterface& f) {
    f.address.clear();
    f.mask.clear();
  });
}

bool SwitchInterfaceStateBeforeWrite(ConfigLine& line) {
  const bool shutdown = !line.args.Has("no");
  return EditVlanInterface(line.target, line.vars, [&](store::VlanInterface& f) { f.shutdown = shutdown; });
}

}  // namespace commands::switching
