// "disconnect N" forgets the telnet session number N wherever a device
// holds it, instead of storing it. The telnet actions (interpreter's
// ReachActions.cpp) register it with the close of the console's session.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::device {

// Only forgotten: the number must not pass on to the console's device, or a
// later "resume" of it would come back to this device. The shipped values of
// the default network are never rewritten.
bool ForgetSessionBeforeWrite(ConfigLine& line);

}  // namespace commands::device
