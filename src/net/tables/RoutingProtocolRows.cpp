#include "net/tables/RoutingProtocolRows.h"

#include "common/Text.h"
#include "net/tables/MarkerValues.h"

namespace net::tables {

using store::Tbl;

Tbl DeviceTable(Protocol p) {
  switch (p) {
    case Protocol::Rip:
      return Tbl::RoutDev;
    case Protocol::Eigrp:
      return Tbl::EigrpDev;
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

std::optional<Protocol> ProtocolOfLetter(const std::string& letter) {
  for (Protocol p : {Protocol::Rip, Protocol::Ospf, Protocol::Eigrp})
    if (common::IEquals(letter, ProtocolLetter(p))) return p;
  return std::nullopt;
}

std::vector<HeldAddress> InterfaceAddressesOf(store::Session& s, long long no) {
  std::vector<HeldAddress> out;
  for (const auto& r :
       s.db->Query("SELECT ip, mask FROM " + s.T(Tbl::RouteIp) + " WHERE ref = ? ORDER BY rowid", {no}).rows)
    if (auto ip = AssignedText(r[0])) out.push_back({*ip, AssignedText(r[1])});
  return out;
}

void CoverAddress(store::Session& s, Protocol p, long long no, const std::string& address) {
  s.db->Exec("UPDATE " + s.T(InterfaceTable(p)) + " SET nw_protocol = ? WHERE ip = ? AND ref = ?",
             {ProtocolLetter(p), address, no});
}

void UncoverDevice(store::Session& s, Protocol p, long long no) {
  s.db->Exec("UPDATE " + s.T(InterfaceTable(p)) + " SET nw_protocol = 'd' WHERE ref = ?", {no});
}

void UncoverInterface(store::Session& s, Protocol p, long long no, const std::string& intName) {
  s.db->Exec("UPDATE " + s.T(InterfaceTable(p)) + " SET nw_protocol = 'd' WHERE int_name = ? AND ref = ?",
             {intName, no});
}

}  // namespace net::tables
