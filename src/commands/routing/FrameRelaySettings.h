// The frame-relay settings of a serial interface or sub-interface that are
// stored with it: its encapsulation and its LMI type.
#pragma once

#include <string>

#include "commands/ConfigLine.h"

namespace commands {

// "encapsulation frame-relay [ietf|cisco]": a serial interface only; the
// frame type is cisco unless ietf is typed.
bool FrameRelayEncapsulationBeforeWrite(ConfigLine& line);

// "frame-relay lmi-type": a serial interface only.
bool LmiTypeBeforeWrite(ConfigLine& line);

// An interface whose encapsulation leaves frame relay loses its LMI and
// frame type, its maps and its sub-interfaces' circuits, as a router drops
// an interface's frame-relay lines when it changes its encapsulation; the
// sub-interfaces stay, with their addresses. Nothing happens to an interface
// that is not frame relay.
void LeaveFrameRelay(store::Session& s, long long interfaceIndex, const std::string& device,
                     const std::string& intName);

// "no encapsulation [frame-relay|ppp|hdlc]": the serial line's own HDLC
// again. Typed on a sub-interface it takes back the encapsulation that a
// sub-interface's line gave its main interface.
bool RemoveEncapsulationBeforeWrite(ConfigLine& line);

}  // namespace commands
