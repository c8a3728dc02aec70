// The steps around the write of the device's own configuration variables
// (clock, host name, the "no" forms that put a setting back as the device
// starts it, the static route, port security, a switch interface's state, a
// port's VLAN),
// attached to the actions their tree lines name. An area whose actions also
// act around a write registers those steps with its actions.
#include "commands/ActionTable.h"
#include "commands/device/DeviceClock.h"
#include "commands/device/HostNameSteps.h"
#include "commands/device/StartingValueSteps.h"
#include "commands/routing/StaticRouteSteps.h"
#include "commands/switching/PortSecuritySteps.h"
#include "commands/switching/SwitchCommands.h"
#include "commands/switching/VlanInterfaceSteps.h"

namespace commands {

void AddConfigWriteActions(ActionTable& t) {
  t["clock.set"] = {.beforeWrite = device::ClockSetBeforeWrite, .afterWrite = device::ClockSetAfterWrite};
  t["hostname.set"] = {.beforeWrite = device::HostNameBeforeWrite, .afterWrite = device::HostNameAfterWrite};
  t["hostname.reset"] = {.beforeWrite = device::HostNameResetBeforeWrite};
  t["variables.reset"] = {.beforeWrite = device::StartingValuesBeforeWrite};
  t["variables.reset-named"] = {.beforeWrite = device::NamedStartingValuesBeforeWrite};
  t["static-route.remove"] = {.beforeWrite = routing::StaticRouteRemovalBeforeWrite};
  t["port-security.disable"] = {.beforeWrite = switching::PortSecurityOffBeforeWrite};
  t["switch-interface.state"] = {.beforeWrite = switching::SwitchInterfaceStateBeforeWrite};
  t["switchport.access-vlan"] = {.afterWrite = switching::AccessVlanAfterWrite};
}

}  // namespace commands
