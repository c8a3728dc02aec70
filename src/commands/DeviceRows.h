// The refusals of the executors that find the device or the interface
// missing from the network tables, and the lookups the area executors still
// reach through here (they forward to net::tables).
#pragma once

#include <string>

#include "common/Db.h"
#include "store/Session.h"

namespace commands {

// The device number of the console's device (or of `device`) in rout_dev;
// 0 when the tables do not know it.
long long RoutingDeviceNumber(store::Session& s);
long long RoutingDeviceNumber(store::Session& s, const std::string& device);

// net::tables::UpdateInterfaceRows.
void UpdateInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                         const std::string& intName, long long ref);

// The command is not applied because the tables do not know the device or
// the interface; the console prints the reason instead of a silent success.
void RefuseUnknownDevice(store::Session& s);
void RefuseUnknownInterface(store::Session& s, const std::string& intName);

// "UA", empty and the like: no address, no peer.
bool IsUnassigned(const std::string& value);

}  // namespace commands
