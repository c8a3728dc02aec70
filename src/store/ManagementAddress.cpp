/*
 * Reads a switch's management address and mask through RouterVariables under two fixed variable
 * names.
 */
#include "store/ManagementAddress.h"

namespace store {

namespace {

constexpr char kAddress[] = "FastEthernet1_ip_address";
constexpr char kMask[] = "FastEthernet1_dec_mask";

}  // namespace

std::optional<std::string> ManagementAddress(RouterVariables& vars, const std::string& device) {
  return vars.Get(kAddress, device);
}

std::optional<std::string> ManagementMask(RouterVariables& vars, const std::string& device) {
  return vars.Get(kMask, device);
}

// The whole address row as RouterVariables::Row returns it, one cell per device.
std::vector<RouterVariables::Cell> ManagementAddresses(RouterVariables& vars) { return vars.Row(kAddress); }

}  // namespace store
