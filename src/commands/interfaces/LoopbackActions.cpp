#include "commands/interfaces/LoopbackActions.h"

#include <string>

#include "net/tables/InterfaceSettingRows.h"

namespace commands {

using store::Session;

namespace {

// What entering any interface does; a loopback only adds its refusal.
Action enterInterface;

// The loopback's variable created the interface row unless the router
// already has its one loopback under another number: then the line is
// refused and the console stays in global configuration.
void EnterLoopback(Context& c) {
  Session& s = c.session;
  if (enterInterface.apply) enterInterface.apply(c);
  if (!s.cmd.CmdFound) return;
  if (net::tables::DeviceHasInterface(*s.db, s.CurDeviceColumn, "loopback" + std::to_string(s.LoopbackNum))) return;
  s.CmdResponse = "Only one Loopback Interface is supported";
  s.Mode = store::ConsoleMode::Config;
}

}  // namespace

void AddLoopbackActions(ActionTable& t) {
  enterInterface = t.at("interface.enter");
  t["interface.loopback"] = {.read = enterInterface.read, .apply = EnterLoopback};
}

}  // namespace commands
