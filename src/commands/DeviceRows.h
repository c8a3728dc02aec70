// The refusals of the executors that find the device or the interface
// missing from the network tables.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands {

// The command is not applied because the tables do not know the device or
// the interface; the console prints the reason instead of a silent success.
void RefuseUnknownDevice(store::Session& s, const std::string& device);
void RefuseUnknownInterface(store::Session& s, const std::string& intName);

}  // namespace commands
