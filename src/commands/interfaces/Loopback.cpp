#include "commands/interfaces/Loopback.h"

#include <string>

#include "commands/ConfigLine.h"
#include "commands/DeviceRows.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "net/tables/LoopbackSpelling.h"

namespace commands {

using store::Session;

namespace {

// What entering any interface does; a loopback only adds its refusal.
Action enterInterface;

// Refused when the tables do not know the device.
bool FindInterfaceTable(ConfigLine& line) {
  Session& s = line.session;
  if (s.cmd.ImpliedValue.empty()) return true;
  line.interfaceIndex = net::tables::InterfaceDeviceIndex(s.Tables(), line.target.device).value_or(0);
  if (line.interfaceIndex != 0) return true;
  RefuseUnknownDevice(s, line.target.device);
  return false;
}

// A device has at most one loopback interface; a second "interface
// loopback" adds no rows.
void CreateLoopbackRows(ConfigLine& line) {
  Session& s = line.session;
  if (line.interfaceIndex == 0 || net::tables::HasLoopbackInterface(s.Tables(), line.target.device)) return;
  const std::string name = net::tables::LoopbackName(line.target.loopbackNum);
  net::tables::InsertInterfaceSettings(s.Tables(), line.interfaceIndex, name);
  net::tables::InsertInterfaceRows(s.Tables(), line.interfaceIndex, name);
}

// The loopback's variable created the interface row unless the router
// already has its one loopback under another number: then the line is
// refused and the console stays in global configuration.
void EnterLoopback(Context& c) {
  Session& s = c.session;
  if (enterInterface.apply) enterInterface.apply(c);
  if (!s.cmd.CmdFound) return;
  if (net::tables::DeviceHasInterface(*s.db, c.target.device, net::tables::LoopbackName(c.target.loopbackNum))) return;
  c.out = "Only one Loopback Interface is supported";
  c.Move([](store::LineTarget& to) { to.mode = store::ConsoleMode::Config; });
}

// "no interface loopback N": the loopback goes with its address and its
// rows, and its variable reads as before it was made; the device may make
// one again under any number. A loopback it does not have is said so.
bool RemoveLoopbackBeforeWrite(ConfigLine& line) {
  Session& s = line.session;
  const std::string name = net::tables::LoopbackName(line.args.Number(0).value_or(0));
  const long long index = net::tables::InterfaceDeviceIndex(s.Tables(), line.target.device).value_or(0);
  if (index == 0) {
    RefuseUnknownDevice(s, line.target.device);
    return false;
  }
  if (!net::tables::DeviceHasInterface(*s.db, line.target.device, name)) {
    RefuseUnknownInterface(s, name);
    return false;
  }
  net::tables::RemoveInterfaceSettings(s.Tables(), index, name);
  net::tables::RemoveInterfaceRows(s.Tables(), index, name);
  return true;
}

}  // namespace

void AddLoopbackActions(ActionTable& t) {
  enterInterface = t.at("interface.enter");
  t["interface.loopback"] = {.read = enterInterface.read,
                             .apply = EnterLoopback,
                             .beforeWrite = FindInterfaceTable,
                             .afterWrite = CreateLoopbackRows};
  t["interface.remove-loopback"] = {.beforeWrite = RemoveLoopbackBeforeWrite};
}

}  // namespace commands
