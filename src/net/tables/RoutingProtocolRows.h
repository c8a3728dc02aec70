// The routing tables of each process, and the letters the nw_protocol
// column of route_ip (RIP), eigrp_ip and ospf_ip stores (an older saved
// file's record of which process covered an interface).
#pragma once

#include <optional>
#include <string>

#include "net/Network.h"
#include "store/Tables.h"

namespace net::tables {

// The routing tables that hold the protocol's devices and interfaces. RIP's
// (rout_dev and route_ip) are also the routing records every router
// interface has, whatever runs on it.
store::Tbl DeviceTable(Protocol p);
store::Tbl InterfaceTable(Protocol p);

// "r", "o" or "e", as nw_protocol stores the protocol.
const char* ProtocolLetter(Protocol p);

// The process a stored letter names; nothing for "d" or any other text.
std::optional<Protocol> ProtocolOfLetter(const std::string& letter);

}  // namespace net::tables
