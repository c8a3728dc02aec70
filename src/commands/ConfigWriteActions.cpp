// The steps around the write of the device's own configuration variables
// (host name, telnet sessions, port security), attached to the actions their
// tree lines name. An area whose actions also act around a write registers
// those steps with its actions.
#include "commands/ActionTable.h"
#include "commands/device/HostNameSteps.h"
#include "commands/device/SessionSteps.h"
#include "commands/switching/PortSecuritySteps.h"

namespace commands {

void AddConfigWriteActions(ActionTable& t) {
  t["telnet.disconnect"].beforeWrite = device::ForgetSessionBeforeWrite;
  t["hostname.set"] = {.beforeWrite = device::HostNameBeforeWrite, .afterWrite = device::HostNameAfterWrite};
  t["port-security.disable"] = {.beforeWrite = switching::PortSecurityOffBeforeWrite};
}

}  // namespace commands
