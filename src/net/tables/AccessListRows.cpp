/*
 * Reads and writes the access_list rows directly through SQL, and the per-interface list columns
 * through UpdateInterfaceRows. "any" is stored as literal text in both the address and the
 * wildcard column, and readers turn it back into the any flag.
 */
#include "net/tables/AccessListRows.h"

#include "net/tables/InterfaceRows.h"
#include "net/tables/MarkerValues.h"

namespace net::tables {

using store::Tbl;

namespace {

// The stored text of "any" in both the address and the wildcard.
constexpr const char* kAny = "any";

const char* ListColumn(ListDirection direction) {
  // Only these two fixed names are ever joined into SQL text.
  return direction == ListDirection::Inbound ? "in_acl_num" : "out_acl_num";
}

}  // namespace

void AddAccessListEntry(store::Tables t, long long router, long long list, bool deny,
                        const std::optional<std::string>& address, const std::string& wildcard) {
  // With no address, the given wildcard is ignored and both columns hold "any".
  t.db->Exec("INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (?, ?, ?, ?, ?)",
             {list, address ? *address : kAny, address ? wildcard : kAny, deny, router});
}

void DeleteAccessList(store::Tables t, long long router, long long list) {
  t.db->Exec("DELETE FROM access_list WHERE accesslist_num = ? AND ref_devce = ?", {list, router});
}

std::vector<AccessListEntryRow> AccessListEntries(store::Tables t, long long router) {
  std::vector<AccessListEntryRow> out;
  for (const auto& r :
       t.db->Query("SELECT accesslist_num, ip, wildcard_mask, deny FROM access_list WHERE ref_devce = ? "
                   "ORDER BY accesslist_num, rowid",
                   {router})
           .rows) {
    // The any flag comes from the address text alone. The address and wildcard are then emptied,
    // as callers expect for "any".
    AccessListEntryRow row{r[0].Int(), r[1].Text() == kAny, r[1].Text(), r[2].Text(), r[3].Flag()};
    if (row.any) row.address.clear(), row.wildcard.clear();
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<StoredAccessListEntry> StoredAccessListEntries(store::Tables t) {
  std::vector<StoredAccessListEntry> out;
  for (const auto& r :
       t.db->Query("SELECT accesslist_num, ref_devce, ip, wildcard_mask, deny FROM access_list ORDER BY rowid").rows)
    out.push_back({r[1].Int(), r[0].Int(), r[2].Text(), r[3].Text(), r[4].IsNull() || r[4].Flag()});
  return out;
}

std::optional<long long> AppliedAccessList(store::Tables t, long long router, const std::string& intName,
                                           ListDirection direction) {
  // Of several rows for the interface, the earliest by rowid is read. AppliedNumber then decides
  // whether the stored value names a list.
  auto v = t.db->Scalar(std::string("SELECT ") + ListColumn(direction) + " FROM " + t.T(Tbl::RouteIp) +
                            " WHERE ref = ? AND int_name = ? ORDER BY rowid",
                        {router, intName});
  return v ? AppliedNumber(*v) : std::nullopt;
}

void SetAppliedAccessList(store::Tables t, long long router, const std::string& intName, ListDirection direction,
                          std::optional<long long> list) {
  // Clearing stores -1 rather than null.
  UpdateInterfaceRows(t, std::string(ListColumn(direction)) + " = ?", {list ? common::Value(*list) : common::Value(-1)},
                      intName, router);
}

}  // namespace net::tables
