/*
 * Reads and writes a router's NAT data: its nat_dev number, the static translations in nat_inout
 * keyed by that number, the inside and outside flags on interface rows, and nat_pool rows. Callers
 * look the number up with NatDeviceNumber and pass it to the other functions. A pool row is filled
 * by two commands, the list and the range. Each upserts its own columns into the one row that has
 * the exact pool name. Clearing either part deletes the row once neither part is left.
 */
#include "net/tables/NatRows.h"

#include "net/tables/InterfaceRows.h"
#include "net/tables/MarkerValues.h"
#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

std::optional<long long> NatDeviceNumber(store::Tables t, const std::string& device) {
  // Scalar gives the first row, so when a name repeats, the earliest row by rowid decides.
  auto no = t.db->Scalar("SELECT dev_no FROM " + t.T(Tbl::NatDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  // A dev_no of 0 counts as no device, the same as a missing row.
  if (!no || no->Int() == 0) return std::nullopt;
  return no->Int();
}

void AddNatStatic(store::Tables t, long long natDevice, NatSide side, const std::string& local,
                  const std::string& global) {
  // Only the given side's pair is written. The other side's columns are not set by this insert.
  const char* columns = side == NatSide::Inside ? "inside_local, inside_global" : "outside_local, outside_global";
  t.db->Exec("INSERT INTO " + t.T(Tbl::NatInout) + " (" + columns + ", ref) VALUES (?, ?, ?)",
             {local, global, natDevice});
}

void RemoveNatStatic(store::Tables t, long long natDevice, NatSide side, const std::string& local,
                     const std::string& global) {
  const char* match =
      side == NatSide::Inside ? "inside_local = ? AND inside_global = ?" : "outside_local = ? AND outside_global = ?";
  // Both local and global must match, so a translation with the same local address but another
  // global stays.
  t.db->Exec("DELETE FROM " + t.T(Tbl::NatInout) + " WHERE ref = ? AND " + match, {natDevice, local, global});
}

std::vector<NatStaticRow> NatStatics(store::Tables t, long long natDevice) {
  std::vector<NatStaticRow> out;
  for (const auto& r : t.db->Query("SELECT inside_local, inside_global, outside_local, outside_global FROM " +
                                       t.T(Tbl::NatInout) + " WHERE ref = ? ORDER BY rowid",
                                   {natDevice})
                           .rows)
    out.push_back({AssignedText(r[0]), AssignedText(r[1]), AssignedText(r[2]), AssignedText(r[3])});
  return out;
}

std::vector<InsideStaticOfDevice> InsideStatics(store::Tables t) {
  std::vector<InsideStaticOfDevice> out;
  for (const auto& r :
       t.db->Query("SELECT d.dev_name, n.inside_local, n.inside_global FROM " + t.T(Tbl::NatDev) + " d INNER JOIN " +
                   t.T(Tbl::NatInout) + " n ON d.dev_no = n.ref ORDER BY d.dev_name, n.inside_local, n.inside_global")
           .rows)
    out.push_back({r[0].Text(), r[1].Text(), r[2].Text()});
  return out;
}

void MarkNatSide(store::Tables t, long long router, const std::string& intName, NatSide side) {
  UpdateInterfaceRows(
      t,
      side == NatSide::Inside ? "nat_inside_int = 1, nat_outside_int = 0" : "nat_outside_int = 1, nat_inside_int = 0",
      {}, intName, router);
}

void UnmarkNatSide(store::Tables t, long long router, const std::string& intName, NatSide side) {
  UpdateInterfaceRows(t, side == NatSide::Inside ? "nat_inside_int = 0" : "nat_outside_int = 0", {}, intName, router);
}

std::vector<std::string> NatSideInterfaces(store::Tables t, long long router, NatSide side) {
  const char* column = side == NatSide::Inside ? "nat_inside_int" : "nat_outside_int";
  std::vector<std::string> names;
  for (const auto& r :
       t.db->Query("SELECT int_name FROM " + t.T(Tbl::RouteIp) + " WHERE ref = ? AND " + column + " = 1 ORDER BY rowid",
                   {router})
           .rows)
    names.push_back(r[0].Text());
  return names;
}

namespace {

// A router's pool names are case-sensitive: "vantry" names another pool than
// "VANTRY", whatever the column's collation.
const std::string kNamedPool = " pool_name = ? COLLATE BINARY AND dev_ref = ?";

bool HasPool(store::Tables t, long long natDevice, const std::string& pool) {
  // Any row with the exact name counts, whatever its contents.
  return t.db->Scalar("SELECT 1 FROM nat_pool WHERE" + kNamedPool, {pool, natDevice}).has_value();
}

}  // namespace

void SetNatPoolList(store::Tables t, long long natDevice, const std::string& pool, long long list, bool overload) {
  // An existing row gets only its list and overload, and its range is untouched. A new row gets
  // the name, list, overload and device columns only.
  if (HasPool(t, natDevice, pool))
    t.db->Exec("UPDATE nat_pool SET accesslist_num = ?, overload = ? WHERE" + kNamedPool,
               {list, overload ? 1 : 0, pool, natDevice});
  else
    t.db->Exec("INSERT INTO nat_pool (pool_name, accesslist_num, overload, dev_ref) VALUES (?, ?, ?, ?)",
               {pool, list, overload ? 1 : 0, natDevice});
}

void SetNatPoolRange(store::Tables t, long long natDevice, const std::string& pool, const std::string& first,
                     const std::string& last, const std::string& mask) {
  // The same upsert for the range: an existing row's list and overload stay as they were.
  if (HasPool(t, natDevice, pool))
    t.db->Exec(
        "UPDATE nat_pool SET beg_in_global = ?, end_in_global = ?, subnet_mask = ? "
        "WHERE" +
            kNamedPool,
        {first, last, mask, pool, natDevice});
  else
    t.db->Exec(
        "INSERT INTO nat_pool (pool_name, beg_in_global, end_in_global, subnet_mask, dev_ref) "
        "VALUES (?, ?, ?, ?, ?)",
        {pool, first, last, mask, natDevice});
}

namespace {

// A pool row that holds neither a range nor a list says nothing any more.
void DropEmptyPool(store::Tables t, long long natDevice, const std::string& pool) {
  // The row goes only when its list is 0 or less and its first address equals the unassigned
  // marker. For example, once ClearNatPoolList writes list 0 into a row whose beg_in_global is the
  // marker, that row is deleted.
  t.db->Exec("DELETE FROM nat_pool WHERE" + kNamedPool + " AND accesslist_num <= 0 AND beg_in_global = ?",
             {pool, natDevice, store::kUnassignedMarker});
}

}  // namespace

void ClearNatPoolRange(store::Tables t, long long natDevice, const std::string& pool) {
  const std::string none = store::kUnassignedMarker;
  t.db->Exec("UPDATE nat_pool SET beg_in_global = ?, end_in_global = ?, subnet_mask = ? WHERE" + kNamedPool,
             {none, none, none, pool, natDevice});
  DropEmptyPool(t, natDevice, pool);
}

void ClearNatPoolList(store::Tables t, long long natDevice, const std::string& pool, long long list) {
  // The accesslist_num condition means clearing list 5 leaves a pool bound to list 7 as it was.
  // DropEmptyPool then finds a positive list and keeps the row.
  t.db->Exec("UPDATE nat_pool SET accesslist_num = 0, overload = 0 WHERE" + kNamedPool + " AND accesslist_num = ?",
             {pool, natDevice, list});
  DropEmptyPool(t, natDevice, pool);
}

std::vector<NatPoolRow> NatPools(store::Tables t, long long natDevice) {
  std::vector<NatPoolRow> out;
  for (const auto& p : t.db->Query("SELECT pool_name, beg_in_global, end_in_global, subnet_mask, accesslist_num, "
                                   "overload FROM nat_pool WHERE dev_ref = ? ORDER BY rowid",
                                   {natDevice})
                           .rows) {
    NatPoolRow row{p[0].Text(), AssignedText(p[1]), AssignedText(p[2]), AssignedText(p[3]), std::nullopt, p[5].Flag()};
    // A list of 0 or below reads as none, matching the 0 that ClearNatPoolList writes.
    if (p[4].Int() > 0) row.list = p[4].Int();
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<PoolOfDevice> PoolsOfAllDevices(store::Tables t) {
  std::vector<PoolOfDevice> out;
  // Unlike NatPools, markers and a list of 0 come back raw.
  for (const auto& r : t.db->Query("SELECT dev_ref, beg_in_global, end_in_global, accesslist_num FROM nat_pool "
                                   "ORDER BY dev_ref, pool_name, beg_in_global")
                           .rows)
    out.push_back({r[0].Int(), r[1].Text(), r[2].Text(), r[3].Int()});
  return out;
}

}  // namespace net::tables
