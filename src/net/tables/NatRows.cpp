#include "net/tables/NatRows.h"

#include "net/tables/InterfaceRows.h"
#include "net/tables/MarkerValues.h"

namespace net::tables {

using store::Tbl;

std::optional<long long> NatDeviceNumber(store::Session& s, const std::string& device) {
  auto no = s.db->Scalar("SELECT dev_no FROM " + s.T(Tbl::NatDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  if (!no || no->Int() == 0) return std::nullopt;
  return no->Int();
}

void MarkNatTranslating(store::Session& s, long long natDevice) {
  s.db->Exec("UPDATE " + s.T(Tbl::NatDev) + " SET nat_status = 1 WHERE dev_no = ?", {natDevice});
}

void AddNatStatic(store::Session& s, long long natDevice, NatSide side, const std::string& local,
                  const std::string& global) {
  const char* columns = side == NatSide::Inside ? "inside_local, inside_global" : "outside_local, outside_global";
  s.db->Exec("INSERT INTO " + s.T(Tbl::NatInout) + " (" + columns + ", ref) VALUES (?, ?, ?)",
             {local, global, natDevice});
}

std::vector<NatStaticRow> NatStatics(store::Session& s, long long natDevice) {
  std::vector<NatStaticRow> out;
  for (const auto& r : s.db->Query("SELECT inside_local, inside_global, outside_local, outside_global FROM " +
                                       s.T(Tbl::NatInout) + " WHERE ref = ? ORDER BY rowid",
                                   {natDevice})
                           .rows)
    out.push_back({AssignedText(r[0]), AssignedText(r[1]), AssignedText(r[2]), AssignedText(r[3])});
  return out;
}

void MarkNatSide(store::Session& s, long long router, const std::string& intName, NatSide side) {
  UpdateInterfaceRows(
      s,
      side == NatSide::Inside ? "nat_inside_int = 1, nat_outside_int = 0" : "nat_outside_int = 1, nat_inside_int = 0",
      {}, intName, router);
}

std::vector<std::string> NatSideInterfaces(store::Session& s, long long router, NatSide side) {
  const char* column = side == NatSide::Inside ? "nat_inside_int" : "nat_outside_int";
  std::vector<std::string> names;
  for (const auto& r :
       s.db->Query("SELECT int_name FROM " + s.T(Tbl::RouteIp) + " WHERE ref = ? AND " + column + " = 1 ORDER BY rowid",
                   {router})
           .rows)
    names.push_back(r[0].Text());
  return names;
}

namespace {

bool HasPool(store::Session& s, long long natDevice, const std::string& pool) {
  return s.db->Scalar("SELECT 1 FROM nat_pool WHERE pool_name = ? AND dev_ref = ?", {pool, natDevice}).has_value();
}

}  // namespace

void SetNatPoolList(store::Session& s, long long natDevice, const std::string& pool, long long list) {
  if (HasPool(s, natDevice, pool))
    s.db->Exec("UPDATE nat_pool SET accesslist_num = ? WHERE pool_name = ? AND dev_ref = ?", {list, pool, natDevice});
  else
    s.db->Exec("INSERT INTO nat_pool (pool_name, accesslist_num, dev_ref) VALUES (?, ?, ?)", {pool, list, natDevice});
}

void SetNatPoolRange(store::Session& s, long long natDevice, const std::string& pool, const std::string& first,
                     const std::string& last, const std::string& mask) {
  if (HasPool(s, natDevice, pool))
    s.db->Exec(
        "UPDATE nat_pool SET beg_in_global = ?, end_in_global = ?, subnet_mask = ? "
        "WHERE pool_name = ? AND dev_ref = ?",
        {first, last, mask, pool, natDevice});
  else
    s.db->Exec(
        "INSERT INTO nat_pool (pool_name, beg_in_global, end_in_global, subnet_mask, dev_ref) "
        "VALUES (?, ?, ?, ?, ?)",
        {pool, first, last, mask, natDevice});
}

std::vector<NatPoolRow> NatPools(store::Session& s, long long natDevice) {
  std::vector<NatPoolRow> out;
  for (const auto& p : s.db->Query("SELECT pool_name, beg_in_global, end_in_global, subnet_mask, accesslist_num "
                                   "FROM nat_pool WHERE dev_ref = ? ORDER BY rowid",
                                   {natDevice})
                           .rows) {
    NatPoolRow row{p[0].Text(), AssignedText(p[1]), AssignedText(p[2]), AssignedText(p[3]), std::nullopt};
    if (p[4].Int() > 0) row.list = p[4].Int();
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace net::tables
