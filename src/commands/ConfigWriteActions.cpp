// The steps around the write of the device's own configuration variables
// (host name, port security), attached to the actions their tree lines name.
// An area whose actions also act around a write registers those steps with
// its actions, as the telnet actions do for "disconnect".
#include "commands/ActionTable.h"
#include "commands/device/HostNameSteps.h"
#include "commands/switching/PortSecuritySteps.h"

namespace commands {

void AddConfigWriteActions(ActionTable& t) {
  t["hostname.set"] = {.beforeWrite = device::HostNameBeforeWrite, .afterWrite = device::HostNameAfterWrite};
  t["port-security.disable"] = {.beforeWrite = switching::PortSecurityOffBeforeWrite};
}

}  // namespace commands
