// Reads of a device's interface rows (int_device and int_det).
#pragma once

#include <string>

#include "common/Db.h"

namespace net::tables {

// Whether the device of column `device` has an interface row named
// `interfaceName` (compared without letter case, as every text column).
bool DeviceHasInterface(common::Db& db, const std::string& device, const std::string& interfaceName);

}  // namespace net::tables
