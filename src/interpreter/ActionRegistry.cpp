#include "interpreter/ActionRegistry.h"

#include "interpreter/actions/AreaActions.h"

namespace interpreter {

namespace {

const actions::ActionTable& Table() {
  static const actions::ActionTable table = [] {
    actions::ActionTable t;
    actions::AddShowActions(t);
    actions::AddReachActions(t);
    actions::AddInterfaceActions(t);
    actions::AddRoutingActions(t);
    actions::AddSwitchActions(t);
    actions::AddAccessListActions(t);
    actions::AddNatActions(t);
    return t;
  }();
  return table;
}

}  // namespace

ActionHandler FindAction(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> ActionNames() {
  std::vector<std::string> names;
  for (const auto& [name, handler] : Table()) names.push_back(name);
  return names;
}

void RunAction(store::Session& s, const std::string& name) {
  if (name.empty()) return;
  if (ActionHandler handler = FindAction(name)) handler(s);
}

}  // namespace interpreter
