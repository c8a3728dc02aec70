// Files saved by earlier builds keep frame relay's encapsulation where the
// learner typed it then: on a sub-interface, in its frame_map row, with its
// main interface's own row still at "hdlc". The network model reads the
// encapsulation of the main interface alone, as the line it is, so such a
// file is read as it was meant: its main interface carries frame relay.
#pragma once

#include "store/Tables.h"

namespace net::tables {

// Every main interface (int_det) of the tables in force one of whose
// sub-interface rows carries "framerelay" takes that encapsulation, and the
// sub-interface's frame-relay type where its own is not set.
void EncapsulateMainsOfFrameRelaySubInterfaces(store::Tables t);

}  // namespace net::tables
