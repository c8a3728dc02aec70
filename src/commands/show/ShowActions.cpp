// Shows and the startup configuration: "show ...", "write terminal", "copy
// running-config startup-config", "write memory", "erase startup-config",
// "write erase".
#include "commands/ActionLine.h"
#include "commands/ActionTable.h"
#include "commands/show/Show.h"
#include "store/RouterVariables.h"

namespace commands {

using store::Session;

namespace {

// The show engine's key: "show", the device word (the clock and the history
// are the same on every device), then the keywords typed.
bool SameOnEveryDevice(const Args& args) { return args.Has("clock") || args.Has("history"); }

std::string ShowKey(const Context& c) {
  std::string key;
  for (const auto& keyword : c.args.Keywords()) {
    key += key.empty() ? keyword : " " + keyword;
    if (key == "show" && !SameOnEveryDevice(c.args)) key += " " + c.session.CurDevModel;
  }
  return key;
}

void ReadShow(Context& c) {
  if (!SameOnEveryDevice(c.args)) actions::SetKindModel(c.session);
}

void Show(Context& c) { ModRoutSim::ExecShowCommand(c.session, c.args, ShowKey(c)); }

void WriteTerminal(Context& c) { ModRoutSim::ExecShowCommand(c.session, c.args, "write terminal"); }

void ReadSave(Context& c) { actions::SetKindModel(c.session); }
void SaveConfig(Context& c) { ModRoutSim::SaveStartupConfig(c.session); }

void EraseConfig(Context& c) {
  Session& s = c.session;
  store::RouterVariables(*s.db, s.tables)
      .Set("startup-config", s.CurDeviceColumn, "%% Non-volatile configuration memory is not present");
}

}  // namespace

void AddShowActions(ActionTable& t) {
  t["show"] = {.read = ReadShow, .apply = Show};
  t["show.write-terminal"] = {.apply = WriteTerminal};
  t["config.save"] = {.read = ReadSave, .apply = SaveConfig};
  t["config.erase"] = {.apply = EraseConfig};
}

}  // namespace commands
