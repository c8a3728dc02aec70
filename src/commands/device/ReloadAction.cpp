#include "commands/device/ReloadAction.h"

namespace commands {

namespace {

// A read step, so that no replacement of apply steps can drop the restart.
void AskForReload(Context& c) { c.session.cmd.Request = store::ConsoleRequest::Reload; }

}  // namespace

void AddReloadAction(ActionTable& t) { t["device.reload"] = {.read = AskForReload}; }

}  // namespace commands
