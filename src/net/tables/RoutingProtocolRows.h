// Which routing process covers each interface of a router: the nw_protocol
// column of route_ip (RIP), eigrp_ip and ospf_ip, which holds the process's
// letter or "d" for none. OSPF's areas are in OspfAreaRows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Network.h"
#include "store/Session.h"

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

// An interface's address and, when it has one, its mask.
struct HeldAddress {
  std::string address;
  std::optional<std::string> mask;
};
// The addressed interfaces of router `no` in table order, as route_ip holds
// them for every process.
std::vector<HeldAddress> InterfaceAddressesOf(store::Session& s, long long no);

// RIP or EIGRP takes the interface of router `no` holding `address`.
void CoverAddress(store::Session& s, Protocol p, long long no, const std::string& address);

// Every interface of router `no` leaves the process.
void UncoverDevice(store::Session& s, Protocol p, long long no);

// Interface `intName` of router `no` leaves RIP or EIGRP.
void UncoverInterface(store::Session& s, Protocol p, long long no, const std::string& intName);

}  // namespace net::tables
