/*
 * Lists a switch's port names from its model, found through the device's kind and model, and
 * matches or shortens those names.
 */
#include "store/SwitchPorts.h"

#include "common/Text.h"
#include "store/SelectConsoleDevice.h"

namespace store {

std::vector<std::string> SwitchPortsOfModel(const std::string& model) {
  std::vector<std::string> out;
  // Only these two models have ports. Any other model yields an empty list.
  if (model != "2950" && model != "1912") return out;
  const std::string stem = model == "2950" ? "FastEthernet0/" : "Ethernet0/";
  for (int p = 1; p <= 12; ++p) out.push_back(stem + std::to_string(p));
  // A 1912 lists its twelve Ethernet ports first and then its two uplinks, fourteen names in all.
  if (model == "1912") out.insert(out.end(), {"FastEthernet0/26", "FastEthernet0/27"});
  return out;
}

std::vector<std::string> SwitchPorts(Session& s, const std::string& device) {
  DeviceKind kind = DeviceKind::None;
  std::string model;
  if (!ReadDeviceKind(s, device, kind, model) || kind != DeviceKind::Switch) return {};
  return SwitchPortsOfModel(model);
}

std::string SwitchPortNamed(Session& s, const std::string& device, const std::string& type, const std::string& number) {
  for (const auto& port : SwitchPorts(s, device))
    if (common::IEquals(port, type + number)) return port;
  return {};
}

std::string ShortPortName(const std::string& port) {
  const auto digit = port.find_first_of("0123456789");
  // A name with no digit, or with a digit in its first two characters, comes back whole.
  // "FastEthernet0/3" keeps "Fa" and the text from its first digit, giving "Fa0/3".
  if (digit == std::string::npos || digit < 2) return port;
  return port.substr(0, 2) + port.substr(digit);
}

}  // namespace store
