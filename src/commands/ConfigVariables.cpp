// The store of configuration variables: passwords, host name, banners,
// lines, switch ports, a switch's or PC's address and the loopback
// interface. What a command does beyond its write is its action's.
#include <utility>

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

// The prefix of the variables of the interface or line the place is in;
// empty outside them. A switch's VLAN 1 interface is its management
// interface, whose variables are FastEthernet1's.
std::string ContextPrefix(const store::LineTarget& at) {
  const std::string& context = at.intContext;
  if (context.empty() || context == store::kNillMarker) return {};
  return context == "vlan1" ? "FastEthernet1" : context;
}

}  // namespace

std::vector<std::string> ConfigLine::Keys() const {
  const std::string prefix = ContextPrefix(target);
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

void Apply(ConfigLine& line, const Action* action) {
  const std::string& dev = line.target.device;
  if (!line.vars.HasDevice(dev)) return RefuseUnknownDevice(line.session, dev);
  // The keys follow the place as the steps leave it: a PC's address step
  // names its interface.
  line.write = [&](std::size_t i, const std::string& value) { line.vars.Set(line.Keys()[i], dev, value); };
  line.WriteWithSteps(action);
}

}  // namespace

void SetConfigVariables(store::Session& s, store::LineTarget at, const std::vector<std::string>& names,
                        const Action* action, const Args& args) {
  common::Transaction unit(*s.db);
  store::RouterVariables vars(*s.db, s.tables);
  ConfigLine line(s, args, std::move(at), vars, names, nullptr);
  Apply(line, action);
  // A PC has no interface mode: after its address command the next command
  // is global again (left in the interface's context, the gateway typed next
  // went to a key that does not exist and was lost).
  if (line.target.kind == store::DeviceKind::Pc)
    line.Move([](store::LineTarget& to) { to.intContext = store::kNillMarker; });
  unit.Commit();
}

void DisablePortSecurity(store::Session& s, const std::vector<std::string>& keys, const std::string& column,
                         const std::string& port) {
  store::RouterVariables vars(*s.db, s.tables);
  for (const auto& key : keys)
    if (auto start = vars.StartingValue(key)) vars.Set(key, column, *start);
  tables::DeletePortSecurityOfPort(s.Tables(), port);
}

}  // namespace commands
