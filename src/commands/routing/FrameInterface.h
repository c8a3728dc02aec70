// How the frame-relay executors find the serial interface the line's place
// configures: its frame_ip row (whose index every frame_map row of the
// interface refers to) and the names of its sub-interfaces.
#pragma once

#include <string>

#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands {

// The frame_ip index of the interface `at` configures on its device; 0 when
// the frame-relay tables do not know the interface (loaded interface numbers
// start at 1, so 0 never names a real interface).
long long FrameInterfaceIndex(store::Session& s, const store::LineTarget& at);

// The interface `at` configures as the router spells it (Serial0,
// Serial0/0), however the learner typed it ("interface serial 0"); as typed
// when the device has no such interface.
std::string MainInterfaceName(const store::Session& s, const store::LineTarget& at);

// "Serial0.1": the main interface's name as the router spells it, a point
// and the sub-interface number of `at`. Its rows are stored under this name
// and every show prints it so.
std::string SubInterfaceName(const store::Session& s, const store::LineTarget& at);

// Refuses a command for an interface the frame-relay tables do not know:
// the device first, then the interface, so the console names the real gap.
void RefuseUnknownFrameInterface(store::Session& s, const std::string& device, const std::string& intName);

}  // namespace commands
