// A switch's management address: the address and mask of its VLAN 1
// interface, which it keeps among its device variables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/RouterVariables.h"

namespace store {

// As stored; nullopt when the device has no column.
std::optional<std::string> ManagementAddress(RouterVariables& vars, const std::string& device);
std::optional<std::string> ManagementMask(RouterVariables& vars, const std::string& device);

// Every device's management address, in device order, with its pristine value.
std::vector<RouterVariables::Cell> ManagementAddresses(RouterVariables& vars);

}  // namespace store
