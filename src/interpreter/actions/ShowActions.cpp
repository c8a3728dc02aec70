// Shows and the startup configuration: "show ...", "write terminal", "copy
// running-config startup-config", "write memory", "erase startup-config",
// "write erase".
#include "interpreter/Executors.h"
#include "interpreter/actions/AreaActions.h"
#include "interpreter/actions/TypedLine.h"
#include "store/RouterVariables.h"

namespace interpreter::actions {

using store::Session;

namespace {

// The show engine's key: "show", the device word (the clock and the history
// are the same on every device), then the keywords typed.
std::string ShowKey(Session& s) {
  const auto& kw = s.cmd.CmdKeywords;
  std::string key = "show";
  if (kw[1] != "clock" && kw[1] != "history") {
    SetKindModel(s);
    key += " " + s.CurDevModel;
  }
  for (int k = 1; k < store::CommandResult::kMaxWords; ++k)
    if (!kw[k].empty()) key += " " + kw[k];
  return key;
}

void Show(Session& s) { ExecutorsOf(s).ExecShowCommand(s, ShowKey(s)); }

void WriteTerminal(Session& s) { ExecutorsOf(s).ExecShowCommand(s, "write terminal"); }

void SaveConfig(Session& s) {
  SetKindModel(s);
  ExecutorsOf(s).SaveStartupConfig(s);
}

void EraseConfig(Session& s) {
  store::RouterVariables(*s.db, s.tables)
      .Set("startup-config", s.CurDeviceColumn, "%% Non-volatile configuration memory is not present");
}

}  // namespace

void AddShowActions(ActionTable& t) {
  t["show"] = Show;
  t["show.write-terminal"] = WriteTerminal;
  t["config.save"] = SaveConfig;
  t["config.erase"] = EraseConfig;
}

}  // namespace interpreter::actions
