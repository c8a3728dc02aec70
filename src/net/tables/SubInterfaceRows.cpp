/*
 * Adds and removes a sub-interface's rows in the three routing tables, and keeps a drawn circuit
 * to it alive across the removal. Removal deletes the rows, strips the peer address from every row
 * linked to it, and unlinks only main interfaces. Adding searches route_ip for a sub-interface of
 * another router that still names it, and links the new rows back to that far end.
 */
#include "net/tables/SubInterfaceRows.h"

#include <optional>

#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

namespace {

constexpr Tbl kRoutingTables[] = {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp};

// The far end a drawn circuit left for the sub-interface `name` of `device`:
// a sub-interface of another router that names it.
struct FarEnd {
  std::string device, name;
};
// Only route_ip is searched, and the first match by rowid wins. ref <> no keeps the router's own
// rows out, and the instr test limits the match to sub-interfaces. The one far end found is then
// written into all three tables.
std::optional<FarEnd> WaitingFarEnd(store::Tables t, long long no, const std::string& device, const std::string& name) {
  auto rows =
      t.db->Query("SELECT d.dev_name, i.int_name FROM " + t.T(Tbl::RouteIp) + " i INNER JOIN " + t.T(Tbl::RoutDev) +
                      " d ON d.dev_no = i.ref WHERE i.next_hop_devname = ? AND i.next_hop_intname = ? "
                      "AND instr(i.int_name, '.') > 0 AND i.ref <> ? ORDER BY i.rowid LIMIT 1",
                  {device, name, no})
          .rows;
  if (rows.empty()) return std::nullopt;
  return FarEnd{rows.front()[0].Text(), rows.front()[1].Text()};
}

}  // namespace

void AddSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& device, const std::string& name,
                                bool up) {
  const auto far = WaitingFarEnd(t, no, device, name);
  const std::string farDevice = far ? far->device : store::kUnassignedMarker;
  const std::string farName = far ? far->name : store::kUnassignedMarker;
  for (auto tbl : kRoutingTables)
    t.db->Exec("INSERT INTO " + t.T(tbl) +
                   " (nwnum, int_name, next_hop_devname, next_hop_intname, int_status, ref) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
               {store::kUnassignedMarker, name, farDevice, farName, up ? 1 : 0, no});
}

void RemoveSubInterfaceRoutingRows(store::Tables t, long long no, const std::string& device, const std::string& name) {
  for (auto tbl : kRoutingTables) {
    t.db->Exec("DELETE FROM " + t.T(tbl) + " WHERE int_name = ? AND ref = ?", {name, no});
    // The address must be cleared while every linked row still names the interface. If the next
    // statement ran first, the main interfaces it unlinks would no longer match here and would
    // keep a stale peer address.
    t.db->Exec("UPDATE " + t.T(tbl) +
                   " SET next_hopip = ?, next_hopmask = ? WHERE next_hop_devname = ? AND next_hop_intname = ?",
               {store::kUnassignedMarker, store::kUnassignedMarker, device, name});
    t.db->Exec("UPDATE " + t.T(tbl) +
                   " SET next_hop_devname = ?, next_hop_intname = ? "
                   "WHERE next_hop_devname = ? AND next_hop_intname = ? AND instr(int_name, '.') = 0",
               {store::kUnassignedMarker, store::kUnassignedMarker, device, name});
  }
}

}  // namespace net::tables
