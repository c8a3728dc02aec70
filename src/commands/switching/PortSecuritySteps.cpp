#include "commands/switching/PortSecuritySteps.h"

#include "commands/ConfigExecutors.h"

namespace commands::switching {

bool PortSecurityOffBeforeWrite(ConfigLine& line) {
  DisablePortSecurity(line.session, line.Keys(), line.session.pos.CurDeviceColumn);
  return false;
}

}  // namespace commands::switching
