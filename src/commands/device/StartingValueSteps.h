// The "no" forms of the settings kept in the device's own variables: the
// setting goes back to what the device starts with, the configuration
// template's value of each variable of the line ("no exec-timeout": 10
// minutes and 0 seconds; "no enable secret", "no password": none).
#pragma once

#include "commands/ConfigLine.h"

namespace commands::device {

bool StartingValuesBeforeWrite(ConfigLine& line);

// The same for a "no" form that names what it takes back ("no dialer-list
// 1", "no ip name-server 10.1.1.1"): only when the first variable holds the
// value typed; another one named is none to take back, and nothing changes.
bool NamedStartingValuesBeforeWrite(ConfigLine& line);

}  // namespace commands::device
