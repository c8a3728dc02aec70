/*
 * Helpers that turn the line's target into frame-relay lookups and display names. An index of 0
 * stands for an interface the tables lack. Names take the device's stored spelling, so a
 * sub-interface name does not depend on the case that was typed.
 */
#include "commands/routing/FrameInterface.h"

#include "commands/DeviceRows.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceSettingRows.h"

namespace commands {

long long FrameInterfaceIndex(store::Session& s, const store::LineTarget& at) {
  return net::tables::FrameInterfaceIndex(s.Tables(), at.device, at.intName).value_or(0);
}

std::string MainInterfaceName(const store::Session& s, const store::LineTarget& at) {
  for (const auto& held : net::tables::InterfaceNames(s.Tables(), at.device))
    if (common::IEquals(held, at.intName)) return held;
  // Falls back to the typed name when the device holds no interface matching it, ignoring case.
  return at.intName;
}

std::string SubInterfaceName(const store::Session& s, const store::LineTarget& at) {
  return MainInterfaceName(s, at) + "." + std::to_string(at.subIntNum);
}

// Tells a device the routing tables lack apart from a known device whose interface is missing.
void RefuseUnknownFrameInterface(store::Session& s, const std::string& device, const std::string& intName) {
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device))
    RefuseUnknownDevice(s, device);
  else
    RefuseUnknownInterface(s, intName);
}

}  // namespace commands
