// "no switchport port-security" resets the port's security settings and
// forgets its secure addresses, instead of storing its variables.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::switching {

bool PortSecurityOffBeforeWrite(ConfigLine& line);

}  // namespace commands::switching
