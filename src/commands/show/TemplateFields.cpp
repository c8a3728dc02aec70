/*
 * Maps each template block key to where the show engine looks up that block's "$" fields.
 * SourcesOf tests the key against groups of block constants in turn and returns the first match's
 * FieldSources. A key that matches nothing gets "uptime" alone, with interface settings and device
 * variables left on. The switch helpers choose between the 1912's own blocks and the general ones.
 */
#include "commands/show/TemplateFields.h"

#include <iterator>

#include "commands/show/ModelTemplateValues.h"
#include "store/SwitchPorts.h"

namespace commands::show {

// The port is joined with no separator, so "0/3" gives "FastEthernet0/3".
std::string PortPrefix(const std::string& port) { return "FastEthernet" + port; }

const char* SwitchRunningConfigOf(const std::string& model) {
  // Any model other than "1912", such as "2950" or an empty string, gets the general block.
  return model == "1912" ? kSwitch1912RunningConfig : kSwitchRunningConfig;
}

const char* SwitchInterfacesOf(const std::string& model) {
  return model == "1912" ? kSwitch1912Interfaces : kSwitchInterfaces;
}

FieldSources SourcesOf(std::string_view key) {
  // The per-interface blocks take every model field as their own names.
  for (std::string_view perInterface :
       {kCdpInterface, kIpInterface, kOspfVirtualLinks, kFrameRelayLmi, kRouterInterfaces})
    if (key == perInterface) return {.own = {std::begin(kModelFields), std::end(kModelFields)}};
  for (std::string_view interface : {kSerialInterface, kFrameRelayInterface, kEthernetInterface, kFastEthernetInterface,
                                     kBriInterface, kLoopbackInterface})
    if (key == interface) return {.own = {"uptime", kBandwidthField}};
  if (key == kControllersSerial) return {.own = {"uptime", kControllerField}};
  if (key == kPcIpConfiguration) return {.own = {"uptime", kPcAddressField, kPcMaskField, kPcGatewayField}};
  // A port's line as the model works it out.
  if (key == kSwitchPort || key == kSwitchPortMode) return {.own = {"uptime", "_line"}, .portPrefixed = true};
  // SwitchInterfacesOf gives a different block for each model, so a key matches at most one of
  // them.
  for (const char* model : {"2950", "1912"})
    if (key == SwitchInterfacesOf(model)) {
      FieldSources sources{.own = {"uptime"}};
      // Each port name plus "_line" is the key that SwitchPortTableValues fills for that port.
      for (const auto& port : store::SwitchPortsOfModel(model)) sources.own.push_back(port + "_line");
      return sources;
    }
  // Interface settings and device variables are both off here, so only these four names resolve.
  if (key == kPvc)
    return {
        .own = {"uptime", "int_num", "dlci_num", "pvc_status"}, .interfaceSettings = false, .deviceVariables = false};
  if (key == kIsdnStatus) return {.own = {"uptime", "isdn_layer1", "isdn_layer2", "isdn_calls"}};
  if (key == kDialer) return {.own = {"uptime", "dialer_state"}};
  // There are no own names, so the fields come from device variables only.
  if (key == kRouterRunningConfig) return {.interfaceSettings = false};
  // The VLAN interfaces other than VLAN 1's, one section each.
  if (key == kSwitchRunningConfig || key == kSwitch1912RunningConfig)
    return {.own = {"vlan_interface_sections"}, .interfaceSettings = false};
  if (key == kSwitchVlanInterface)
    return {.own = {"uptime", "vlan_heading", "vlan_line", "vlan_protocol", "vlan_address", "vlan_mask"}};
  return {.own = {"uptime"}};
}

}  // namespace commands::show
