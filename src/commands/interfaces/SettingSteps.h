// Router interface settings whose stored value is not what was typed, or
// which only some interfaces take.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::interfaces {

// "cdp enable" and "no cdp enable": the setting reads enabled or disabled.
bool CdpBeforeWrite(ConfigLine& line);

// "no clock rate", "no bandwidth", "no description", "no frame-relay
// lmi-type": the setting is "Not Set" again.
bool ClearSettingBeforeWrite(ConfigLine& line);

// "encapsulation ppp|hdlc": the frame relay an earlier "encapsulation
// frame-relay" gave goes with it (LeaveFrameRelay), so "encapsulation hdlc"
// takes that line back whole.
bool EncapsulationBeforeWrite(ConfigLine& line);

// ISDN settings belong to BRI interfaces only.
bool IsdnBeforeWrite(ConfigLine& line);
// "no isdn spid1|spid2": on a BRI interface the SPID is "Not Set" again.
bool ClearIsdnBeforeWrite(ConfigLine& line);

}  // namespace commands::interfaces
