#include "commands/switching/PortSecuritySteps.h"

#include "commands/ConfigExecutors.h"

namespace commands::switching {

bool PortSecurityOffBeforeWrite(ConfigLine& line) {
  ModRoutSim::DisablePortSecurity(line.s, line.Keys(), line.s.CurDeviceColumn);
  return false;
}

}  // namespace commands::switching
