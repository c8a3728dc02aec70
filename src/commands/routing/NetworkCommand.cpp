#include "commands/routing/NetworkCommand.h"

#include "commands/DeviceRows.h"
#include "commands/routing/NetworkMatch.h"
#include "common/Db.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/NatProtocolMarks.h"
#include "net/tables/RoutingProtocolRows.h"

namespace commands::routing {

using net::Protocol;
namespace tables = net::tables;

namespace {

// A NAT global address is advertised by the process whose network covers
// it; static addresses carry no mask, so RIP and EIGRP take their class.
void MarkStaticTranslations(store::Session& s, Protocol p, const std::string& address, const std::string& wildcard) {
  auto natNo = tables::NatDeviceNumber(s.Tables(), s.pos.CurDeviceColumn);
  if (!natNo || *natNo == 0) return;
  for (auto side : {tables::NatSide::Inside, tables::NatSide::Outside})
    for (const std::string& global : tables::NatGlobalAddresses(s.Tables(), *natNo, side)) {
      bool covered = p == Protocol::Ospf ? WildcardMatch(global, address, wildcard) : ClassfulMatch(global, address);
      if (covered) tables::MarkNatGlobalAddress(s.Tables(), *natNo, side, global, p);
    }
}

void MarkPools(store::Session& s, Protocol p, long long no, const std::string& address, const std::string& wildcard) {
  for (const auto& pool : tables::NatPoolsOf(s.Tables(), no)) {
    bool covered = p == Protocol::Ospf ? WildcardMatch(pool.first, address, wildcard)
                                       : NetworkCovers(pool.first, pool.mask.value_or(""), address);
    if (covered) tables::MarkNatPool(s.Tables(), no, pool.first, p);
  }
}

}  // namespace

void ApplyNetworkCmd(store::Session& s, const std::string& address, const std::string& wildcard) {
  auto p = s.pos.CurRouterProtocol;
  if (!p) return;
  common::Transaction unit(*s.db);
  auto noKnown = tables::RoutingDeviceNumber(s.Tables(), s.pos.CurDeviceColumn);
  if (!noKnown) return RefuseUnknownDevice(s);
  const long long no = *noKnown;

  // Which interfaces the statement covers, and their areas, the network
  // model works out from the kept statement; here only NAT's marks.
  MarkStaticTranslations(s, *p, address, wildcard);
  MarkPools(s, *p, no, address, wildcard);
  unit.Commit();
}

void RemoveRoutingProtocol(store::Session& s) {
  auto p = s.pos.CurRouterProtocol;
  s.pos.CurRouterProtocol.reset();
  if (!p) return;
  common::Transaction unit(*s.db);
  auto noKnown = tables::RoutingDeviceNumber(s.Tables(), s.pos.CurDeviceColumn);
  if (!noKnown) return RefuseUnknownDevice(s);
  const long long no = *noKnown;

  // One mark column serves the three processes: only the marks of the
  // process removed go, so an address OSPF still advertises stays marked
  // when RIP is removed.
  tables::ClearNatGlobalMarks(s.Tables(), no, *p);
  tables::ClearNatPoolMarks(s.Tables(), no, *p);
  unit.Commit();
}

}  // namespace commands::routing
