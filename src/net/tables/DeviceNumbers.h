// The numbers that tie a device's rows together: its dev_no in the routing
// tables in force and its index in int_device.
#pragma once

#include <optional>
#include <string>

#include "store/Session.h"

namespace net::tables {

// The device's dev_no in rout_dev; nullopt when the tables do not know it.
std::optional<long long> RoutingDeviceNumber(store::Session& s, const std::string& device);

// The device's index in int_device; nullopt when it has none.
std::optional<long long> InterfaceDeviceIndex(store::Session& s, const std::string& device);

}  // namespace net::tables
