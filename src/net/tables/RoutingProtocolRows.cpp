/*
 * Maps each routing protocol to its device table, its interface table and the letter nw_protocol
 * stores for it, and maps a stored letter back to its protocol.
 */
#include "net/tables/RoutingProtocolRows.h"

#include "common/Text.h"

namespace net::tables {

using store::Tbl;

Tbl DeviceTable(Protocol p) {
  switch (p) {
    case Protocol::Rip:
      return Tbl::RoutDev;
    case Protocol::Eigrp:
      return Tbl::EigrpDev;
    // OSPF breaks out to the return after the switch, so OSPF and any value outside the three
    // cases both get OSPF's table.
    case Protocol::Ospf:
      break;
  }
  return Tbl::OspfDev;
}

Tbl InterfaceTable(Protocol p) {
  switch (p) {
    case Protocol::Rip:
      return Tbl::RouteIp;
    case Protocol::Eigrp:
      return Tbl::EigrpIp;
    case Protocol::Ospf:
      break;
  }
  return Tbl::OspfIp;
}

const char* ProtocolLetter(Protocol p) {
  switch (p) {
    case Protocol::Rip:
      return "r";
    case Protocol::Eigrp:
      return "e";
    case Protocol::Ospf:
      break;
  }
  return "o";
}

// Tries each protocol's letter in turn, so "d" or any other text matches none of them and gives
// nothing.
std::optional<Protocol> ProtocolOfLetter(const std::string& letter) {
  for (Protocol p : {Protocol::Rip, Protocol::Ospf, Protocol::Eigrp})
    if (common::IEquals(letter, ProtocolLetter(p))) return p;
  return std::nullopt;
}

}  // namespace net::tables
