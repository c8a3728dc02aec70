// The settings a router keeps per interface: int_det under int_device, which
// the interface and sub-interface commands write and the shows read, and the
// OSPF copy in ospf_ip under ospf_dev that the shows read beside them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Db.h"
#include "store/Tables.h"

namespace net::tables {

// Every column of one row by name, as stored: the show templates name any
// column. Empty when there is no row.
struct NamedColumns {
  std::vector<std::pair<std::string, std::string>> columns;
  // Names compared without regard to case; none when there is no such column.
  std::optional<std::string> Get(const std::string& name) const;
};

// The first int_det row of the device's interface.
NamedColumns InterfaceSettings(store::Tables t, const std::string& device, const std::string& intName);

struct InterfaceSettingRow {
  std::string name;
  std::optional<std::string> address, mask, description;  // none while unassigned
  std::string line, prot, encapsulation;
};
// The device's interfaces in table order.
std::vector<InterfaceSettingRow> DeviceInterfaceSettings(store::Tables t, const std::string& device);

// The device's interface names, in the order the tables hold them.
std::vector<std::string> InterfaceNames(store::Tables t, const std::string& device);

// True when int_det has the interface for the int_device index.
bool HasInterfaceSettings(store::Tables t, long long index, const std::string& intName);

// One setting of a device's interface; nullopt when the interface has no
// row. `column` is fixed text of the caller's.
std::optional<std::string> InterfaceSetting(store::Tables t, const std::string& device, const std::string& intName,
                                            const char* column);

// Writes the setting `name`, a tree variable checked against the columns
// of int_det, of the interface.
void WriteInterfaceSetting(store::Tables t, long long index, const std::string& intName, const std::string& name,
                           const std::string& value);

// The interface holds no address any more.
void ClearInterfaceSettingsAddress(store::Tables t, long long index, const std::string& intName);

// True when the device already has a loopback interface.
bool HasLoopbackInterface(store::Tables t, const std::string& device);

// Adds an interface that is up, with no other setting, to the device.
void InsertInterfaceSettings(store::Tables t, long long index, const std::string& intName);
// The interface leaves the device with its settings.
void RemoveInterfaceSettings(store::Tables t, long long index, const std::string& intName);

// Whether the device of column `device` has an interface row named
// `interfaceName` (compared without letter case, as every text column).
bool DeviceHasInterface(common::Db& db, const std::string& device, const std::string& interfaceName);

// Every device loses its interface settings.
void EmptyInterfaceSettings(store::Tables t);

}  // namespace net::tables
