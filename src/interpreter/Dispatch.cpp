// What a complete command does beyond the variables its tree row lists: the
// action its tree line names.
#include "interpreter/ActionRegistry.h"
#include "interpreter/Walk.h"

namespace interpreter {

void DispatchCommand(store::Session& s, const std::string& action, const commands::Args& args, const Changes& changes) {
  RunAction(s, action, args, changes);
}

}  // namespace interpreter
