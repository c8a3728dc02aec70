// The device rows of the network tables: each device's number and name in
// the routing tables in force, and its index in int_device, the numbers
// that tie a device's other rows together.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/Network.h"
#include "store/Tables.h"

namespace net::tables {

struct DeviceRow {
  long long number = 0;
  std::string name;
};

// The device numbers the protocol's device table holds.
std::set<long long> DeviceNumbers(store::Tables t, Protocol p);

void InsertDeviceRow(store::Tables t, Protocol p, long long number, const std::string& name);

// A device of the routing records also gets its frame-relay, interface-setting
// and NAT device rows.
void InsertRoutedDeviceCompanions(store::Tables t, long long number, const std::string& name);

// The devices of the routing records, in the order they were made.
std::vector<DeviceRow> RoutedDevices(store::Tables t);

// The same devices by name, then number: the order the network model reads
// them in, whatever order they were stored in.
std::vector<DeviceRow> RoutedDevicesByName(store::Tables t);

// The name of the routed device with that number; nothing when none has it.
std::optional<std::string> RoutedDeviceName(store::Tables t, long long number);

// The device's dev_no in rout_dev; nullopt when the tables do not know it
// (number 0 names no device).
std::optional<long long> RoutingDeviceNumber(store::Tables t, const std::string& device);

// The device's index in int_device; nullopt when it has none.
std::optional<long long> InterfaceDeviceIndex(store::Tables t, const std::string& device);

// The devices that keep interface settings, in the order they were made.
std::vector<DeviceRow> InterfaceSettingDevices(store::Tables t);

// The first device made of the network's routers (index 1) or switches
// (index 2); nullopt when the network has none.
std::optional<std::string> FirstDeviceOfIndex(store::Tables t, long long index);

}  // namespace net::tables
