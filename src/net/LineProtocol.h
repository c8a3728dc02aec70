// Each interface's line and line protocol, worked out from what was typed
// at both ends of its cable whenever the model is built: nothing is settled
// when a mode is left, so every way out of a mode gives the same network.
//
// - Its own "shutdown" makes it administratively down; a sub-interface is
//   down while its main interface is.
// - A serial or BRI line is down without a cable. An Ethernet without one
//   stays up: a lab may stand for a populated LAN by a bare port.
// - A cabled line whose far end is shut loses its protocol; an Ethernet
//   loses its carrier as well.
// - Serial: the two ends must agree on HDLC or PPP. BRI: both ends need
//   PPP, an ISDN switch type, a dialer list that permits, and a dialer
//   destination, group and string.
// - Frame relay: a main interface encapsulated for it is an access line to
//   the cloud, its protocol up with its own encapsulation, whatever the far
//   router does; a cable between two serial interfaces stands for the
//   cloud. A sub-interface or a main interface with maps rides a circuit: a
//   DLCI it shares with an interface or sub-interface at the far end, where
//   a main interface's map names the far end's address on that DLCI.
// - The cloud reports a circuit end's circuits active while its own access
//   line and the far one are both up for frame relay: a sub-interface with
//   its DLCI is up then. The far sub-interface has no say (shut, without a
//   DLCI or removed, it leaves this end up; nothing crosses the circuit).
// - A frame relay link drawn in the designer joins two sub-interfaces; their
//   main interfaces, with no cable of their own, reach a frame relay cloud,
//   whose line is up. The two sub-interfaces form a circuit once each has a
//   DLCI.
#pragma once

#include "net/Network.h"
#include "net/tables/LineSettingRows.h"

namespace net {

void WorkOutLines(Network& n, const tables::LineSettings& settings);

}  // namespace net
