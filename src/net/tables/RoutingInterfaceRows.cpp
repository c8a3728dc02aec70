/*
 * Queries and updates router interface rows in the routing interface table of the set in force,
 * keyed by device number or by device name through rout_dev. A lookup that can match several rows
 * takes the first by rowid. UpdateRoutingInterfaceRows is the only writer, and it applies the same
 * assignments to the routing, OSPF and EIGRP interface tables so that the three stay in step.
 */
#include "net/tables/RoutingInterfaceRows.h"

#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

bool RoutingInterfaceExists(store::Session& s, long long no, const std::string& intName) {
  // Any row with this name under the router counts, whatever its status or address.
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ?", {intName, no})
      .has_value();
}

bool RoutingInterfaceUp(store::Session& s, long long no, const std::string& intName) {
  auto status = s.db->Scalar(
      "SELECT int_status FROM " + s.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ? ORDER BY rowid", {intName, no});
  // A missing row, or any status other than 1, reads as down.
  return status && status->Int() == 1;
}

std::optional<std::string> RoutingInterfaceAddress(store::Session& s, const std::string& device,
                                                   const std::string& intName) {
  auto ip = s.db->Scalar("SELECT i.ip FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::RouteIp) +
                             " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                         {device, intName});
  if (!ip) return std::nullopt;
  // A stored marker for no address comes back as nullopt, the same as when no row matches.
  return AssignedText(*ip);
}

bool AnyInterfaceHoldsAddress(store::Session& s, const std::string& address) {
  // COLLATE BINARY compares the address exactly, whatever collation the column has, and a row on
  // any device counts.
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::RouteIp) + " WHERE ip = ? COLLATE BINARY", {address}).has_value();
}

std::optional<std::string> FirstInterfaceAddress(store::Session& s, const std::string& device) {
  // The unassigned marker is skipped, and so is a Null address, because comparing Null gives Null;
  // the first real address by rowid is returned.
  auto ip = s.db->Scalar("SELECT i.ip FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::RouteIp) +
                             " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.ip <> ? ORDER BY i.rowid",
                         {device, store::kUnassignedMarker});
  if (!ip) return std::nullopt;
  return AssignedText(*ip);
}

std::vector<InterfaceLink> InterfaceLinksOf(store::Session& s, long long no) {
  std::vector<InterfaceLink> out;
  for (const auto& r : s.db->Query("SELECT int_name, int_status, next_hop_devname, next_hop_intname FROM " +
                                       s.T(Tbl::RouteIp) + " WHERE ref = ? ORDER BY rowid",
                                   {no})
                           .rows)
    out.push_back({r[0].Text(), r[1].Int() == 1, PeerOf(r[2], r[3])});
  return out;
}

// `assignments` is an SQL SET fragment whose placeholders `values` fills, for example "ip = ?,
// mask = ?" with two values. The name and router number are appended for the WHERE, so they must
// come after every placeholder in the fragment. A table with no matching row is left unchanged.
void UpdateRoutingInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                                const std::string& intName, long long router) {
  values.push_back(intName);
  values.push_back(router);
  for (Tbl t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    s.db->Exec("UPDATE " + s.T(t) + " SET " + assignments + " WHERE int_name = ? AND ref = ?", values);
}

// This is the name-keyed form of the status check: the first matching row in interface order
// decides, and a missing row reads as down.
bool RoutingInterfaceUp(store::Session& s, const std::string& device, const std::string& intName) {
  auto status = s.db->Scalar("SELECT i.int_status FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::RouteIp) +
                                 " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                             {device, intName});
  return status && status->Int() == 1;
}

}  // namespace net::tables
