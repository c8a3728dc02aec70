// The store of configuration variables: passwords, host name, banners,
// lines, switch ports, a switch's or PC's address and the loopback
// interface. What a command does beyond its write is its action's.
#include "commands/ActionTable.h"
#include "commands/ConfigExecutors.h"
#include "commands/ConfigLine.h"
#include "commands/DeviceRows.h"
#include "commands/DeviceVariables.h"
#include "common/Db.h"
#include "net/tables/PortSecurityRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands {

namespace {

// The prefix of the variables of the interface or line the console is in;
// empty outside them. A switch's VLAN 1 interface is its management
// interface, whose variables are FastEthernet1's.
std::string ContextPrefix(const store::Session& s) {
  const std::string& context = s.pos.CurIntContext;
  if (context.empty() || context == store::kNillMarker) return {};
  return context == "vlan1" ? "FastEthernet1" : context;
}

}  // namespace

std::vector<std::string> ConfigLine::Keys() const {
  const std::string prefix = ContextPrefix(session);
  std::vector<std::string> keys;
  for (const auto& name : names) {
    if (auto own = DeviceVariable(name))
      keys.push_back(*own);
    else
      keys.push_back(prefix.empty() ? name : prefix + "_" + name);
  }
  return keys;
}

namespace tables = net::tables;

namespace {

void Apply(store::Session& s, const std::string& dev, const std::vector<std::string>& names, const Action* action,
           const Args& args) {
  store::RouterVariables vars(*s.db, s.tables);
  if (!vars.HasDevice(dev)) return RefuseUnknownDevice(s, dev);

  ConfigLine line(s, args, dev, vars, names, nullptr);
  // The keys follow the context as the steps leave it: a PC's address step
  // names its interface.
  line.write = [&](std::size_t i, const std::string& value) { vars.Set(line.Keys()[i], dev, value); };
  line.WriteWithSteps(action);
}

}  // namespace

void SetConfigVariables(store::Session& s, const std::string& device, const std::vector<std::string>& names,
                        const Action* action, const Args& args) {
  common::Transaction unit(*s.db);
  Apply(s, device, names, action, args);
  // A PC has no interface mode: after its address command the next command
  // is global again (left in the interface's context, the gateway typed next
  // went to a key that does not exist and was lost).
  if (s.pos.CurDeviceKind == store::DeviceKind::Pc) s.pos.CurIntContext = store::kNillMarker;
  unit.Commit();
}

void DisablePortSecurity(store::Session& s, const std::vector<std::string>& keys, const std::string& column) {
  store::RouterVariables vars(*s.db, s.tables);
  for (const auto& key : keys)
    if (auto start = vars.StartingValue(key)) vars.Set(key, column, *start);
  tables::DeletePortSecurityOfPort(s.Tables(), s.pos.CurSwitchPort);
}

}  // namespace commands
