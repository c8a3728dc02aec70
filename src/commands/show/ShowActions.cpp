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
std::string ShowKey(const Session& s) {
  const auto& kw = s.cmd.CmdKeywords;
  std::string key = "show";
  if (kw[1] != "clock" && kw[1] != "history") key += " " + s.CurDevModel;
  for (int k = 1; k < store::CommandResult::kMaxWords; ++k)
    if (!kw[k].empty()) key += " " + kw[k];
  return key;
}

void ReadShow(Session& s) {
  const auto& kw = s.cmd.CmdKeywords;
  if (kw[1] != "clock" && kw[1] != "history") actions::SetKindModel(s);
}

void Show(Session& s) { ModRoutSim::ExecShowCommand(s, ShowKey(s)); }

void WriteTerminal(Session& s) { ModRoutSim::ExecShowCommand(s, "write terminal"); }

void SaveConfig(Session& s) { ModRoutSim::SaveStartupConfig(s); }

void EraseConfig(Session& s) {
  store::RouterVariables(*s.db, s.tables)
      .Set("startup-config", s.CurDeviceColumn, "%% Non-volatile configuration memory is not present");
}

}  // namespace

void AddShowActions(ActionTable& t) {
  t["show"] = {.read = ReadShow, .apply = Show};
  t["show.write-terminal"] = {.apply = WriteTerminal};
  t["config.save"] = {.read = actions::SetKindModel, .apply = SaveConfig};
  t["config.erase"] = {.apply = EraseConfig};
}

}  // namespace commands
