// Lookups and writes shared by the executors that touch a device's rows in
// the routing tables and in int_det.
#pragma once

#include <string>

#include "common/Db.h"
#include "store/Session.h"

namespace commands {

// The device number of the console's device in rout_dev; 0 when the tables
// do not know it.
long long RoutingDeviceNumber(store::Session& s);
long long RoutingDeviceNumber(store::Session& s, const std::string& device);

// The console device's index in int_device; 0 when it has none.
long long InterfaceDeviceIndex(store::Session& s);

// True when int_det has the interface `intName` for the device index.
bool HasInterfaceSettings(store::Session& s, long long index, const std::string& intName);

// Runs "UPDATE <table> SET <assignments> WHERE int_name = ? AND ref = ?" on
// route_ip, ospf_ip and eigrp_ip in force, in that order: the three tables
// always change together. `assignments` is fixed text of the caller's;
// every value travels in `values`.
void UpdateInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                         const std::string& intName, long long ref);

// The command is not applied because the tables do not know the device or
// the interface; the console prints the reason instead of a silent success.
void RefuseUnknownDevice(store::Session& s);
void RefuseUnknownInterface(store::Session& s, const std::string& intName);

// The address in the route_ip row of the console's interface (CurIntName)
// on device `ref`; empty when there is no such row.
std::string InterfaceAddress(store::Session& s, long long ref);

// "UA", empty and the like: no address, no peer.
bool IsUnassigned(const std::string& value);

}  // namespace commands
