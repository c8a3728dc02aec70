// "hostname NAME": a name another device holds is refused; the prompt takes
// the new name. "no hostname" gives the device back its own name in the
// network (R1), the one the diagram shows, unless another device took it.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::device {

bool HostNameBeforeWrite(ConfigLine& line);
void HostNameAfterWrite(ConfigLine& line);
bool HostNameResetBeforeWrite(ConfigLine& line);

}  // namespace commands::device
