// The saving of the running configuration for the console's current
// device, and the time since the console was opened.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::show {

// copy running-config startup-config, write memory: the device's running
// configuration, built from its template block, becomes its startup-config.
void SaveStartupConfig(store::Session& s);

// Whole minutes since the console was opened, in decimal.
std::string GetUpTime(store::Session& s);

}  // namespace commands::show
