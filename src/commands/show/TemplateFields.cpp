#include "commands/show/TemplateFields.h"

namespace commands::show {

std::string PortPrefix(const std::string& port) { return "FastEthernet" + port; }

FieldSources SourcesOf(std::string_view key) {
  for (std::string_view perInterface :
       {kCdpInterface, kIpInterface, kOspfInterface, kOspfVirtualLinks, kFrameRelayLmi, kRouterInterfaces})
    if (key == perInterface) return {.own = {"device_id"}, .ospfSettings = true};
  if (key == kSwitchPort || key == kSwitchPortMode) return {.own = {"uptime"}, .portPrefixed = true};
  if (key == kPvc)
    return {.own = {"uptime", "int_num", "dlci_num"}, .interfaceSettings = false, .deviceVariables = false};
  if (key == kRouterRunningConfig || key == kSwitchRunningConfig) return {.interfaceSettings = false};
  return {.own = {"uptime"}};
}

}  // namespace commands::show
