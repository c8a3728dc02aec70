// The steps around the write of configuration variables, attached to the
// actions their tree lines name. Runs after the other areas have added their
// actions: some of these lines also have read or apply steps there.
#include "commands/ActionTable.h"
#include "commands/device/HostNameSteps.h"
#include "commands/device/SessionSteps.h"
#include "commands/interfaces/AddressSteps.h"
#include "commands/interfaces/LoopbackSteps.h"
#include "commands/switching/PortSecuritySteps.h"

namespace commands {

void AddConfigWriteActions(ActionTable& t) {
  t["address.set"].beforeWrite = interfaces::AssignAddressBeforeWrite;
  t["address.remove"].beforeWrite = interfaces::RemoveAddressBeforeWrite;
  t["interface.loopback"].beforeWrite = interfaces::LoopbackBeforeWrite;
  t["interface.loopback"].afterWrite = interfaces::LoopbackAfterWrite;
  t["telnet.disconnect"].beforeWrite = device::ForgetSessionBeforeWrite;
  t["hostname.set"] = {.beforeWrite = device::HostNameBeforeWrite, .afterWrite = device::HostNameAfterWrite};
  t["port-security.disable"] = {.beforeWrite = switching::PortSecurityOffBeforeWrite};
}

}  // namespace commands
