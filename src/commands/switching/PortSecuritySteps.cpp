#include "commands/switching/PortSecuritySteps.h"

#include "commands/ConfigExecutors.h"

namespace commands::switching {

bool PortSecurityOffBeforeWrite(ConfigLine& line) {
  DisablePortSecurity(line.session, line.Keys(), line.device);
  return false;
}

}  // namespace commands::switching
