// OSPF router ids of a freshly loaded network.
#pragma once

#include "shell/Session.h"

namespace configfiles::frmRoutSim {

// Every OSPF device's router id becomes the highest of its OSPF interface
// addresses, or "UA" when it has no interface row.
void InsertDeviceId(shell::Session& s);

}  // namespace configfiles::frmRoutSim
