// "interface loopback N" in a router's global configuration: the device
// gains its one loopback interface.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::interfaces {

// Refused when the tables do not know the device.
bool LoopbackBeforeWrite(ConfigLine& line);

// A device has at most one loopback interface; a second "interface
// loopback" adds nothing.
void LoopbackAfterWrite(ConfigLine& line);

}  // namespace commands::interfaces
