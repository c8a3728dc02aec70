#include "commands/DeviceRows.h"

#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"

namespace commands {

long long RoutingDeviceNumber(store::Session& s) { return RoutingDeviceNumber(s, s.CurDeviceColumn); }

long long RoutingDeviceNumber(store::Session& s, const std::string& device) {
  return net::tables::RoutingDeviceNumber(s, device).value_or(0);
}

void UpdateInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                         const std::string& intName, long long ref) {
  net::tables::UpdateInterfaceRows(s, assignments, std::move(values), intName, ref);
}

void RefuseUnknownDevice(store::Session& s) {
  s.CmdResponse = "% Device " + s.CurDeviceColumn + " is not in the network tables; the command was not applied";
}

void RefuseUnknownInterface(store::Session& s, const std::string& intName) {
  s.CmdResponse = "% Interface " + intName + " does not exist on this device; the command was not applied";
}

bool IsUnassigned(const std::string& value) { return net::tables::IsUnassigned(value); }

}  // namespace commands
