// The saving of the running configuration of a device, and the time since
// the console was opened.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands::show {

// copy running-config startup-config, write memory: the running
// configuration of `device`, of kind `kind`, built from its kind's template
// block, becomes its startup-config.
void SaveStartupConfig(store::Session& s, const std::string& device, store::DeviceKind kind);

// Whole minutes since the console was opened, in decimal.
std::string GetUpTime(store::Session& s);

}  // namespace commands::show
