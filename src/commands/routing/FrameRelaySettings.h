// The frame-relay settings of a serial interface or sub-interface that are
// stored with it: its encapsulation and its LMI type.
#pragma once

#include "commands/ConfigLine.h"

namespace commands {

// "encapsulation frame-relay [ietf|cisco]": a serial interface only; the
// frame type is cisco unless ietf is typed.
bool FrameRelayEncapsulationBeforeWrite(ConfigLine& line);

// "frame-relay lmi-type": a serial interface only.
bool LmiTypeBeforeWrite(ConfigLine& line);

}  // namespace commands
