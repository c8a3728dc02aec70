// The layer-2 line state of the interface the console has just configured,
// recomputed when the console leaves interface or sub-interface mode. The
// path search reads it: a BRI interface needs l2_isdn, a frame-relay serial
// interface l2_frame.
#pragma once

#include "store/Session.h"

namespace commands {

// l2_isdn of CurIntName: up when the device has an ISDN switch type and a
// dialer list that permits, and the interface has PPP encapsulation, a
// dialer destination, a dialer group and a dialer string.
void UpdateIsdnLineStatus(store::Session& s);

// l2_frame of CurIntName ("(config-if)#") or of the sub-interface
// CurIntName.CurSubIntNum ("(config-subif)#"): up when it is encapsulated
// for frame relay and, on a main interface, has a frame-relay type or a map.
void UpdateFrameLineStatus(store::Session& s);

// The line states that leaving the console's interface or sub-interface
// settles (exit, Ctrl+Z, a global line from a sub-mode): ISDN on a router's
// BRI interface, frame relay on a router's serial interface and on any
// sub-interface. The names are tested as the console holds them.
struct LineStatusDue {
  bool isdn = false;
  bool frame = false;
};
LineStatusDue LineStatusDueOnLeaving(const store::Session& s);

// Settles them, ISDN first.
void SettleLineStatusOnLeaving(store::Session& s);

}  // namespace commands
