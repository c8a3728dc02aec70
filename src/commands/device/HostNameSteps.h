// "hostname NAME": a name another device holds is refused; the prompt takes
// the new name.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::device {

bool HostNameBeforeWrite(ConfigLine& line);
void HostNameAfterWrite(ConfigLine& line);

}  // namespace commands::device
