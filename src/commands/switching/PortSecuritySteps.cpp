/*
 * Turns off port security through DisablePortSecurity, then returns false so the line's own
 * variable write is skipped.
 */
#include "commands/switching/PortSecuritySteps.h"

#include "commands/ConfigExecutors.h"

namespace commands::switching {

bool PortSecurityOffBeforeWrite(ConfigLine& line) {
  DisablePortSecurity(line.session, line.Keys(), line.target.device, line.target.switchPort);
  return false;
}

}  // namespace commands::switching
