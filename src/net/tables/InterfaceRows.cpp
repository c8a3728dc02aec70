/*
 * Reads and writes a router interface's rows in the route_ip, ospf_ip and eigrp_ip tables that t.T
 * picks for the table set in force. Readers look only at route_ip. When a device is given by name,
 * they join the routing device table on dev_no = ref. When several rows share a name, they take
 * the first one by rowid. Writers either go through UpdateInterfaceRows or loop over the three
 * tables themselves, so each change lands in all of them with the same values. A missing address
 * is stored as the unassigned marker and comes back to callers as nullopt.
 */
#include "net/tables/InterfaceRows.h"

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/RoutingProtocolRows.h"
#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

namespace {

// Turns "no value" into the unassigned marker, so a cleared address or mask is stored as the
// marker and never as NULL.
std::string Stored(const std::optional<std::string>& value) { return value.value_or(store::kUnassignedMarker); }

}  // namespace

bool HasInterfaceRow(store::Tables t, long long ref, const std::string& intName) {
  // Only existence matters here: any matching row answers, so the query needs no order.
  return t.db->Scalar("SELECT 1 FROM " + t.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ?", {intName, ref})
      .has_value();
}

bool RoutingInterfaceUp(store::Tables t, long long ref, const std::string& intName) {
  // ORDER BY rowid makes a repeated name answer with its first stored row. Only a status of
  // exactly 1 reads as up, and a missing row reads as down.
  auto status = t.db->Scalar(
      "SELECT int_status FROM " + t.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ? ORDER BY rowid", {intName, ref});
  return status && status->Int() == 1;
}

bool RoutingInterfaceUp(store::Tables t, const std::string& device, const std::string& intName) {
  // The same test reached by device name: the join ties route_ip.ref to the device's dev_no, and a
  // name with no device row gives false.
  auto status = t.db->Scalar("SELECT i.int_status FROM " + t.T(Tbl::RoutDev) + " d INNER JOIN " + t.T(Tbl::RouteIp) +
                                 " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                             {device, intName});
  return status && status->Int() == 1;
}

std::optional<std::string> InterfaceAddress(store::Tables t, long long ref, const std::string& intName) {
  auto ip = t.db->Scalar("SELECT ip FROM " + t.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ? ORDER BY rowid",
                         {intName, ref});
  // A missing row and a row holding the unassigned marker both give nullopt.
  if (!ip || IsUnassigned(ip->Text())) return std::nullopt;
  return ip->Text();
}

std::optional<std::string> InterfaceAddress(store::Tables t, const std::string& device, const std::string& intName) {
  auto ip = t.db->Scalar("SELECT i.ip FROM " + t.T(Tbl::RoutDev) + " d INNER JOIN " + t.T(Tbl::RouteIp) +
                             " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                         {device, intName});
  if (!ip) return std::nullopt;
  // The marker test is left to AssignedText, which is given the whole cell rather than its text.
  return AssignedText(*ip);
}

bool AnyInterfaceHoldsAddress(store::Tables t, const std::string& address) {
  // COLLATE BINARY forces an exact byte comparison, so the column's own collation cannot make two
  // differently written addresses match.
  return t.db->Scalar("SELECT 1 FROM " + t.T(Tbl::RouteIp) + " WHERE ip = ? COLLATE BINARY", {address}).has_value();
}

std::optional<std::string> FirstInterfaceAddress(store::Tables t, const std::string& device) {
  // The marker is filtered out in SQL, so the first row by rowid that holds an address wins, not
  // simply the first row. NULL addresses drop out too, since a comparison with NULL is never true.
  auto ip = t.db->Scalar("SELECT i.ip FROM " + t.T(Tbl::RoutDev) + " d INNER JOIN " + t.T(Tbl::RouteIp) +
                             " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.ip <> ? ORDER BY i.rowid",
                         {device, store::kUnassignedMarker});
  if (!ip) return std::nullopt;
  return AssignedText(*ip);
}

std::vector<InterfaceLink> InterfaceLinksOf(store::Tables t, long long ref) {
  std::vector<InterfaceLink> out;
  // Rows come in rowid order, the order the interfaces were stored. A status of 1 is up and any
  // other value is down.
  for (const auto& r : t.db->Query("SELECT int_name, int_status, next_hop_devname, next_hop_intname FROM " +
                                       t.T(Tbl::RouteIp) + " WHERE ref = ? ORDER BY rowid",
                                   {ref})
                           .rows)
    out.push_back({r[0].Text(), r[1].Int() == 1, PeerOf(r[2], r[3])});
  return out;
}

std::vector<InterfaceSubnet> InterfaceSubnets(store::Tables t, long long ref) {
  std::vector<InterfaceSubnet> out;
  // Addresses and masks are parsed here, so a marker or any text that is no dotted quad arrives as
  // nullopt.
  for (auto& r :
       t.db->Query("SELECT int_name, ip, mask FROM " + t.T(Tbl::RouteIp) + " WHERE ref = ? ORDER BY rowid", {ref}).rows)
    out.push_back({r[0].Text(), common::ParseIpv4(r[1].Text()), common::ParseIpv4(r[2].Text())});
  return out;
}

std::vector<RoutingRecord> RoutingRecords(store::Tables t) {
  // A NULL cell gives nullopt without parsing; any other text goes through ParseIpv4.
  auto address = [](const common::Value& v) { return v.IsNull() ? std::nullopt : common::ParseIpv4(v.Text()); };
  std::vector<RoutingRecord> out;
  // The order is by values, not rowid, so the same rows stored in another order read back the
  // same. The inner join drops rows whose ref names no device.
  for (const auto& r :
       t.db->Query("SELECT d.dev_name, i.int_name, i.ip, i.mask, i.next_hop_devname, i.next_hop_intname, i.int_status, "
                   "i.nat_inside_int, i.nat_outside_int, i.in_acl_num, i.out_acl_num FROM " +
                   t.T(Tbl::RouteIp) + " i INNER JOIN " + t.T(Tbl::RoutDev) +
                   " d ON d.dev_no = i.ref ORDER BY d.dev_name, i.int_name, i.ip, i.int_status")
           .rows)
    out.push_back({r[0].Text(), r[1].Text(), address(r[2]), address(r[3]), r[4].Text(), r[5].Text(), r[6].Flag(),
                   r[7].Flag(), r[8].Flag(), AppliedNumber(r[9]), AppliedNumber(r[10])});
  return out;
}

std::vector<NamedInterface> InterfacesWithAddress(store::Tables t, const std::string& address) {
  std::vector<NamedInterface> out;
  // Every holder of the address is returned in rowid order, so an address held by several rows
  // gives one entry per row.
  for (auto& r : t.db->Query("SELECT d.dev_name, i.int_name FROM " + t.T(Tbl::RoutDev) + " d INNER JOIN " +
                                 t.T(Tbl::RouteIp) + " i ON d.dev_no = i.ref WHERE i.ip = ? ORDER BY i.rowid",
                             {address})
                     .rows)
    out.push_back({r[0].Text(), r[1].Text()});
  return out;
}

void WriteInterfaceAddress(store::Tables t, long long ref, const std::string& intName,
                           const std::optional<std::string>& address, const std::optional<std::string>& mask) {
  // Both columns change in all three tables at once; nullopt for either one writes the marker.
  UpdateInterfaceRows(t, "ip = ?, mask = ?", {Stored(address), Stored(mask)}, intName, ref);
}

void WriteInterfaceStatus(store::Tables t, long long ref, const std::string& intName, bool up) {
  // Stored as 1 or 0, the values that RoutingInterfaceUp tests for.
  UpdateInterfaceRows(t, "int_status = ?", {up ? 1 : 0}, intName, ref);
}

void InsertInterfaceRows(store::Tables t, long long ref, const std::string& intName) {
  // Each new row starts with int_status 1, so the interface is up; its other columns take the
  // tables' defaults.
  for (auto tbl : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    t.db->Exec("INSERT INTO " + t.T(tbl) + " (int_name, int_status, ref) VALUES (?, 1, ?)", {intName, ref});
}

void RemoveInterfaceRows(store::Tables t, long long ref, const std::string& intName) {
  // Removes every row with that name and device from each table, repeated rows included.
  for (auto tbl : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    t.db->Exec("DELETE FROM " + t.T(tbl) + " WHERE int_name = ? AND ref = ?", {intName, ref});
}

void UpdateInterfaceRows(store::Tables t, const std::string& assignments, common::Params values,
                         const std::string& intName, long long ref) {
  // values is taken by copy, so these appends stay local. intName and ref bind to the two trailing
  // placeholders of the WHERE clause, so every placeholder in assignments must come before them.
  // For "ip = ?, mask = ?" with {addr, mask}, the list becomes {addr, mask, intName, ref}.
  values.push_back(intName);
  values.push_back(ref);
  // The same bound values serve each table in turn.
  for (auto tbl : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    t.db->Exec("UPDATE " + t.T(tbl) + " SET " + assignments + " WHERE int_name = ? AND ref = ?", values);
}

std::vector<InterfaceRecordRow> InterfaceRowsMainFirst(store::Tables t, Protocol p) {
  // instr(...) > 0 is 0 for a name without a dot and 1 for a name with one, so main interfaces
  // sort before sub-interfaces. Within each group, rows are ordered by "index" and then by rowid.
  auto rs =
      t.db->Query("SELECT d.dev_no, d.dev_name, i.* FROM " + t.T(DeviceTable(p)) + " d JOIN " + t.T(InterfaceTable(p)) +
                  " i ON d.dev_no = i.ref ORDER BY instr(i.int_name, '.') > 0, i.\"index\", i.rowid");
  std::vector<InterfaceRecordRow> out;
  out.reserve(rs.rows.size());
  // The first two columns are the device's number and name; the rest come from i.*, every column
  // of the interface table.
  for (auto& r : rs.rows) out.push_back({r[0].Text(), r[1].Text(), std::vector<common::Value>(r.begin() + 2, r.end())});
  return out;
}

bool AddressInterfaceUp(store::Tables t, const std::string& address) {
  // The first row by rowid that holds the address decides, read through Flag; no row gives false.
  auto status = t.db->Scalar("SELECT int_status FROM " + t.T(Tbl::RouteIp) + " WHERE ip = ? ORDER BY rowid", {address});
  return status && status->Flag();
}

}  // namespace net::tables
