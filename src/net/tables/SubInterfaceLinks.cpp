/*
 * Keeps a point-to-point sub-interface's rows in route_ip, ospf_ip and eigrp_ip, and every write
 * goes to all three tables alike. Adding inserts an unaddressed, unlinked row in each table.
 * Listing reads route_ip alone. Linking first unlinks every row that named either end, then points
 * each end at the other.
 */
#include "net/tables/SubInterfaceLinks.h"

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

std::vector<RoutingSubInterface> RoutingSubInterfacesOf(store::Tables t, long long no, const std::string& mainName) {
  std::vector<RoutingSubInterface> out;
  // The main name is escaped for LIKE and ".%" is appended. For "Serial0", the rows "Serial0.1"
  // and "Serial0.20" match, but "Serial0" itself and "Serial01" do not.
  for (const auto& r : t.db->Query("SELECT int_name, ip, mask FROM " + t.T(Tbl::RouteIp) +
                                       " WHERE ref = ? AND int_name LIKE ? ESCAPE '\\' ORDER BY rowid",
                                   {no, common::LikeEscape(mainName) + ".%"})
                           .rows) {
    RoutingSubInterface sub{r[0].Text(), std::nullopt};
    auto ip = AssignedText(r[1]), mask = AssignedText(r[2]);
    // A row lists an address only when both ip and mask hold a value. A row with either one still
    // unassigned lists with none.
    if (ip && mask) sub.address = AddressAndMask{*ip, *mask};
    out.push_back(std::move(sub));
  }
  return out;
}

void LinkSubInterfaces(store::Tables t, const LinkEnd& a, const LinkEnd& b) {
  const std::string& dev = t.T(Tbl::RoutDev);
  for (auto tbl : kRoutingTables) {
    const std::string& table = t.T(tbl);
    // First pass: every row whose link names `end` loses its peer device, interface, address and
    // mask. The row of `other` is skipped, since the second pass rewrites it anyway. For ends R1
    // Serial0.1 and R2 Serial0.1, a row of R3 that named R1 Serial0.1 ends up unlinked.
    for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}})
      t.db->Exec("UPDATE " + table +
                     " SET next_hop_devname = ?, next_hop_intname = ?, next_hopip = ?, next_hopmask = ? "
                     "WHERE next_hop_devname = ? AND next_hop_intname = ? AND NOT (int_name = ? AND ref IN "
                     "(SELECT dev_no FROM " +
                     dev + " WHERE dev_name = ?))",
                 {store::kUnassignedMarker, store::kUnassignedMarker, store::kUnassignedMarker,
                  store::kUnassignedMarker, end.device, end.intName, other.intName, other.device});
    // The second pass comes after the clearing, so nothing undoes it. Rows are found by device
    // name, so each device number carrying that name is written.
    for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}})
      t.db->Exec("UPDATE " + table +
                     " SET next_hop_devname = ?, next_hop_intname = ?, next_hopip = ?, next_hopmask = ? "
                     "WHERE int_name = ? AND ref IN (SELECT dev_no FROM " +
                     dev + " WHERE dev_name = ?)",
                 {other.device, other.intName, other.address.address, other.address.mask, end.intName, end.device});
  }
}

}  // namespace net::tables
