// The store of configuration variables: passwords, host name, banners,
// lines, switch ports, a switch's or PC's address and the loopback
// interface. What a command does beyond its write is its action's.
#include "commands/ActionTable.h"
#include "commands/ConfigExecutors.h"
#include "commands/ConfigLine.h"
#include "commands/DeviceRows.h"
#include "common/Db.h"
#include "common/Text.h"
#include "net/tables/PortSecurityRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands {

namespace {

bool StartsWithWords(const std::string& text, const std::string& words) {
  return text.rfind(words, 0) == 0 && (text.size() == words.size() || text[words.size()] == ' ');
}

// Per-interface and per-line variables carry the context as a prefix. A
// switch keeps its management address and its description bare, and its
// VLAN 1 interface shares the management interface's keys.
std::vector<std::string> ContextKeys(const store::Session& s, const std::vector<std::string>& names,
                                     const std::string& kw) {
  bool bare = s.CurDeviceKind == store::DeviceKind::Switch &&
              (kw == "ip address" || StartsWithWords(kw, "no ip address") || kw == "description");
  bool inContext = !s.CurIntContext.empty() && s.CurIntContext != store::kNillMarker && !bare;
  std::vector<std::string> keys;
  for (const auto& name : names) {
    std::string key = inContext ? s.CurIntContext + "_" + name : name;
    for (const char* part : {"line", "prot", "shutdown"})
      if (key == std::string("vlan1_") + part) key = std::string("FastEthernet1_") + part;
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

std::vector<std::string> ConfigLine::Keys() const { return ContextKeys(session, names, keywords); }

namespace tables = net::tables;

namespace {

void Apply(store::Session& s, const std::vector<std::string>& names, const std::string& kw, const Action* action,
           const Args& args) {
  store::RouterVariables vars(*s.db, s.tables);
  const std::string& dev = s.CurDeviceColumn;
  if (!vars.HasDevice(dev)) return RefuseUnknownDevice(s);

  ConfigLine line(s, args, vars, names, kw, nullptr);
  // The keys follow the context as the steps leave it: a PC's address step
  // names its interface.
  line.write = [&](std::size_t i, const std::string& value) { vars.Set(line.Keys()[i], dev, value); };
  line.WriteWithSteps(action);
}

}  // namespace

void SetConfigVariables(store::Session& s, const std::vector<std::string>& names, const std::string& keywords,
                        const Action* action, const Args& args) {
  common::Transaction unit(*s.db);
  Apply(s, names, common::Trim(keywords), action, args);
  // A PC has no interface mode: after its address command the next command
  // is global again (left in the interface's context, the gateway typed next
  // went to a key that does not exist and was lost).
  if (s.CurDeviceKind == store::DeviceKind::Pc) s.CurIntContext = store::kNillMarker;
  unit.Commit();
}

void DisablePortSecurity(store::Session& s, const std::vector<std::string>& keys, const std::string& column) {
  store::RouterVariables vars(*s.db, s.tables);
  for (const auto& key : keys) {
    auto pos = key.find('_');
    if (pos == std::string::npos) continue;
    std::string rest;
    for (char c : key.substr(pos + 1))
      if (c != '_') rest += c;
    if (rest == "security")
      vars.Set(key, column, "disable");
    else if (rest == "secmax")
      vars.Set(key, column, "1");
    else if (rest == "secviolatmode")
      vars.Set(key, column, "shutdown");
  }
  tables::DeletePortSecurityOfPort(s, s.CurSwitchPort);
}

}  // namespace commands
