#include "commands/routing/NetworkCommand.h"

#include "commands/DeviceRows.h"
#include "commands/routing/NetworkMatch.h"
#include "common/Db.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/NatProtocolMarks.h"
#include "net/tables/OspfAreaRows.h"
#include "net/tables/RoutingProtocolRows.h"

namespace commands::routing {

using net::Protocol;
namespace tables = net::tables;

namespace {

// An area reaches the backbone through a router that borders area 0, or
// because some router already joined it; a router entering area 0 joins
// every area it has.
void JoinBackbone(store::Session& s, long long no, long long area) {
  if (area != 0) {
    if (tables::HasOspfInterfaceInArea(s, no, 0) || tables::OspfAreaJoinedToBackbone(s, area))
      tables::MarkOspfAreaJoined(s, area);
    return;
  }
  for (long long joined : tables::OspfAreasOf(s, no)) tables::MarkOspfAreaJoined(s, joined);
}

void PutIntoArea(store::Session& s, long long no, const std::string& ip, long long area) {
  tables::PutOspfAddressIntoArea(s, no, ip, area);
  if (auto peer = tables::OspfPeerOfAddress(s, no, ip)) {
    if (auto peerNo = tables::RoutingDeviceNumber(s, peer->device))
      tables::SetOspfPeerArea(s, *peerNo, peer->interface, area);
  }
  JoinBackbone(s, no, area);
}

// A NAT global address is advertised by the process whose network covers
// it; static addresses carry no mask, so RIP and EIGRP take their class.
void MarkStaticTranslations(store::Session& s, Protocol p, const std::string& address, const std::string& wildcard) {
  auto natNo = tables::NatDeviceNumber(s, s.CurDeviceColumn);
  if (!natNo || *natNo == 0) return;
  for (auto side : {tables::NatSide::Inside, tables::NatSide::Outside})
    for (const std::string& global : tables::NatGlobalAddresses(s, *natNo, side)) {
      bool covered = p == Protocol::Ospf ? WildcardMatch(global, address, wildcard) : ClassfulMatch(global, address);
      if (covered) tables::MarkNatGlobalAddress(s, *natNo, side, global, p);
    }
}

void MarkPools(store::Session& s, Protocol p, long long no, const std::string& address, const std::string& wildcard) {
  for (const auto& pool : tables::NatPoolsOf(s, no)) {
    bool covered = p == Protocol::Ospf ? WildcardMatch(pool.first, address, wildcard)
                                       : NetworkCovers(pool.first, pool.mask.value_or(""), address);
    if (covered) tables::MarkNatPool(s, no, pool.first, p);
  }
}

}  // namespace

void ApplyNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard, long long area) {
  auto p = s.CurRouterProtocol;
  if (!p) return;
  common::Transaction unit(*s.db);
  auto noKnown = tables::RoutingDeviceNumber(s, s.CurDeviceColumn);
  if (!noKnown) return RefuseUnknownDevice(s);
  const long long no = *noKnown;

  // Every process takes the interfaces and their masks from the RIP table.
  // Only the console's own router takes the marks: a network command never
  // enables a protocol on another router that happens to hold the address.
  for (const auto& f : tables::InterfaceAddressesOf(s, no)) {
    if (*p == Protocol::Ospf) {
      if (WildcardMatch(f.address, address, wildcard)) PutIntoArea(s, no, f.address, area);
    } else if (NetworkCovers(f.address, f.mask.value_or(""), address)) {
      tables::CoverAddress(s, *p, no, f.address);
    }
  }
  MarkStaticTranslations(s, *p, address, wildcard);
  MarkPools(s, *p, no, address, wildcard);
  unit.Commit();
}

void RemoveRoutingProtocol(store::Session& s) {
  auto p = s.CurRouterProtocol;
  s.CurRouterProtocol.reset();
  if (!p) return;
  common::Transaction unit(*s.db);
  auto noKnown = tables::RoutingDeviceNumber(s, s.CurDeviceColumn);
  if (!noKnown) return RefuseUnknownDevice(s);
  const long long no = *noKnown;

  tables::UncoverDevice(s, *p, no);
  // One mark column serves the three processes: only the marks of the
  // process removed go, so an address OSPF still advertises stays marked
  // when RIP is removed.
  tables::ClearNatGlobalMarks(s, no, *p);
  tables::ClearNatPoolMarks(s, no, *p);
  unit.Commit();
}

}  // namespace commands::routing
