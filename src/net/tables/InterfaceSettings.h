// A device's interfaces in int_det, the settings the interface and
// sub-interface commands write there, tied to the device by int_device.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "store/Session.h"

namespace net::tables {

// The device's interface names, in the order the tables hold them.
std::vector<std::string> InterfaceNames(store::Session& s, const std::string& device);

// True when int_det has the interface for the int_device index.
bool HasInterfaceSettings(store::Session& s, long long index, const std::string& intName);

// One setting of a device's interface; nullopt when the interface has no
// row. `column` is fixed text of the caller's.
std::optional<std::string> InterfaceSetting(store::Session& s, const std::string& device, const std::string& intName,
                                            const char* column);

// Writes the setting `name`, a tree variable checked against the columns
// of int_det, of the interface.
void WriteInterfaceSetting(store::Session& s, long long index, const std::string& intName, const std::string& name,
                           const std::string& value);

// The interface holds no address any more.
void ClearInterfaceSettingsAddress(store::Session& s, long long index, const std::string& intName);

// True when the device already has a loopback interface.
bool HasLoopbackInterface(store::Session& s, const std::string& device);

// Adds an interface that is up, with no other setting, to the device.
void InsertInterfaceSettings(store::Session& s, long long index, const std::string& intName);

// Whether the device of column `device` has an interface row named
// `interfaceName` (compared without letter case, as every text column).
bool DeviceHasInterface(common::Db& db, const std::string& device, const std::string& interfaceName);

}  // namespace net::tables
