#include "net/tables/SubInterfaceRows.h"

#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

namespace {

constexpr Tbl kRoutingTables[] = {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp};

}  // namespace

void AddSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& name, bool up) {
  for (auto tbl : kRoutingTables)
    t.db->Exec("INSERT INTO " + t.T(tbl) +
                   " (nwnum, int_name, next_hop_devname, next_hop_intname, int_status, ref) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
               {store::kUnassignedMarker, name, store::kUnassignedMarker, store::kUnassignedMarker, up ? 1 : 0, no});
}

void RemoveSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& device, const std::string& name) {
  for (auto tbl : kRoutingTables) {
    t.db->Exec("DELETE FROM " + t.T(tbl) + " WHERE int_name = ? AND ref = ?", {name, no});
    t.db->Exec("UPDATE " + t.T(tbl) +
                   " SET next_hop_devname = ?, next_hop_intname = ?, next_hopip = ?, next_hopmask = ? "
                   "WHERE next_hop_devname = ? AND next_hop_intname = ?",
               {store::kUnassignedMarker, store::kUnassignedMarker, store::kUnassignedMarker, store::kUnassignedMarker,
                device, name});
  }
}

}  // namespace net::tables
