/*
 * Looks up named commands in a single action table built on first use, and runs them against a
 * session. RunAction always performs an action's read step. It then applies the change only when
 * the session's command was found, and a caller's Changes can replace the action's own apply step.
 */
#include "interpreter/ActionRegistry.h"

#include "commands/device/ReloadAction.h"
#include "commands/interfaces/Loopback.h"
#include "commands/modes/ModeExits.h"
#include "commands/routing/ProcessNumberRefusals.h"
#include "interpreter/ReachActions.h"
#include "store/LineTarget.h"

namespace interpreter {

namespace {

const commands::ActionTable& Table() {
  // A function-local static is built once, on the first call, even when several threads call at
  // the same time.
  static const commands::ActionTable table = [] {
    commands::ActionTable t;
    commands::AddShowActions(t);
    AddReachActions(t);
    commands::AddInterfaceActions(t);
    commands::AddLoopbackActions(t);  // builds on the interface actions
    commands::AddRoutingActions(t);
    commands::AddProcessNumberRefusals(t);
    commands::AddReloadAction(t);
    commands::AddModeExitActions(t);
    commands::AddSwitchActions(t);
    commands::AddAccessListActions(t);
    commands::AddNatActions(t);
    commands::AddLineOnlyActions(t);
    commands::AddConfigWriteActions(t);
    return t;
  }();
  return table;
}

}  // namespace

const commands::Action* FindAction(std::string_view name) {
  auto it = Table().find(name);
  // The pointer stays valid for the life of the program, since the table is never rebuilt.
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ActionNames() {
  std::vector<std::string> names;
  for (const auto& [name, action] : Table()) names.push_back(name);
  return names;
}

void RunAction(store::Session& s, const std::string& name, const commands::Args& args, const Changes& changes) {
  if (name.empty()) return;
  const commands::Action* action = FindAction(name);
  if (!action) return;
  commands::Context context(s, args, store::LineTarget::Of(s.pos));
  // read runs even when the command was not found; only apply depends on CmdFound.
  if (action->read) action->read(context);
  if (!action->apply || !s.cmd.CmdFound) return;
  if (changes.apply)
    changes.apply(context, name);
  else
    action->apply(context);
}

}  // namespace interpreter
