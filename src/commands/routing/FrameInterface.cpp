#include "commands/routing/FrameInterface.h"

#include "commands/DeviceRows.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceSettingRows.h"

namespace commands {

long long FrameInterfaceIndex(store::Session& s, const std::string& device) {
  return net::tables::FrameInterfaceIndex(s.Tables(), device, s.pos.CurIntName).value_or(0);
}

std::string MainInterfaceName(const store::Session& s, const std::string& device) {
  for (const auto& held : net::tables::InterfaceNames(s.Tables(), device))
    if (common::IEquals(held, s.pos.CurIntName)) return held;
  return s.pos.CurIntName;
}

std::string SubInterfaceName(const store::Session& s, const std::string& device) {
  return MainInterfaceName(s, device) + "." + std::to_string(s.pos.CurSubIntNum);
}

void RefuseUnknownFrameInterface(store::Session& s, const std::string& device, const std::string& intName) {
  if (!net::tables::RoutingDeviceNumber(s.Tables(), device))
    RefuseUnknownDevice(s, device);
  else
    RefuseUnknownInterface(s, intName);
}

}  // namespace commands
